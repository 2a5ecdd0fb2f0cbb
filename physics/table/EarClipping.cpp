/*
 * Triangulates a polygon by cutting off one ear per pass. Splice loads the outline into leftVerts,
 * lets BridgeIsland merge the island into that same loop, then alternates InitSpliceInfo, which
 * classifies the corners afresh, with SpliceEar, which removes one of them. leftVerts is the state
 * they all share, so the three helpers depend on this order.
 */
#include "physics/table/EarClipping.h"

#include <algorithm>

namespace Billiard {

// The Y part of the cross product gives the turn: a (0,0), b (1,0), c (1,1) in X-Z yields +1, a
// left turn.
float CornerTurn(Vector3 a, Vector3 b, Vector3 c) { return Vector3::Cross(a - b, c - b).y; }

const std::vector<Triangle>& EarClipping::Splice(const std::vector<Vector3>& outline,
                                                  const std::vector<Vector3>& island) {
    leftVerts.clear();
    spliteTrianges.clear();
    outPoints.clear();
    inPoints.clear();
    earPoints.clear();
    earIndices_.clear();
    if (outline.size() <= 3) return spliteTrianges;
    leftVerts = outline;
    if (!island.empty()) BridgeIsland(island);
    // Each pass cuts at most one corner, and the last triangle takes a pass of its own, so n
    // corners need n - 2 passes: 101 passes suffice for 103 corners, bridge points included.
    for (int pass = 0; pass < MaxPasses; ++pass) {
        if (leftVerts.size() < 4) {
            if (leftVerts.size() == 3) spliteTrianges.emplace_back(leftVerts[0], leftVerts[1], leftVerts[2]);
            break;
        }
        InitSpliceInfo();
        SpliceEar();
    }
    return spliteTrianges;
}

void EarClipping::BridgeIsland(const std::vector<Vector3>& island) {
    if (island.empty() || leftVerts.size() < 2) return;
    // Starting from the island's rightmost corner keeps the ray towards +X clear of the island
    // itself.
    size_t h0 = 0;
    float maxX = -10000.0f;
    for (size_t i = 0; i < island.size(); ++i) {
        if (island[i].x > maxX) {
            maxX = island[i].x;
            h0 = i;
        }
    }
    const Vector3 h = island[h0];

    // The edge first met by a ray from H towards +X. Every edge is examined, the closing one
    // too, and a vertical edge only where it spans H's Z: otherwise the bridge could cross the
    // outline.
    const size_t n = leftVerts.size();
    bool found = false;
    size_t kept = 0;
    float best = 0.0f;
    for (size_t j = 0; j < n; ++j) {
        const Vector3 p = leftVerts[j];
        const Vector3 q = leftVerts[(j + 1) % n];
        float m;
        if (p.x == q.x) {
            if (h.z < std::min(p.z, q.z) || h.z > std::max(p.z, q.z)) continue;
            m = p.x;
        } else {
            if (p.z == q.z) continue;  // parallel to the ray
            // X where the edge's line reaches H's Z: for p (4,0), q (6,4) and h.z 1 the slope is
            // 2, so m is 4.5. The line is endless, hence the range test that follows.
            m = (h.z - p.z) / ((q.z - p.z) / (q.x - p.x)) + p.x;
        }
        if (!(m > h.x && m >= std::min(p.x, q.x) && m <= std::max(p.x, q.x))) continue;
        const float dist = Vector3::Distance(Vector3(m, 0.0f, h.z), h);
        if (!found || dist < best) {
            found = true;
            best = dist;
            kept = j;
        }
    }
    if (!found) return;  // an island with nothing to its right: triangulate the outline alone
    const size_t k0 = leftVerts[(kept + 1) % n].x < leftVerts[kept].x ? (kept + 1) % n : kept;
    const Vector3 mPoint = leftVerts[k0];

    // The loop has to pass the cut both ways, so M and H each end up in it twice; an island of 4
    // corners adds 6 entries.
    std::vector<Vector3> bridge;
    bridge.reserve(island.size() + 2);
    for (size_t i = 0; i < island.size(); ++i) bridge.push_back(island[(h0 + i) % island.size()]);
    bridge.push_back(h);
    bridge.push_back(mPoint);
    leftVerts.insert(leftVerts.begin() + static_cast<std::ptrdiff_t>(k0) + 1, bridge.begin(), bridge.end());
}

void EarClipping::InitSpliceInfo() {
    outPoints.clear();
    inPoints.clear();
    earPoints.clear();
    earIndices_.clear();
    const size_t n = leftVerts.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t ia = (i + n - 1) % n;
        const size_t ic = (i + 1) % n;
        const Vector3 a = leftVerts[ia];
        const Vector3 b = leftVerts[i];
        const Vector3 c = leftVerts[ic];
        if (CornerTurn(a, b, c) <= 0.0f) {
            inPoints.push_back(b);
            continue;
        }
        outPoints.push_back(b);
        const Triangle ear(a, b, c);
        bool empty = true;
        for (size_t k = 0; k < n && empty; ++k) {
            // The ear's own corners are skipped by index, so a bridge duplicate at the same
            // position is still tested.
            if (k == ia || k == i || k == ic) continue;
            if (ear.ContainPoint(leftVerts[k])) empty = false;
        }
        if (empty) {
            earPoints.push_back(b);
            earIndices_.push_back(i);
        }
    }
}

void EarClipping::SpliceEar() {
    if (earIndices_.empty()) return;
    const size_t i = earIndices_.front();
    earIndices_.erase(earIndices_.begin());
    earPoints.erase(earPoints.begin());
    const size_t n = leftVerts.size();
    spliteTrianges.emplace_back(leftVerts[(i + n - 1) % n], leftVerts[i], leftVerts[(i + 1) % n]);
    // This shifts the index of each later corner, so the remaining earIndices_ are stale until
    // InitSpliceInfo runs again.
    leftVerts.erase(leftVerts.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace Billiard
