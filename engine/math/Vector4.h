/*
 * Four floats with component-wise sums and differences, scaling, exact comparison and a clamped
 * blend.
 */
#pragma once
#include "engine/math/Vector3.h"

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const Vector4&) const = default;
    /* Clamping t keeps the result between the two ends: x going from 2 to 6 gives 3 at t = 0.25
       and 6 at t = 1.5. */
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
};
