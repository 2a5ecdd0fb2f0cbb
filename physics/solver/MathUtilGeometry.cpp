/*
 * Answers contact questions on the x-z plane: tangent points, distances, moving circles against
 * circles, and paths against polygons. GetLineCrossPolygon prepares a path and getCollisionPoint
 * tests it edge by edge, with dcmp supplying the tolerance. Depending on the function, a miss
 * comes back as false, Vector3::zero or an empty optional.
 */
#include <algorithm>
#include <cmath>

#include "physics/solver/MathUtil.h"
#include "physics/solver/SolverLog.h"

namespace Billiard {

namespace {

float FlatDot(Vector3 a, Vector3 b) { return a.x * b.x + a.z * b.z; }
float FlatSqr(Vector3 a) { return a.x * a.x + a.z * a.z; }

}  // namespace

float MathUtil::SinAngle(float degrees) { return std::sin(degrees * 0.017453292f); }
float MathUtil::CosAngle(float degrees) { return std::cos(degrees * 0.017453292f); }

float MathUtil::FlatDistance(Vector3 p1, Vector3 p2) {
    const float dz = p1.z - p2.z;
    const float dx = p1.x - p2.x;
    return std::sqrt(dz * dz + dx * dx);
}

// The radius to a tangent point makes angle alpha with the line from o to p, where cos(alpha) = r
// / distance. For o = (0, 0), r = 1, p = (2, 0), alpha is 60 degrees and the points are (0.5,
// 0.866) and (0.5, -0.866). p must not lie inside the circle, or acos returns NaN.
std::pair<Vector2, Vector2> MathUtil::GetTangentPointFromOutsideCirclePoint(Vector2 o, float r, Vector2 p) {
    const float theta = std::atan2(p.y - o.y, p.x - o.x);
    const float alpha = std::acos(r / (p - o).magnitude());
    return {Vector2(o.x + r * std::cos(theta + alpha), o.y + r * std::sin(theta + alpha)),
            Vector2(o.x + r * std::cos(theta - alpha), o.y + r * std::sin(theta - alpha))};
}

std::pair<Vector3, Vector3> MathUtil::GetTangentPointFromOutsideCirclePoint3D(Vector3 o, float r, Vector3 p) {
    const auto [t1, t2] = GetTangentPointFromOutsideCirclePoint(Vector2(o.x, o.z), r, Vector2(p.x, p.z));
    return {Vector3(t1.x, 0.0f, t1.y), Vector3(t2.x, 0.0f, t2.y)};
}

// The line is infinite: the foot is not clamped to A..B. If A and B coincide on the plane, the
// distance to A is returned.
float MathUtil::PointToLineDistance(Vector3 A, Vector3 B, Vector3 P) {
    const Vector3 ab(B.x - A.x, 0.0f, B.z - A.z);
    const Vector3 ap(P.x - A.x, 0.0f, P.z - A.z);
    const float lengthSquared = FlatSqr(ab);
    if (lengthSquared == 0.0f) return std::sqrt(FlatSqr(ap));
    const Vector3 foot = ab * (FlatDot(ap, ab) / lengthSquared);
    return std::sqrt(FlatSqr(ap - foot));
}

// Solves |A + dir * t - o| = a + b for the moving centre. With A at the origin, dir = (1, 0, 0), a
// = b = 1 and o = (5, 0, 0), D = 16 and t = 3, so the circles touch at x = 4.
bool MathUtil::GetCircleColliderCirclePoint(Vector3 A, Vector3 dir, float a, Vector3 o, float b, Vector3& point) {
    const Vector3 toO = o - A;
    const float c = dir.x * dir.x + dir.z * dir.z;
    const float d = 2.0f * FlatDot(toO, dir);
    const float D = d * d - 4.0f * c * (FlatSqr(toO) - (a + b) * (a + b));
    // A grazing touch counts as a miss, and so does a dir with no flat length, which makes D zero
    // before the division by c.
    if (D <= 0.0f) return false;
    const float t = (d - std::sqrt(D)) / (2.0f * c);
    const Vector3 centre = A + dir * t;
    point = centre + (o - centre).normalized() * a;
    return true;
}

Vector3 MathUtil::GetCircleColliderCircleCenterPoint(Vector3 A, Vector3 dir, float a, Vector3 o, float b) {
    const Vector3 toO = o - A;
    const float c = dir.x * dir.x + dir.z * dir.z;
    const float d = 2.0f * FlatDot(toO, dir);
    const float D = d * d - 4.0f * c * (FlatSqr(toO) - (a + b) * (a + b));
    if (D <= 0.0f) return Vector3::zero;
    return A + dir * ((d - std::sqrt(D)) / (2.0f * c));
}

std::optional<Vector3> MathUtil::GetCircleToCircleInnerCollidePoint(Vector3 c1, Vector3 c2, Vector3 dir, float a,
                                                                    float b) {
    // One circle touches the other from inside when their centres are |a - b| apart, so c2 is
    // moved along dir onto a circle of that radius around c1.
    const float R = std::fabs(a - b);
    Vector3 p1;
    Vector3 p2;
    // A line almost parallel to z has no usable slope dir.z / dir.x, so x is held at c2.x and only
    // z is solved.
    if (std::fabs(dir.x) < 1e-5f) {
        const float k = R * R - (c2.x - c1.x) * (c2.x - c1.x);
        if (k < 0.0f) return std::nullopt;
        p1 = Vector3(c2.x, c2.y, c1.z + std::sqrt(k));
        p2 = Vector3(c2.x, c2.y, c1.z - std::sqrt(k));
    } else {
        const float g = dir.z / dir.x;
        const float l = c2.z - g * c2.x - c1.z;
        const float h = 1.0f + g * g;
        const float m = 2.0f * g * l - 2.0f * c1.x;
        const float D = m * m - 4.0f * h * (l * l + c1.x * c1.x - R * R);
        if (D < 0.0f) return std::nullopt;
        const float x1 = (std::sqrt(D) - m) / (2.0f * h);
        const float x2 = (-m - std::sqrt(D)) / (2.0f * h);
        p1 = Vector3(x1, c2.y, c2.z + g * (x1 - c2.x));
        p2 = Vector3(x2, c2.y, c2.z + g * (x2 - c2.x));
    }
    const float s1 = FlatDot(p2 - c2, dir);
    const float s2 = FlatDot(p1 - c2, dir);
    // When the solutions lie on opposite sides of c2, the one ahead along dir wins; otherwise the
    // farther one does.
    if (s1 < 0.0f && 0.0f < s2) return p1;
    if (s1 > 0.0f && 0.0f > s2) return p2;
    return FlatSqr(p1 - c2) >= FlatSqr(p2 - c2) ? p1 : p2;
}

std::optional<CollisionInfo> MathUtil::GetLineCrossPolygon(Vector3 from, Vector3 to, const std::vector<Vector3>& points) {
    Vector3 d = to - from;
    if (d.magnitude() < eps) {
        // Too short a path to cross anything reliably: lengthen it on both sides.
        const Vector3 push = d.normalized() * 0.02f;
        from -= push;
        to += push;
        d = to - from;
    }
    std::optional<CollisionInfo> info = getCollisionPoint(from, d, points);
    if (!info) {
        // The start may sit just beyond the boundary after a contact: step back once.
        from -= d.normalized() * 0.02f;
        SolverLog::LogWarning("Reset Start Point");
        info = getCollisionPoint(from, to - from, points);
        if (!info) {
            SolverLog::LogError("CAN'T GET COLLIDE POINT");
            return std::nullopt;
        }
    }
    // getCollisionPoint leaves the height at zero, so the path's own height is restored here.
    info->point.y = from.y;
    return info;
}

std::optional<CollisionInfo> MathUtil::getCollisionPoint(Vector3 b, Vector3 d, const std::vector<Vector3>& points) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 P = points[i];
        // Each edge runs from a point to its predecessor, and point 0 pairs with the last one to
        // close the polygon.
        const Vector3 c = points[i == 0 ? n - 1 : i - 1] - P;
        const float q = c.x * d.z - c.z * d.x;
        const float s = ((b.x - P.x) * d.z - (b.z - P.z) * d.x) / q;
        const float u = ((P.z - b.z) * c.x - (P.x - b.x) * c.z) / q;
        // s is the position along the edge and u along the path, both from 0 to 1. A parallel path
        // makes q zero, and the resulting infinity or NaN fails an upper bound, so the edge is
        // skipped. The first match in list order is returned.
        if (dcmp(s) >= 0 && dcmp(s - 1.0f) <= 0 && dcmp(u) >= 0 && dcmp(u - 1.0f) <= 0) {
            CollisionInfo info;
            info.point = Vector3(P.x + s * c.x, 0.0f, P.z + s * c.z);
            // The side this normal faces depends on the order in which the points are listed.
            info.normal = Vector3::Cross(Vector3::up, Vector3(c.x, 0.0f, c.z)).normalized();
            return info;
        }
    }
    return std::nullopt;
}

int MathUtil::dcmp(float x) {
    if (std::fabs(x) < eps) return 0;
    return x < 0.0f ? -1 : 1;
}

// Solves acc / 2 * t^2 + v0 * t = d for the earliest positive time. For acc = -2, v0 = 5, d = 4
// the roots are 4 and 1, and 1 is returned; when speeding up, t1 is negative and t2 is used.
float MathUtil::slove(float acc, float v0, float d) {
    if (acc == 0.0f) return d / v0;
    const float h = acc / 2.0f;
    const float rootD = std::sqrt(4.0f * h * d + v0 * v0);
    const float t1 = (-v0 - rootD) / (2.0f * h);
    const float t2 = (rootD - v0) / (2.0f * h);
    return t1 <= 0.0f ? t2 : std::min(t1, t2);
}

}  // namespace Billiard
