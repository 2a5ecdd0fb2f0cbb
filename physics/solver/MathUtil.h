#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "physics/solver/CollisionInfo.h"
#include "physics/solver/Complex.h"

namespace Billiard {

// Quartic roots and the flat geometry of the table (X-Z plane, Y ignored unless stated).
class MathUtil {
public:
    // Principal n-th root by modulus and argument; (0, 0) for a modulus of 0 or NaN.
    static Complex sqrtn(const Complex& x, double n);

    // Ferrari's method in complex arithmetic: the four roots of a t^4 + b t^3 + c t^2 + d t + e,
    // real or not, in a fixed order. A leading coefficient of 0 gives four NaN roots.
    static std::array<Complex, 4> Ferrari(double a, double b, double c, double d, double e);
    static std::array<Complex, 4> Ferrari(Complex a, Complex b, Complex c, Complex d, Complex e);

    // Developer check: logs the roots of t^4 + 2t^3 + 3t^2 + 4t + 5.
    static void Test();

    static constexpr float eps = 1e-4f;  // tolerance of dcmp and of the path-crossing test
    static constexpr float AngleToRad = 0.017453292f;

    static float SinAngle(float degrees);
    static float CosAngle(float degrees);
    static float FlatDistance(Vector3 p1, Vector3 p2);

    // The two tangent points from p to the circle (o, r), in the order theta + alpha, theta - alpha.
    static std::pair<Vector2, Vector2> GetTangentPointFromOutsideCirclePoint(Vector2 o, float r, Vector2 p);
    static std::pair<Vector3, Vector3> GetTangentPointFromOutsideCirclePoint3D(Vector3 o, float r, Vector3 p);

    // Flat distance from P to the line through A and B.
    static float PointToLineDistance(Vector3 A, Vector3 B, Vector3 P);

    // First contact of a circle of radius a moving from A along dir with the fixed circle (o, b);
    // no contact when the circles at most graze.
    static bool GetCircleColliderCirclePoint(Vector3 A, Vector3 dir, float a, Vector3 o, float b, Vector3& point);
    // The moving circle's centre at that contact, or the zero vector when there is none.
    static Vector3 GetCircleColliderCircleCenterPoint(Vector3 A, Vector3 dir, float a, Vector3 o, float b);
    // Where the centre of a circle of radius b moving from c2 along dir meets the circle of
    // radius |a - b| around c1.
    static std::optional<Vector3> GetCircleToCircleInnerCollidePoint(Vector3 c1, Vector3 c2, Vector3 dir, float a,
                                                                     float b);

    // Where the flat path from -> to crosses the polygon (edge normal set, time left 0).
    static std::optional<CollisionInfo> GetLineCrossPolygon(Vector3 from, Vector3 to, const std::vector<Vector3>& points);
    static std::optional<CollisionInfo> getCollisionPoint(Vector3 start, Vector3 direction,
                                                          const std::vector<Vector3>& points);

    static int dcmp(float x);
    static float Vector2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Time to cover d from speed v0 under constant acceleration acc.
    static float slove(float acc, float v0, float d);
};

}  // namespace Billiard
