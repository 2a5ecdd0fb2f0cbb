/*
 * Pins down the numeric conventions of the math types: rounding of ties, wrapping of angles,
 * left-handed rotation, cut-offs for degenerate input, and half-open rectangles. Most tests run a
 * table of inputs through a function and compare with values that can be worked out by hand,
 * within a tolerance where float rounding would make equality too strict. They share no mutable
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace {

// An absolute tolerance, suited to values of modest size. Many checks in degrees pass a looser
// one.
constexpr float kTol = 1e-4f;

// Compares each axis on its own, so a failure shows which component is off, and tol bounds the
// error per axis rather than the distance.
void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(Mathf, RoundingGoesToEven) {
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2, where std::round
    // would give 1, 2 and 3. Floor goes towards minus infinity, so -0.5 gives -1, while a plain
    // int cast would give 0.
    struct Case { float in; float round; int toInt; int floor; int ceil; } cases[] = {
        {0.5f, 0.0f, 0, 0, 1},   {1.5f, 2.0f, 2, 1, 2},    {2.5f, 2.0f, 2, 2, 3},
        {-0.5f, -0.0f, 0, -1, 0}, {-1.5f, -2.0f, -2, -2, -1}, {2.4f, 2.0f, 2, 2, 3},
        {-2.6f, -3.0f, -3, -3, -2},
    };
    for (const Case& c : cases) {
        // -0.0f equals 0.0f in this comparison, so the sign of a zero result is not checked.
        EXPECT_EQ(Mathf::Round(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.toInt) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Mathf, InterpolationAndWrapping) {
    // Lerp limits t to 0..1, so 1.5 ends at 4; the unclamped form continues to 2 + 2 * 1.5 = 5.
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);  // degenerate range
    EXPECT_EQ(Mathf::Clamp01(7.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 5), 0);
    // Zero counts as positive, so Sign never yields 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);

    // Repeat stays in 0..len even for negative input: -0.5 with length 2 gives 1.5, where fmod
    // would give -0.5. PingPong folds back at len, so 2.5 gives 1.5, and a full cycle takes 4.
    struct Case { float t, len, repeat, ping; } wraps[] = {
        {0.5f, 2, 0.5f, 0.5f}, {2.5f, 2, 0.5f, 1.5f}, {-0.5f, 2, 1.5f, 0.5f}, {4.0f, 2, 0.0f, 0.0f}, {3.0f, 2, 1.0f, 1.0f},
    };
    for (const auto& c : wraps) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.len), c.repeat, kTol) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.len), c.ping, kTol) << c.t;
    }
    // The shortest signed turn: 10 to 350 is 340, which wraps to -20. A half turn comes out as
    // +180, not -180, also for 540.
    struct Angles { float from, to, delta; } angles[] = {
        {10, 30, 20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-90, 90, 180},
    };
    for (const auto& c : angles) EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, kTol) << c.from << "->" << c.to;

    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 2, 3), 2.0f);  // never overshoots
    EXPECT_EQ(Mathf::MoveTowards(5, -5, 1), 4.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
    EXPECT_EQ(Mathf::SmoothStep(0, 1, 2.0f), 1.0f);
    // 1 + 1e-7 rounds to the next float above 1, so the two arguments really differ and plain
    // equality would fail.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vector3, NormalizedOfTinyVectorIsZero) {
    // The cut-off applies to the length and lies between 7e-6 and 2e-5. Below it the result is
    // zero instead of a direction made of rounding noise.
    struct Case { Vector3 v; Vector3 expected; } cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}},
        {{1e-6f, 0, 0}, Vector3::zero},
        {{5e-6f, 5e-6f, 0}, Vector3::zero},  // length 7e-6
        {{2e-5f, 0, 0}, {1, 0, 0}},
        {Vector3::zero, Vector3::zero},
    };
    for (const Case& c : cases) {
        const Vector3 n = c.v.normalized();
        ExpectNear(n, c.expected, 1e-6f, "normalized");
    }
}

TEST(Vector3, AnglesProjectionAndMotion) {
    // The sign follows the turn about the axis. For opposite vectors the cross product is zero and
    // gives no sign, and the expected result is +180.
    struct Case { Vector3 from, to, axis; float angle, signedAngle; } cases[] = {
        {Vector3::forward, Vector3::right, Vector3::up, 90, 90},     // left-handed: right is clockwise from above
        {Vector3::forward, Vector3::left, Vector3::up, 90, -90},
        {Vector3::forward, {1, 0, 1}, Vector3::up, 45, 45},
        {Vector3::forward, Vector3::back, Vector3::up, 180, 180},
        {Vector3::forward, Vector3::zero, Vector3::up, 0, 0},          // degenerate
        {{1, 1, 0}, {2, 2, 0}, Vector3::forward, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-2f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-2f);
    }
    // The length of the target vector must not matter: (8 / 4) * (0, 2, 0) = (0, 4, 0).
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}, kTol, "project");
    ExpectNear(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero, kTol, "project on zero");
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}, kTol, "project on plane");
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward, kTol, "cross");
    ExpectNear(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), {10, 0, 0}, kTol, "lerp clamps");
    ExpectNear(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), {20, 0, 0}, kTol, "lerp unclamped");
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), {4, 0, 0}, kTol, "move part way");
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), {1, 0, 0}, kTol, "move arrives");
    // v - 2 * dot(v, n) * n with a dot product of -1 turns y from -1 to 1.
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}, kTol, "reflect");
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
}

TEST(Quaternion, YawTurnsForwardLeftHanded) {
    const float s = 2.5f;
    for (float psi : {0.0f, 30.0f, 90.0f, 135.0f, 180.0f, -45.0f, 270.0f}) {
        const float r = psi * Mathf::Deg2Rad;
        // Yaw turns +Z towards +X: at 90 degrees (0, 0, 2.5) becomes (2.5, 0, 0). Euler and
        // AngleAxis must agree on this.
        const Vector3 expected(s * std::sin(r), 0, s * std::cos(r));
        ExpectNear(Quaternion::Euler(0, psi, 0) * Vector3(0, 0, s), expected, kTol, "Euler yaw " + std::to_string(psi));
        ExpectNear(Quaternion::AngleAxis(psi, Vector3::up) * Vector3(0, 0, s), expected, kTol,
                   "AngleAxis yaw " + std::to_string(psi));
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 back; } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{45, 180, 10}, {45, 180, 10}},
        {{0, 360, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The range is half open, so a full turn of 360 has to read back as 0.
            EXPECT_LT(e[i], 360.0f);
            // 359.99 and 0.01 are the same angle
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.back[i]), 0.0f, 1e-2f) << c.in.x << "," << c.in.y << "," << c.in.z;
        }
    }
    // Gimbal lock: pitch 90 still rebuilds the same rotation.
    const Quaternion g = Quaternion::Euler(90, 30, 20);
    // At pitch 90 yaw and roll turn about the same axis, so the angles read back may differ from
    // 30 and 20. Comparing the rotations avoids depending on how they are split.
    EXPECT_LT(Quaternion::Angle(g, Quaternion::Euler(g.eulerAngles())), 0.1f);
}

TEST(Quaternion, LookRotationAlongDirectionWithWorldUp) {
    for (Vector3 dir : {Vector3(1, 0, 0), Vector3(0, 0, -3), Vector3(1, 0, 1), Vector3(2, 1, -1), Vector3(0, 1, 0)}) {
        const Quaternion q = Quaternion::LookRotation(dir);
        ExpectNear(q * Vector3::forward, dir.normalized(), kTol, "forward");
        // Skips (0, 1, 0), which is parallel to world up: no horizontal right vector follows from
        // it, so only forward is checked there.
        if (std::fabs(dir.normalized().y) < 0.99f) {
            const Vector3 right = q * Vector3::right;
            EXPECT_NEAR(right.y, 0.0f, kTol) << "right stays horizontal";
            EXPECT_GT((q * Vector3::up).y, 0.0f);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Yaw from LookRotation matches the Euler yaw convention.
    EXPECT_NEAR(Quaternion::LookRotation({1, 0, 1}).eulerAngles().y, 45.0f, 1e-2f);
}

TEST(Quaternion, CompositionInverseAndSlerp) {
    const Quaternion a = Quaternion::Euler(10, 40, -20), b = Quaternion::Euler(-30, 100, 5);
    const Vector3 v(1, 2, 3);
    // In a product the right-hand rotation acts first, so b is applied to v before a.
    ExpectNear((a * b) * v, a * (b * v), kTol, "composition");
    ExpectNear(Quaternion::Inverse(a) * (a * v), v, kTol, "inverse");
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-2f);
    const Quaternion half = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(half.eulerAngles().y, 45.0f, 1e-2f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 3.0f), b);  // clamped
    // Opposite vectors have a zero cross product, so the axis must be chosen another way. Only the
    // end direction is checked, which leaves that choice free.
    ExpectNear(Quaternion::FromToRotation(Vector3::forward, Vector3::back) * Vector3::forward, Vector3::back, kTol, "half turn");
}

TEST(Matrix4x4, TrsAndInverse) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotate, then translate: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 2,
    // 3). MultiplyVector leaves out the translation.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3}, kTol, "trs point");
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0}, kTol, "trs vector");
    ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, -5, 6})), {4, -5, 6}, kTol, "inverse");
}

TEST(Color, HsvRoundTripsAndLerpClamps) {
    struct Case { float h, s, v; Color rgb; } cases[] = {
        {0.0f, 1, 1, Color::red}, {1.0f / 3, 1, 1, Color::green}, {2.0f / 3, 1, 1, Color::blue},
        {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}}, {0.0f, 0, 0.25f, {0.25f, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        const Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, kTol);
        EXPECT_NEAR(rgb.g, c.rgb.g, kTol);
        EXPECT_NEAR(rgb.b, c.rgb.b, kTol);
        float h, s, v;
        Color::RGBToHSV(rgb, h, s, v);
        // Grey has no hue, so with zero saturation the value read back is 0.
        EXPECT_NEAR(h, c.s > 0 ? c.h : 0.0f, kTol);
        EXPECT_NEAR(s, c.s, kTol);
        EXPECT_NEAR(v, c.v, kTol);
    }
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    // 0.5 * 255 = 127.5 is rounded to 128 rather than cut to 127.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 1)), Color32(255, 128, 0, 255));
}

TEST(Rect, ContainsHalfOpen) {
    // The minimum edges belong to the rectangle and the right edge at x = 10 does not, so a
    // neighbour starting at 10 touches it without overlapping.
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 3, 3)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 3, 3)));
    EXPECT_EQ(r.center(), Vector2(5, 2.5f));
}

}  // namespace
