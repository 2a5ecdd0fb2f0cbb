#include "physics/table/CushionQuery.h"

#include <cmath>

#include "physics/table/TableGeometry.h"

namespace Billiard {

namespace {

// How far behind its start a path is searched: a ball that rounding has left a hair beyond the
// boundary after its last contact meets that boundary at once instead of running on outside.
constexpr float kBehindStart = 0.02f;
// Slack at the ends of an edge, so a path through a corner is not let through between its edges.
constexpr float kEdgeSlack = 1e-5f;

float Cross(float ax, float az, float bx, float bz) { return ax * bz - az * bx; }

struct Exit {
    float u = INFINITY;  // share of the path where it leaves the play area
    Vector3 normal;      // the edge's normal into the play area
};

// Where the path from + u d (u from uMin to 1) first leaves the play area through one of the
// polygon's edges. The play area is the polygon's inside (the inset outline) or its outside (the
// grown island). Every edge is tried: a path across a concave corner crosses two edges, and the
// nearer one is the contact, whatever the edge order or where the path ends.
void FirstExit(const std::vector<Vector3>& polygon, bool playInside, Vector3 from, Vector3 d, float uMin, Exit& best) {
    const size_t n = polygon.size();
    if (n < 3) return;
    // Counter-clockwise: the inside lies to the left of each edge.
    const float ccw = TableGeometry::SignedArea(polygon) >= 0.0f ? 1.0f : -1.0f;
    const float side = playInside ? ccw : -ccw;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = polygon[i];
        const Vector3 b = polygon[(i + 1) % n];
        const float ex = b.x - a.x;
        const float ez = b.z - a.z;
        const float nx = -ez * side;
        const float nz = ex * side;
        // Along the edge or back into the play area: not an exit through it.
        if (d.x * nx + d.z * nz >= 0.0f) continue;
        const float denominator = Cross(d.x, d.z, ex, ez);
        if (denominator == 0.0f) continue;
        const float qx = a.x - from.x;
        const float qz = a.z - from.z;
        const float u = Cross(qx, qz, ex, ez) / denominator;
        const float s = Cross(qx, qz, d.x, d.z) / denominator;
        if (s < -kEdgeSlack || s > 1.0f + kEdgeSlack || u < uMin || u > 1.0f || u >= best.u) continue;
        best.u = u;
        best.normal = Vector3(nx, 0.0f, nz).normalized();
    }
}

}  // namespace

std::optional<CollisionInfo> CircleWallCollisionByTable(const PhysicsBall& ball, bool insideTable,
                                                        const TableUtil& table, const PhysicsConstants& k, float t) {
    if (!insideTable) return std::nullopt;
    PathLeg legs[2];
    const int count = ball.GetPathLegs(t, k, legs);
    for (int i = 0; i < count; ++i) {
        const PathLeg& leg = legs[i];
        const Vector3 d(leg.to.x - leg.from.x, 0.0f, leg.to.z - leg.from.z);
        const float length = d.magnitude();
        if (length <= 0.0f) continue;
        // Only a boundary the ball runs out through is a contact: a ball on its way back in (just
        // after a contact) is never turned out again, which would meet the same contact at zero
        // time again and again.
        Exit exit;
        const float uMin = -kBehindStart / length;
        FirstExit(table.scaleInVerts, true, leg.from, d, uMin, exit);
        if (table.holePointRoot) FirstExit(table.scaleOutHolePoints, false, leg.from, d, uMin, exit);
        if (!(exit.u <= 1.0f)) continue;
        CollisionInfo info;
        info.normal = exit.normal;
        // A crossing behind the start: the ball is already past the line, the contact is now.
        const float u = std::max(exit.u, 0.0f);
        info.point = Vector3(leg.from.x + d.x * u, leg.from.y, leg.from.z + d.z * u);
        info.time = ball.GetLegTime(leg, length * u, t, k);
        return info;
    }
    return std::nullopt;
}

}  // namespace Billiard
