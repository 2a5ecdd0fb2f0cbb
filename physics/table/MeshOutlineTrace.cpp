/*
 * Walks a mesh from its first vertex, stepping each time to the nearest unvisited position that
 * shares a triangle with the current one. DistinctPositions supplies the start and limits the
 * number of steps, while Trace marks the vertices at each visited position as spent. Vertices are
 * matched by distance rather than by index, so triangles that meet at a position without sharing a
 * vertex index still count as connected.
 */
#include "physics/table/MeshOutlineTrace.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"

namespace Billiard {

namespace {

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

std::string JoinEachFollowedByComma(const std::vector<int>& ids) {
    std::string s;
    for (int id : ids) s += std::to_string(id) + ",";
    return s;
}

}  // namespace

// Each vertex is compared with the kept ones only, so the result depends on vertex order: with eps
// 0.01, points at 0, 0.006 and 0.012 along a line keep the first and the third.
std::vector<int> MeshOutlineTrace::DistinctPositions(const std::vector<Vector3>& vertices, float eps) {
    std::vector<int> kept;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](int k) {
            return Vector3::Distance(vertices[static_cast<size_t>(k)], vertices[i]) < eps;
        });
        if (!seen) kept.push_back(static_cast<int>(i));
    }
    Debug::Log("Total Verts:" + std::to_string(vertices.size()));
    Debug::Log("顶点个数:" + std::to_string(kept.size()));
    return kept;
}

MeshOutlineTrace::Result MeshOutlineTrace::Trace(const std::vector<Vector3>& vertices, const std::vector<int>& indexs,
                                                 float eps, bool debug, int maxVertCount) {
    Result r;
    const std::vector<int> distinct = DistinctPositions(vertices, eps);
    if (distinct.empty()) return r;
    const auto pos = [&](int v) { return vertices[static_cast<size_t>(v)]; };
    // Guards pos, which indexes without a check; bad entries in the triangle list are passed over.
    const auto valid = [&](int v) { return v >= 0 && static_cast<size_t>(v) < vertices.size(); };
    std::vector<int> consumed;
    const auto consumeAt = [&](Vector3 p) {
        for (size_t i = 0; i < vertices.size(); ++i) {
            if (Vector3::Distance(vertices[i], p) < eps) consumed.push_back(static_cast<int>(i));
        }
    };

    const int first = distinct.front();
    r.verts.push_back(pos(first));
    r.addedVertId.push_back(first);
    // Copies of the start are spent too, or the trace would close on a duplicate of it.
    consumeAt(pos(first));
    Debug::Log("ADD : " + std::to_string(first));

    // The start is already in the result, so a walk that reaches all of 4 positions adds points in
    // three passes and ends in the fourth with the "Miss Next" warning.
    for (size_t pass = 0; pass < distinct.size(); ++pass) {
        // The start counts towards the limit, so a maxVertCount of 1 or less returns just that
        // point.
        if (debug && static_cast<int>(r.verts.size()) >= maxVertCount) break;
        const Vector3 last = r.verts.back();
        Debug::Log("lastAddId : " + std::to_string(r.addedVertId.back()));
        std::vector<int> found;
        std::vector<int> collected;
        for (size_t k = 0; k < indexs.size(); ++k) {
            const int v = indexs[k];
            if (!valid(v) || Vector3::Distance(pos(v), last) >= eps) continue;
            Debug::Log("CheckID : " + std::to_string(v) + " n : " + std::to_string(k));
            found.push_back(v);
            // Rounds down to the first entry of the triangle holding k: k = 7 gives 6, so entries
            // 6 to 8 are read.
            const size_t t = 3 * (k / 3);
            if (t + 2 >= indexs.size()) continue;  // a trailing partial triangle
            const int tri[3] = {indexs[t], indexs[t + 1], indexs[t + 2]};
            Debug::Log("TRI: " + std::to_string(tri[0]) + "-" + std::to_string(tri[1]) + "-" + std::to_string(tri[2]));
            for (int u : tri) {
                // The consumed list also rules out copies of the current position, which would
                // otherwise win as the nearest neighbour.
                if (u == v || !valid(u) || Contains(collected, u) || Contains(r.addedVertId, u) || Contains(consumed, u)) {
                    continue;
                }
                collected.push_back(u);
            }
        }
        Debug::Log("SamePosIDs : " + JoinEachFollowedByComma(found));
        Debug::Log("NearIDs : " + JoinEachFollowedByComma(collected));
        if (collected.empty()) {
            Debug::LogWarning("Miss Next:" + std::to_string(r.addedVertId.back()));
            break;
        }
        // Neighbours at equal distance keep the one collected first, so the triangle order decides
        // ties.
        int next = collected.front();
        float best = Vector3::Distance(pos(next), last);
        for (size_t i = 1; i < collected.size(); ++i) {
            const float d = Vector3::Distance(pos(collected[i]), last);
            if (d < best || best == 0.0f) {
                best = d;
                next = collected[i];
            }
        }
        r.addedVertId.push_back(next);
        consumeAt(pos(next));
        r.verts.push_back(pos(next));
        Debug::Log("ADD : " + std::to_string(next));
    }
    return r;
}

}  // namespace Billiard
