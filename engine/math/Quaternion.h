/*
 * Represents rotations as quaternions and builds them from an axis and angle, Euler angles, a
 * viewing direction or a pair of directions. Rotations are combined and applied with operator*,
 * and blended by the Slerp and Lerp family, which RotateTowards drives at a limited angular step.
 * Most of the math assumes unit length; the builders return unit quaternions, but the public
 * fields do not enforce it. Since q and -q describe the same rotation, the blends first flip one
 * input if needed to take the shorter arc.
 */
#pragma once
#include "engine/math/Vector3.h"

// Unit quaternion rotations, angles in degrees at the interface. Euler angles apply z, then x,
// then y (roll, pitch, yaw), so a yaw of psi turns (0,0,s) into (s*sin psi, 0, s*cos psi).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.normalized();
        // A normalized axis is either unit length or exactly zero, so this catches axes too short
        // to define a direction.
        if (n.sqrMagnitude() == 0.0f) return identity;
        // A quaternion stores the half angle: a 90 degree turn about y becomes (0, sin 45, 0, cos
        // 45), about (0, 0.707, 0, 0.707).
        const float half = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f,
                    hz = zDeg * Mathf::Deg2Rad * 0.5f;
        const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
        const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
        const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
        // The rightmost factor acts first, which produces the z, x, y order.
        return qy * qx * qz;
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Each angle in [0, 360).
    Vector3 eulerAngles() const {
        // Rows of the rotation matrix that the z-x-y order needs.
        const float m02 = 2.0f * (x * z + w * y), m22 = 1.0f - 2.0f * (x * x + y * y);
        const float m10 = 2.0f * (x * y + w * z), m11 = 1.0f - 2.0f * (x * x + z * z);
        const float m12 = 2.0f * (y * z - w * x);
        const float m00 = 1.0f - 2.0f * (y * y + z * z), m20 = 2.0f * (x * z - w * y);
        // In this order m12 equals -sin(x). Rounding can push it slightly beyond 1 in size, where
        // asin would return NaN.
        const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
        float ex, ey, ez;
        ex = std::asin(sx);
        if (std::fabs(sx) < 0.99999f) {
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {  // gimbal lock: all the turn goes to yaw
            // With x near 90 or -90 degrees the yaw and roll axes line up and only their
            // combination can be recovered. Euler(90, 30, 10) reads back as about (90, 20, 0),
            // which is the same rotation.
            ey = std::atan2(-m20, m00);
            ez = 0.0f;
        }
        return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
    }
    void SetEulerAngles(Vector3 e) { *this = Euler(e); }

    // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
    // A zero forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up) {
        const Vector3 f = forward.normalized();
        if (f.sqrMagnitude() == 0.0f) return identity;
        Vector3 r = Vector3::Cross(up, f).normalized();
        if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward, f);  // forward parallel to up
        // Needs no normalizing, because f and r are already perpendicular unit vectors.
        const Vector3 u = Vector3::Cross(f, r);
        return FromAxes(r, u, f);
    }

    static Quaternion FromToRotation(Vector3 from, Vector3 to) {
        const Vector3 a = from.normalized(), b = to.normalized();
        if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
        const float d = Vector3::Dot(a, b);
        if (d < -0.999999f) {  // opposite: half turn about any perpendicular
            // The cross product with right vanishes when a itself lies along x, so up takes over
            // in that case. AngleAxis normalizes the axis.
            Vector3 axis = Vector3::Cross(Vector3::right, a);
            if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
            return AngleAxis(180.0f, axis);
        }
        const Vector3 c = Vector3::Cross(a, b);
        // The cross product has length sin of the angle and 1 + d is 1 + cos, which together are
        // proportional to the half-angle quaternion, so normalizing finishes the job without
        // trigonometry. For opposite vectors both parts vanish, hence the separate branch above.
        return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
    }

    static Quaternion Normalize(Quaternion q) {
        const float m = std::sqrt(Dot(q, q));
        if (m < Mathf::Epsilon) return identity;
        return {q.x / m, q.y / m, q.z / m, q.w / m};
    }
    Quaternion normalized() const { return Normalize(*this); }

    static Quaternion Inverse(Quaternion q) {
        const float n = Dot(q, q);
        if (n == 0.0f) return identity;
        // Dividing the conjugate by the squared length makes this a true inverse even for a
        // quaternion that is not unit length.
        return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }

    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b) {
        // The dot product is the cosine of half the angle; its absolute value treats q and -q as
        // the same rotation.
        const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
        // Differences below roughly 0.16 degrees are reported as exactly 0, since acos is
        // imprecise near 1.
        return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
    }

    static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        if (d < 0.0f) {  // take the short way round
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For nearly equal rotations sin(theta) approaches zero and the weights below would lose
        // precision, so a normalized linear blend replaces them. Clamping is off to keep t values
        // outside [0, 1] working.
        if (d > 0.9995f) return Lerp(a, b, t, false);
        const float theta = std::acos(Mathf::Min(d, 1.0f));
        const float s = std::sin(theta);
        // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights sin
        // 22.5 / sin 45 = 0.541.
        const float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion Lerp(Quaternion a, Quaternion b, float t, bool clamp = true) {
        if (clamp) t = Mathf::Clamp01(t);
        if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
        // The straight-line blend cuts inside the unit sphere, so it must be normalized again.
        return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
        const float angle = Angle(from, to);
        // Finishes exactly on the goal and avoids dividing by zero below.
        if (angle == 0.0f) return to;
        // Turns the step into a fraction: 30 degrees out of 90 gives t = 1/3. The cap prevents
        // overshoot, while a negative step turns away from the goal.
        return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
    }

    // Applies b first, then this rotation; the order matters.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    Vector3 operator*(Vector3 v) const {
        // v + 2w(q x v) + 2 q x (q x v), q the vector part.
        const Vector3 q(x, y, z);
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Same rotation (q and -q included).
    bool operator==(Quaternion o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    bool operator!=(Quaternion o) const { return !(*this == o); }

private:
    static float Wrap360(float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360, which must read as 0.
        return r >= 360.0f ? 0.0f : r;
    }
    // From the columns of an orthonormal basis.
    static Quaternion FromAxes(Vector3 r, Vector3 u, Vector3 f) {
        const float m00 = r.x, m01 = u.x, m02 = f.x;
        const float m10 = r.y, m11 = u.y, m12 = f.y;
        const float m20 = r.z, m21 = u.z, m22 = f.z;
        const float tr = m00 + m11 + m22;
        Quaternion q;
        // Picks a branch whose divisor is large: s is four times the quaternion component being
        // solved for, and at least 2 for an orthonormal basis. A half turn about y has diagonal
        // (-1, 1, -1), so the m11 branch gives s = 4 and y = 1.
        if (tr > 0.0f) {
            const float s = std::sqrt(tr + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return Normalize(q);
    }
};

inline const Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};
