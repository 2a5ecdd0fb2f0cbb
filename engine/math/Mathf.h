/*
 * Wraps the standard math functions in float form and builds clamping, interpolation, angle
 * wrapping and smoothing on top of them. Clamp01 bounds the blend factor of the interpolators, and
 * Repeat underlies both the angle functions and PingPong. Nothing is stored between calls;
 * SmoothDamp keeps its state in a velocity that the caller owns and passes back each time.
 */
#pragma once
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

// Scalar helpers with the usual engine semantics, single precision throughout.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (denormal), as engines define it; not FLT_EPSILON.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour (banker's rounding), as the engine's Round does.
    static float Round(float f) { return std::nearbyint(f); }
    // The rounded value must fit in an int, since converting an out-of-range float is undefined in
    // C++. 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    // Floors before the cast because a plain cast truncates towards zero: -0.5 must give -1, not
    // 0.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // A NaN fails both comparisons and is returned unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // A t outside [0, 1] extrapolates beyond a or b.
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, so a degenerate range never divides by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Takes the shorter way round: from 350 to 10, Repeat(-340, 360) is 20, so t = 0.5 gives 360.
    // The result is not wrapped back into one turn.
    static float LerpAngle(float a, float b, float t) {
        float d = Repeat(b - a, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return a + d * Clamp01(t);
    }

    static bool Approximately(float a, float b) {
        // The tolerance is relative for large values and has an absolute floor of about 1e-6 near
        // zero, where a relative one would shrink to nothing. At 1000 it is 0.001.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), FLT_EPSILON * 8.0f);
    }

    // t wrapped into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        // One period is a rise and a fall, hence twice the length. With length 3, t = 4 gives 3 -
        // |4 - 3| = 2, already on the way down.
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Never overshoots with a positive maxDelta; a negative one moves current away from target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        // Aims at current + d rather than target, so the step follows the short way across the
        // wrap: 350 towards 10 by 5 gives 355.
        return MoveTowards(current, current + d, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity) {
        // The lower bound keeps omega finite when smoothTime is zero or negative.
        smoothTime = Max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // Rational approximation of exp(-x), the decay of the spring over this step.
        const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        // Limits speed by shortening the distance the spring sees: maxSpeed 2 with smoothTime 0.5
        // allows 1 unit, so going from 0 to 10 works against a temporary target of 1.
        float change = Clamp(current - target, -maxChange, maxChange);
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * e;
        float out = target + (change + temp) * e;
        // True when out has passed the real goal from the side current started on; the result then
        // lands on the goal instead of swinging past it.
        if ((originalTo - current > 0.0f) == (out > originalTo)) {
            out = originalTo;
            velocity = (out - originalTo) / deltaTime;
        }
        return out;
    }
};
