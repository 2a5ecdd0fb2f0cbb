/*
 * Provides 3D vector arithmetic, products, projections, angles and motion helpers in the
 * left-handed frame described below. Lengths and angles derive from dot and cross products, while
 * per-component work such as clamping and damping is handed to the scalar helpers. Two-dimensional
 * vectors convert implicitly in both directions, so they can be mixed with 3D ones in calls.
 */
#pragma once
#include "engine/math/Vector2.h"

// Y up, left-handed: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // The default z lets two-number initializers such as {x, y} make a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Drops z / adds z = 0, as the engine's implicit conversions do.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Implicit, so passing a 3D vector where a 2D one is expected silently loses its z.
    constexpr operator Vector2() const { return {x, y}; }

    static const Vector3 zero, one, up, down, left, right, forward, back;

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors of length 1e-5 or less.
    Vector3 normalized() const {
        const float m = magnitude();
        // Callers can detect a direction that is too short by comparing the result's squared
        // length with zero, as the quaternion builders do.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

    // There is no range check; an index other than 0 or 1 selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Approximate, as in the engine: equal when closer than 1e-5.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, with length |a||b| times the sine of the angle, so parallel
    // inputs give zero. Order matters, since swapping the inputs negates the result: Cross(right,
    // up) is forward, and Cross(forward, right) is up.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may equal neither input: the minimum of (1, 5, 0) and (2,
    // 3, 0) is (1, 3, 0).
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 to = target - current;
        const float sq = to.sqrMagnitude();
        // Arriving returns target itself, free of rounding error, and the zero test keeps the
        // division below defined. A negative delta never counts as arriving and moves current away
        // from target.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + to * (maxDistanceDelta / std::sqrt(sq));
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // Comparing squares skips the square root for vectors already within the limit, and those
        // come back unchanged.
        if (sq <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(sq));
    }
    // Expects a unit normal; another length scales the correction by its square and distorts the
    // reflection.
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    // Zero when onNormal is (numerically) zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sq = Dot(onNormal, onNormal);
        // Epsilon is the smallest positive float, so this holds only when the squared length is
        // exactly zero, including when very small components underflow.
        if (sq < Mathf::Epsilon) return zero;
        // Dividing by the squared length means onNormal need not be normalized: (2, 3, 0) onto (0,
        // 5, 0) gives 15 / 25 = 0.6 and the result (0, 3, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        const float sq = Dot(planeNormal, planeNormal);
        // With no usable normal there is no plane, so v is returned as it is, whereas Project
        // returns zero in that case.
        if (sq < Mathf::Epsilon) return v;
        // Removes the part along the normal, which is what Project returns; the two results add up
        // to v, apart from rounding.
        return v - planeNormal * (Dot(v, planeNormal) / sq);
    }
    // Unsigned angle in degrees, 0 when either vector is (almost) zero.
    static float Angle(Vector3 from, Vector3 to) {
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Dividing by both lengths means the inputs need not be normalized. The clamp keeps
        // rounding from pushing the cosine out of the range acos accepts.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to`, positive when the turn is clockwise seen from the tip of `axis`
    // (left-handed: SignedAngle(forward, right, up) == +90).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis only decides the sign, and the size stays the plain angle between the vectors
        // even if the axis is not perpendicular to them. A zero dot product counts as positive.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // Damps each axis independently, so maxSpeed limits each component rather than the overall
    // length. The caller must keep velocity and pass the same variable on each step, because its
    // components carry the motion from one call to the next.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
    }
};

// Lets the scalar stand on the left, as in 2.0f * v.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline const Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline const Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline const Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline const Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline const Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// Positive z is forward, the direction that LookRotation turns towards its target.
inline const Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline const Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
