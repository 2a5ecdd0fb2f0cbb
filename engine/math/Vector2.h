/*
 * Provides 2D vector arithmetic, with lengths, angles, interpolation and stepping built on a few
 * primitives. Comparisons of length work on squared values and take a square root only when a
 * rescale is needed. Functions return new values; only the compound operators, Set, Normalize and
 * the writable index change a vector in place.
 */
#pragma once
#include "engine/math/Mathf.h"

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Declared here and defined below the struct, because the type is still incomplete at this
    // point.
    static const Vector2 zero, one, up, down, left, right;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors of length 1e-5 or less, so tiny noise never becomes a unit direction.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    // A vector too short to normalize becomes zero rather than keeping its value.
    void Normalize() { *this = normalized(); }
    void Set(float nx, float ny) { x = nx; y = ny; }

    // There is no range check; an index other than 0 selects y.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Approximate, as in the engine: equal when closer than 1e-5.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    // Being tolerance based, equality is not transitive: a may equal b and b equal c while a
    // differs from c.
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    // Turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must be unit length. (1, -1) against (0, 1) has dot product -1 and gives (1, 1).
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        if (sq <= maxLength * maxLength) return v;
        // Reached only when v is longer than the limit, so sq is above zero. (3, 4) limited to 2
        // is scaled by 2 / 5 to (1.2, 1.6).
        return v * (maxLength / std::sqrt(sq));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sq = to.sqrMagnitude();
        // The first test avoids dividing by zero when already there. The sign test matters because
        // squaring would hide a negative delta, which instead moves away from the target: from (0,
        // 0) to (3, 4), a delta of 1 gives (0.6, 0.8) and -1 gives (-0.6, -0.8).
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        return current + to * (maxDistanceDelta / std::sqrt(sq));
    }
    // Unsigned angle in degrees, 0 when either vector is (almost) zero.
    static float Angle(Vector2 from, Vector2 to) {
        const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can put the ratio just outside [-1, 1], where acos returns NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives +90. For opposite
        // vectors the product is 0, which Sign maps to +1, so the result is normally +180.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Inline definitions let the header be included in many source files while sharing one object.
inline const Vector2 Vector2::zero{0.0f, 0.0f};
inline const Vector2 Vector2::one{1.0f, 1.0f};
inline const Vector2 Vector2::up{0.0f, 1.0f};
inline const Vector2 Vector2::down{0.0f, -1.0f};
inline const Vector2 Vector2::left{-1.0f, 0.0f};
inline const Vector2 Vector2::right{1.0f, 0.0f};
