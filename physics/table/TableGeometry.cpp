/*
 * Answers where points and circles lie relative to polygons in the X-Z plane, and shifts polygon
 * corners sideways. InPolygon and ContactOrInPolygon walk the edges through ForEachEdge and flip a
 * flag at each ray crossing; ContainBall combines the two into one verdict. ScaleIn and ScaleOut
 * share OffsetCorners and differ in the InPolygon test that picks the side. Nothing is stored
 * between calls.
 */
#include "physics/table/TableGeometry.h"

#include <cmath>

namespace Billiard {

namespace {

float FlatDistance(Vector3 a, Vector3 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z)); }

// An end counts as below when it is less than the reference or within eps of it.
bool Below(float end, float reference, float eps) { return end < reference || std::fabs(end - reference) < eps; }

// The ray-test toggle: the edge crosses the line Z = p.Z strictly to the +X side of p.
bool CrossesRay(Vector3 p1, Vector3 p2, Vector3 p, float eps) {
    // An end level with p counts as below, so a ray through a shared corner is counted once: for
    // p.z 2, the edge from Z 0 to 2 is ignored and the one from 2 to 5 counts. Level edges drop
    // out here too, which keeps the next line from dividing by zero.
    if (Below(p1.z, p.z, eps) == Below(p2.z, p.z, eps)) return false;
    // p.x minus the crossing's X: for p1 (2,0), p2 (6,4) and p (1,1) the crossing is at 3 and d is
    // -2, a hit.
    const float d = p.x - (p1.x + (p.z - p1.z) * (p1.x - p2.x) / (p1.z - p2.z));
    return d < 0.0f && std::fabs(d) >= eps;
}

// Stops as soon as fn returns true. A crossing count is then incomplete, so callers must let that
// result override the flag.
template <class EdgeFn>
bool ForEachEdge(const std::vector<Vector3>& v, EdgeFn fn) {
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        if (fn(v[i], v[(i + n - 1) % n])) return true;
    }
    return false;
}

}  // namespace

// Sign of x with a dead band: for eps 0.01, 0.005 gives 0 and -0.02 gives -1.
int TableGeometry::dcmp(float x, float eps) {
    if (std::fabs(x) < eps) return 0;
    return x < 0.0f ? -1 : 1;
}

float TableGeometry::Vector2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool TableGeometry::OnSegment(Vector3 p1, Vector3 p2, Vector3 p, float eps) {
    // The cross product grows with edge length, so eps is not a plain distance: near the middle of
    // an edge 10 long, eps 0.01 accepts points within 0.001 of the line. The dot product then
    // confines p to between the ends.
    const float cross = (p1.x - p.x) * (p2.z - p.z) - (p1.z - p.z) * (p2.x - p.x);
    const float dot = (p1.z - p.z) * (p2.z - p.z) + (p1.x - p.x) * (p2.x - p.x);
    return std::fabs(cross) < eps && dot <= 0.0f;
}

bool TableGeometry::InPolygon(Vector3 p, const std::vector<Vector3>& points, float eps) {
    bool inside = false;
    const bool onEdge = ForEachEdge(points, [&](Vector3 p1, Vector3 p2) {
        if (OnSegment(p1, p2, p, eps)) return true;
        if (CrossesRay(p1, p2, p, eps)) inside = !inside;
        return false;
    });
    return onEdge || inside;
}

bool TableGeometry::ContactOrInPolygon(const std::vector<Vector3>& points, Vector3 p, float r, float eps) {
    bool inside = false;
    const bool contact = ForEachEdge(points, [&](Vector3 p1, Vector3 p2) {
        if (OnSegment(p1, p2, p, eps)) return true;
        if (CrossesRay(p1, p2, p, eps)) inside = !inside;
        const float d1 = FlatDistance(p, p1);
        const float d2 = FlatDistance(p, p2);
        // One end within the circle and the other beyond it means the edge cuts the circle. Other
        // cases are left to the perpendicular foot.
        if ((d1 < r && r < d2) || (d2 < r && r < d1)) return true;
        // Perpendicular foot of p on the edge's line.
        const Vector3 e = Vector3(p2.x - p1.x, 0.0f, p2.z - p1.z).normalized();
        const Vector3 toEnd(p2.x - p.x, 0.0f, p2.z - p.z);
        // Removing the part along the edge leaves the vector from p to the foot: for p (0,0) and
        // an edge from (-3,2) to (3,2), w is (0,2), a contact for any r above 2.
        const Vector3 w = toEnd - e * Vector3::Dot(toEnd, e);
        const Vector3 foot = p + w;
        bool footOnEdge;
        // On an edge of constant X, the X values cannot tell whether the foot lies between the
        // ends, so Z is compared.
        if (std::fabs(p1.x - foot.x) < eps && std::fabs(p2.x - foot.x) < eps) {
            footOnEdge = Below(p1.z, foot.z, eps) != Below(p2.z, foot.z, eps);
        } else {
            footOnEdge = Below(p1.x, foot.x, eps) != Below(p2.x, foot.x, eps);
        }
        return footOnEdge && w.magnitude() < r;
    });
    return contact || inside;
}

InTableArea TableGeometry::ContainBall(Vector3 p, float radius, const std::vector<Vector3>& insetOutline,
                                       const std::vector<Vector3>* island, float eps) {
    // The outline is tested first, so a ball outside it is OutTable even if it also touches the
    // island.
    if (!InPolygon(p, insetOutline, eps)) return InTableArea::OutTable;
    if (island && ContactOrInPolygon(*island, p, radius, eps)) return InTableArea::InHole;
    return InTableArea::OnTable;
}

std::vector<Vector3> TableGeometry::OffsetCorners(const std::vector<Vector3>& points, float distance,
                                                  const std::function<bool(Vector3)>& accept) {
    std::vector<Vector3> out;
    const size_t n = points.size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3 c = points[i];
        const Vector3 prev = points[(i + n - 1) % n];
        const Vector3 next = points[(i + 1) % n];
        const Vector3 e1 = Vector3(prev.x - c.x, 0.0f, prev.z - c.z).normalized();
        const Vector3 e2 = Vector3(next.x - c.x, 0.0f, next.z - c.z).normalized();
        const float angle = Vector3::Angle(e1, e2);
        Vector3 d;
        float reach = distance;
        // Near 180 degrees the two directions cancel and give no bisector; near 0 the sine below
        // would send the corner far away.
        if (angle < 1.0f || std::fabs(angle - 180.0f) < 1.0f) {
            d = Vector3::Cross(Vector3::up, e1);
        } else {
            d = (e1 + e2).normalized();
            // Moving the corner by `distance` alone would leave both edges nearer than that.
            reach = distance / std::sin(angle * 0.5f * Mathf::Deg2Rad);
        }
        const Vector3 forward = c + d * reach;
        const Vector3 backward = c - d * reach;
        // The bisector points inside at a convex corner and outside at a reflex one, so both
        // directions are tried. A dropped corner makes the result shorter, so its indices need not
        // match the input's.
        if (accept(forward)) {
            out.push_back(forward);
        } else if (accept(backward)) {
            out.push_back(backward);
        }
    }
    return out;
}

std::vector<Vector3> TableGeometry::ScaleIn(const std::vector<Vector3>& outline, float distance, float eps) {
    return OffsetCorners(outline, distance, [&](Vector3 p) { return InPolygon(p, outline, eps); });
}

std::vector<Vector3> TableGeometry::ScaleOut(const std::vector<Vector3>& island, float distance, float eps) {
    // InPolygon counts edge points as inside, so a candidate on the island's edge is refused.
    return OffsetCorners(island, distance, [&](Vector3 p) { return !InPolygon(p, island, eps); });
}

// Sums cross products of neighbouring corners: the square (0,0), (2,0), (2,2), (0,2) sums to 8 and
// returns 4, or -4 when reversed. The sum is kept in double because large products can nearly
// cancel.
float TableGeometry::SignedArea(const std::vector<Vector3>& points) {
    // Counter-clockwise with +X right and +Z forward is the usual positive orientation of (x, z).
    double sum = 0.0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = points[i];
        const Vector3 b = points[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
    }
    return static_cast<float>(sum * 0.5);
}

}  // namespace Billiard
