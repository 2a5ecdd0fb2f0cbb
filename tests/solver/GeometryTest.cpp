/*
 * Checks the vector helpers and the flat geometry that the solver's contact tests are built on,
 * using inputs whose answers can be worked out by hand. Shapes lie in the XZ plane, with Y as
 * height. The polygon tests share one square and run in a fixture that records the solver's log,
 * because the lines written show whether the normal path or a fallback was taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/solver/MathUtil.h"
#include "physics/solver/SolverLog.h"
#include "physics/solver/Utils.h"

using Billiard::MathUtil;
using Billiard::SolverLog;
using Billiard::StateVector;
using Billiard::Utils;

namespace {

// Capture is a plain function with no state of its own, so the lines have to go to a variable at
// namespace scope. They outlast a test, which is why SetUp clears them.
std::vector<std::string> g_lines;
void Capture(SolverLog::Level, const std::string& line) { g_lines.push_back(line); }

// Captures the solver's log lines for the lifetime of the fixture.
class LogCapture : public ::testing::Test {
protected:
    void SetUp() override {
        g_lines.clear();
        SolverLog::SetSink(&Capture);
    }
    // Removes the sink so that later tests do not keep adding to g_lines.
    void TearDown() override { SolverLog::SetSink(nullptr); }
};

// Side 2, centred on the origin, with the corners listed in order around the outline. The right
// edge, used by most path tests, is x = 1.
const std::vector<Vector3> kSquare = {Vector3(-1, 0, -1), Vector3(1, 0, -1), Vector3(1, 0, 1), Vector3(-1, 0, 1)};

}  // namespace

TEST(Utils, AnglesAreMeasuredFromPlusZIntoZeroToTwoPi) {
    // +X gives three quarters of a turn, so angles grow from +Z towards -X.
    EXPECT_FLOAT_EQ(Utils::angle_fast(Vector3(1, 0, 0)), 3.0f * 3.14159265f / 2.0f);
    EXPECT_FLOAT_EQ(Utils::angle_fast(Vector3(0, 0, 1)), 0.0f);
    // The second argument replaces +Z as the zero direction. Seen from +X, +Z is a quarter turn
    // on: 0 - 3pi/2 wraps to pi/2.
    EXPECT_FLOAT_EQ(Utils::angle_fast(Vector3(0, 0, 1), Vector3(1, 0, 0)), 3.14159265f / 2.0f);
}

TEST(Utils, UnitVectorOfZeroStaysZero) {
    // A zero vector has no direction, and dividing by its length would give NaN, which would fail
    // this comparison.
    EXPECT_EQ(Utils::unit_vector_fast(Vector3::zero).sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Utils::unit_vector_fast(Vector3(3, 0, 4)).z, 0.8f);
}

TEST(Utils, RotationOfAStateVectorTurnsEveryVector) {
    const StateVector V = {Vector3(1, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, 3)};
    const StateVector turned = Utils::rotate_each(V, 1.5707964f);
    for (int i = 0; i < 3; ++i) {
        const Vector3 expected = Utils::coordinate_rotation_fast(V[i], 1.5707964f);
        EXPECT_FLOAT_EQ(turned[i].x, expected.x);
        EXPECT_FLOAT_EQ(turned[i].y, expected.y);
        EXPECT_FLOAT_EQ(turned[i].z, expected.z);
    }
    EXPECT_NEAR(turned[0].z, 1.0f, 1e-6f);  // x turns onto z
}

TEST(Utils, ContactPointVelocityVanishesWhenRolling) {
    const float R = 0.043f;
    // Rolling means w.x = v.z / R and w.z = -v.x / R, so spin cancels the ball's velocity at the
    // cloth. The vertical spin of 5 must contribute nothing.
    const StateVector rolling = {Vector3::zero, Vector3(0.3f, 0, 1.2f), Vector3(1.2f / R, 5.0f, -0.3f / R)};
    const Vector3 u = Utils::getRelVelocityFast(rolling, R);
    EXPECT_NEAR(u.x, 0.0f, 1e-6f);
    EXPECT_NEAR(u.z, 0.0f, 1e-6f);
}

TEST(MathUtilGeometry, TangentPointsAreOnTheCircleAndPerpendicular) {
    const Vector3 o(0.5f, 0, -0.2f);
    const Vector3 p(2.0f, 0, 1.0f);
    const auto [t1, t2] = MathUtil::GetTangentPointFromOutsideCirclePoint3D(o, 0.3f, p);
    for (const Vector3& t : {t1, t2}) {
        EXPECT_NEAR(MathUtil::FlatDistance(t, o), 0.3f, 1e-5f);
        // A tangent meets the radius at a right angle, so the dot product of the two must be zero.
        EXPECT_NEAR(Vector3::Dot(t - o, p - t), 0.0f, 1e-5f);
    }
}

TEST(MathUtilGeometry, CircleSweepIgnoresAGraze) {
    Vector3 point;
    // Passing at exactly the sum of the radii: the discriminant is 0.
    EXPECT_FALSE(MathUtil::GetCircleColliderCirclePoint(Vector3(0, 0, 0), Vector3(0, 0, 1), 0.5f, Vector3(1, 0, 3),
                                                        0.5f, point));
    ASSERT_TRUE(MathUtil::GetCircleColliderCirclePoint(Vector3(0, 0, 0), Vector3(0, 0, 1), 0.5f, Vector3(0, 0, 3),
                                                       0.5f, point));
    // The target's near side is at 3 - 0.5 = 2.5, while the moving centre stops one sum of radii
    // short, at 3 - 1 = 2.
    EXPECT_FLOAT_EQ(point.z, 2.5f);
    EXPECT_FLOAT_EQ(MathUtil::GetCircleColliderCircleCenterPoint(Vector3(0, 0, 0), Vector3(0, 0, 1), 0.5f,
                                                                 Vector3(0, 0, 3), 0.5f).z, 2.0f);
}

TEST(MathUtilGeometry, InnerContactFollowsTheDirectionOfTravel) {
    // A circle of radius 0.1 moving inside one of radius 1 reaches the rim at distance 0.9.
    for (const Vector3& dir : {Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0.6f, 0, 0.8f)}) {
        const auto point = MathUtil::GetCircleToCircleInnerCollidePoint(Vector3::zero, Vector3::zero, dir, 1.0f, 0.1f);
        ASSERT_TRUE(point.has_value());
        // The directions have unit length, so the contact is simply 0.9 times each: (0.6, 0, 0.8)
        // gives (0.54, 0, 0.72).
        EXPECT_NEAR(point->x, 0.9f * dir.x, 1e-5f);
        EXPECT_NEAR(point->z, 0.9f * dir.z, 1e-5f);
    }
}

TEST(MathUtilGeometry, SloveGivesTheTimeToCoverADistance) {
    // The arguments are acceleration, speed and distance. With zero acceleration the equation is
    // linear, so the answer is 1 / 2.
    EXPECT_FLOAT_EQ(MathUtil::slove(0.0f, 2.0f, 1.0f), 0.5f);
    // 1 = 2t - t^2 / 2 first at t = 2 - sqrt(2).
    EXPECT_NEAR(MathUtil::slove(-1.0f, 2.0f, 1.0f), 2.0f - std::sqrt(2.0f), 1e-6f);
}

TEST_F(LogCapture, PathCrossingFindsTheEdgeAndItsNormal) {
    const auto info = MathUtil::GetLineCrossPolygon(Vector3(0, 0.3f, 0), Vector3(2, 0, 0.5f), kSquare);
    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->point.x, 1.0f);
    EXPECT_FLOAT_EQ(info->point.z, 0.25f);
    // The path drops from height 0.3 to 0 and is at 0.15 halfway, yet the point keeps the start's
    // height: the crossing is solved in the XZ plane only.
    EXPECT_FLOAT_EQ(info->point.y, 0.3f);
    // The sign is left open, so this test does not fix whether the normal points into or out of
    // the square.
    EXPECT_FLOAT_EQ(std::fabs(info->normal.x), 1.0f);
    EXPECT_TRUE(g_lines.empty());
}

TEST_F(LogCapture, PathAlongAnEdgeDoesNotCrossIt) {
    const auto info = MathUtil::getCollisionPoint(Vector3(-0.5f, 0, -1), Vector3(1, 0, 0), kSquare);
    EXPECT_FALSE(info.has_value());
}

TEST_F(LogCapture, VeryShortPathIsLengthenedBeforeTheTest) {
    // Both ends lie 1e-5 apart, just inside the right edge: only the lengthened path crosses it.
    const auto info = MathUtil::GetLineCrossPolygon(Vector3(0.995f, 0, 0), Vector3(0.99501f, 0, 0), kSquare);
    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->point.x, 1.0f);
}

TEST_F(LogCapture, StartBeyondTheEdgeStepsBackOnceAndSaysSo) {
    // The start is 0.001 outside and the path leads away from the square, so a crossing exists
    // only after the start is moved back.
    const auto info = MathUtil::GetLineCrossPolygon(Vector3(1.001f, 0, 0), Vector3(1.3f, 0, 0), kSquare);
    ASSERT_TRUE(info.has_value());
    EXPECT_FLOAT_EQ(info->point.x, 1.0f);
    ASSERT_EQ(g_lines.size(), 1u);
    EXPECT_EQ(g_lines[0], "Reset Start Point");

    // SetUp runs once per test, so the first call's line must be dropped by hand before the second
    // call.
    g_lines.clear();
    // One whole unit outside is too far for the single step back, so the call logs both lines in
    // this order and returns nothing.
    EXPECT_FALSE(MathUtil::GetLineCrossPolygon(Vector3(2, 0, 0), Vector3(3, 0, 0), kSquare).has_value());
    EXPECT_EQ(g_lines, (std::vector<std::string>{"Reset Start Point", "CAN'T GET COLLIDE POINT"}));
}

TEST(MathUtilGeometry, DcmpUsesItsTolerance) {
    // These values place the tolerance between 5e-5 and 2e-4. Beyond it the result is the sign of
    // the argument.
    EXPECT_EQ(MathUtil::dcmp(5e-5f), 0);
    EXPECT_EQ(MathUtil::dcmp(-2e-4f), -1);
    EXPECT_EQ(MathUtil::dcmp(2e-4f), 1);
}
