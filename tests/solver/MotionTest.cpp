/*
 * Checks how a ball's motion is advanced in time and how a cue strike sets it going. A state holds
 * three rows: position, velocity and angular velocity. The motion tests compare the evolve
 * functions with closed formulas and follow a ball from sliding through rolling and spinning to
 * rest. The strike tests look at speed, spin direction, log output and impact points outside the
 * allowed square.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "physics/solver/PoolPhysics.h"
#include "physics/solver/SolverLog.h"
#include "physics/solver/Utils.h"

using Billiard::BallState;
using Billiard::PoolPhysics;
using Billiard::StateVector;

namespace {

constexpr float R = 0.043f;
constexpr float g = 9.8f;
constexpr float u_s = 0.2f;
constexpr float u_r = 0.01f;
// The spin friction is proportional to R, so R cancels in the spin deceleration 5 u_sp g / (2R),
// which comes to about 10.9.
const float u_sp = R * 4.0f / 9.0f;

// Compares exactly, without a tolerance, so use it only where a state must be untouched or come
// from the same calculation. A NaN in either state fails it.
void ExpectSameState(const StateVector& a, const StateVector& b) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << "row " << i;
        EXPECT_EQ(a[i].y, b[i].y) << "row " << i;
        EXPECT_EQ(a[i].z, b[i].z) << "row " << i;
    }
}

// Rolling at this velocity would need w.x = -0.5 / R, about -11.6, but it is 20, so the contact
// point slips.
const StateVector kSliding = {Vector3(0.1f, 0, 0.2f), Vector3(1.5f, 0, -0.5f), Vector3(20.0f, 30.0f, -10.0f)};
// Here w.x = v.z / R, so the contact point is at rest. The vertical spin of 4 is left over for a
// spinning phase.
const StateVector kRolling = {Vector3(0.1f, 0, 0.2f), Vector3(0, 0, 1.0f), Vector3(1.0f / R, 4.0f, 0)};

}  // namespace

TEST(PoolPhysicsMotion, ZeroTimeLeavesTheStateAsItIs) {
    ExpectSameState(PoolPhysics::evolve_slide_state_vec(kSliding, R, 0.0f, u_s, u_sp, g, 0.0f), kSliding);
    ExpectSameState(PoolPhysics::evolve_roll_state_vec(kRolling, R, u_r, u_sp, g, 0.0f), kRolling);
    EXPECT_EQ(PoolPhysics::evolve_perpendicular_spin_component(7.0f, R, u_sp, g, 0.0f), 7.0f);
}

TEST(PoolPhysicsMotion, TinyVelocityGetsNoFrictionDisplacement) {
    // The spin makes the contact point slip at about 40 * 0.043 = 1.7, so friction would normally
    // apply. It would move the ball 0.5 * u_s * g * t^2, about 1e-4, far more than the comparison
    // below tolerates.
    const StateVector creeping = {Vector3(0.5f, 0, 0.5f), Vector3(5e-6f, 0, 0), Vector3(0, 0, 40.0f)};
    const float t = 0.01f;
    const StateVector slid = PoolPhysics::evolve_slide_state_vec(creeping, R, 0.0f, u_s, u_sp, g, t);
    EXPECT_FLOAT_EQ(slid[0].x, 0.5f + 5e-6f * t);
    // With no velocity there is no direction to decelerate along. Normalising zero would bring in
    // NaN, which ExpectSameState would catch.
    const StateVector still = {Vector3(0.5f, 0, 0.5f), Vector3::zero, Vector3::zero};
    ExpectSameState(PoolPhysics::evolve_roll_state_vec(still, R, u_r, u_sp, g, t), still);
}

TEST(PoolPhysicsMotion, SpinStopsAtZeroAndTinySpinIsLeftAlone) {
    // Even after 5 seconds the tiny spin comes back unchanged instead of being set to zero.
    EXPECT_EQ(PoolPhysics::evolve_perpendicular_spin_component(1e-13f, R, u_sp, g, 5.0f), 1e-13f);
    const float alpha = 5.0f * u_sp * g / (2.0f * R);
    for (float spin : {3.0f, -3.0f}) {
        // The time to stop depends on the size of the spin and not its sign: 3 / 10.9 is about
        // 0.28 seconds for both directions.
        const float tEnd = 3.0f / alpha;
        EXPECT_EQ(PoolPhysics::evolve_perpendicular_spin_component(spin, R, u_sp, g, tEnd), 0.0f);
        // Ten times too long must still give exactly zero. Without a limit, the linear decay would
        // carry the spin past zero and reverse it.
        EXPECT_EQ(PoolPhysics::evolve_perpendicular_spin_component(spin, R, u_sp, g, 10.0f * tEnd), 0.0f);
        const float half = PoolPhysics::evolve_perpendicular_spin_component(spin, R, u_sp, g, 0.5f * tEnd);
        EXPECT_NEAR(half, 0.5f * spin, 1e-5f);
    }
}

TEST(PoolPhysicsMotion, SlidingEndsRollingAtTheSlideEnd) {
    // Taken from kSliding before the call below, because evolve_ball_motion changes the state and
    // the vectors it is given.
    const float slide = PoolPhysics::get_slide_time_fast(kSliding, R, u_s, g);
    StateVector rvw = kSliding;
    BallState state = BallState::Sliding;
    PoolPhysics::evolve_ball_motion(state, rvw, R, 1.0f, u_s, u_sp, u_r, g, slide + 0.5f);
    EXPECT_EQ(state, BallState::Rolling);
    // The extra 0.5 seconds are not spent on rolling: one call advances to the end of the current
    // phase at most, so a caller has to step again for the rest.
    ExpectSameState(rvw, PoolPhysics::evolve_slide_state_vec(kSliding, R, 0.0f, u_s, u_sp, g, slide));
    // At the slide end the contact point no longer slips.
    EXPECT_LT(PoolPhysics::get_slide_time_fast(rvw, R, u_s, g), 1e-5f);
}

TEST(PoolPhysicsMotion, PhasesFollowSlidingRollingSpinningStationary) {
    struct Case {
        BallState from;
        StateVector rvw;
        BallState to;
    };
    // Rolls without vertical spin. It must still pass through Spinning instead of going straight
    // to Stationary, and the zero spin time checked below ends that phase at once.
    const StateVector rollingNoSpin = {Vector3::zero, Vector3(0, 0, 0.2f), Vector3(0.2f / R, 0, 0)};
    const StateVector spinning = {Vector3::zero, Vector3::zero, Vector3(0, 2.0f, 0)};
    for (const Case& c : {Case{BallState::Rolling, kRolling, BallState::Spinning},
                          Case{BallState::Rolling, rollingNoSpin, BallState::Spinning},
                          Case{BallState::Spinning, spinning, BallState::Stationary}}) {
        StateVector rvw = c.rvw;
        BallState state = c.from;
        // Longer than any phase here: kRolling needs 1 / (u_r g), about 10.2 seconds, to stop, and
        // the spin of 2 lasts about 0.18.
        PoolPhysics::evolve_ball_motion(state, rvw, R, 1.0f, u_s, u_sp, u_r, g, 1000.0f);
        EXPECT_EQ(state, c.to);
        EXPECT_NEAR(rvw[1].magnitude(), 0.0f, 1e-5f);
        if (c.from == BallState::Spinning) {
            EXPECT_EQ(rvw[0].z, c.rvw[0].z);  // spinning on the spot
        }
    }
    // A rolling ball without vertical spin has nothing left to spin down.
    EXPECT_EQ(PoolPhysics::get_spin_time_fast(rollingNoSpin, R, u_sp, g), 0.0f);
    // Stationary and Pocketed balls do not evolve.
    for (BallState s : {BallState::Stationary, BallState::Pocketed}) {
        // A state with clear velocity and spin is used on purpose, as any evolution at all would
        // change it.
        StateVector rvw = kSliding;
        BallState state = s;
        PoolPhysics::evolve_ball_motion(state, rvw, R, 1.0f, u_s, u_sp, u_r, g, 0.1f);
        EXPECT_EQ(state, s);
        ExpectSameState(rvw, kSliding);
    }
}

TEST(PoolPhysicsMotion, PhaseTimes) {
    // Pairs a computed phase time with its formula. Both spin cases give about 0.18 seconds, since
    // neither the sign of w.y nor the other components count, and the roll case gives 0.5 / 0.098,
    // about 5.1 seconds.
    struct Case {
        const char* name;
        float got, expected;
    } cases[] = {
        // (2 |w.y| / 5) R / u_sp / g
        {"spin", PoolPhysics::get_spin_time_fast({Vector3::zero, Vector3::zero, Vector3(0, 2.0f, 0)}, R, u_sp, g),
         (2.0f * 2.0f / 5.0f) * R / u_sp / g},
        {"spin_the_other_way",
         PoolPhysics::get_spin_time_fast({Vector3::zero, Vector3::zero, Vector3(3.0f, -2.0f, 1.0f)}, R, u_sp, g),
         (2.0f * 2.0f / 5.0f) * R / u_sp / g},
        // |v| / (u_r g)
        {"roll", PoolPhysics::get_roll_time_fast({Vector3::zero, Vector3(0.3f, 0, 0.4f), Vector3::zero}, u_r, g),
         0.5f / (u_r * g)},
    };
    // The tolerance scales with the expected value, so short and long times are held to the same
    // relative accuracy.
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-5f * c.expected) << c.name;
}

TEST(PoolPhysicsMotion, RollingDeceleratesAlongItsVelocity) {
    const float t = 0.5f;
    const StateVector rolled = PoolPhysics::evolve_roll_state_vec(kRolling, R, u_r, u_sp, g, t);
    // The deceleration is u_r g = 0.098, so half a second takes the speed from 1 to 0.951 and the
    // position from 0.2 to about 0.688.
    EXPECT_FLOAT_EQ(rolled[1].z, 1.0f - u_r * g * t);
    EXPECT_FLOAT_EQ(rolled[0].z, 0.2f + t - 0.5f * u_r * g * t * t);
    // Spin has to slow together with the velocity, or the ball would start to slip while still
    // marked as rolling.
    EXPECT_FLOAT_EQ(rolled[2].x, rolled[1].z / R);
}

TEST(PoolPhysicsStrike, CentreHitGivesNoSpinAndTheImpulseSpeed) {
    const float m = 0.17f;
    const float M = 0.5f;
    const float V0 = 4.0f;
    Vector3 v;
    Vector3 w;
    PoolPhysics::cue_strike(m, M, R, V0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, v, w);
    // With these masses the speed is 4 / (0.17 * 1.34), about 17.6.
    EXPECT_NEAR(v.z, 2.0f * M * V0 / (m * (1.0f + m / M)), 1e-4f);
    EXPECT_NEAR(v.x, 0.0f, 1e-6f);
    EXPECT_EQ(w.sqrMagnitude(), 0.0f);
}

TEST(PoolPhysicsStrike, YawTurnsTheShotAndTheSpinPickerSetsSpin) {
    Vector3 v;
    Vector3 w;
    PoolPhysics::cue_strike(1.0f, 1.0f, R, 2.0f, 90.0f, 0.0f, 0.0f, 1.0f, 1.0f, v, w);
    // If one component equals the whole length, the others are practically zero and the direction
    // is positive.
    EXPECT_NEAR(v.x, v.magnitude(), 1e-5f);  // 90 degrees points along +X
    // A hit above the centre rolls forward: the contact point slips less than the ball moves.
    const StateVector rvw = {Vector3::zero, v, w};
    // Without spin the contact point would move exactly as fast as the ball, so a smaller slip
    // proves that the spin is forward.
    EXPECT_LT(Billiard::Utils::getRelVelocityFast(rvw, R).magnitude(), v.magnitude());
    PoolPhysics::cue_strike(1.0f, 1.0f, R, 2.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, v, w);
    // A hit at a = 1 gives negative vertical spin. Only the sign is checked here, not its size.
    EXPECT_LT(w.y, 0.0f);  // side spin, scaled by the spin factor
}

TEST(PoolPhysicsStrike, LogsItsInputsAndResults) {
    // Static, so the lambda can use it without a capture. It also survives when the test is
    // repeated in one process, hence the clear.
    static std::vector<std::string> lines;
    lines.clear();
    Billiard::SolverLog::SetSink([](Billiard::SolverLog::Level, const std::string& line) { lines.push_back(line); });
    Vector3 v;
    Vector3 w;
    PoolPhysics::cue_strike(1.0f, 0.5f, R, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, v, w);
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the sink installed.
    Billiard::SolverLog::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 11u);
    // The texts are matched exactly: the mass of the ball, then the mass of the cue, with numbers
    // printed without trailing zeros.
    EXPECT_EQ(lines[0], "球的质量:1");
    EXPECT_EQ(lines[1], "杆的质量:0.5");
    // rfind with position 0 tests for a prefix, so more text may follow the cue ball's angular
    // velocity.
    EXPECT_EQ(lines[10].rfind("白球角速度1:0 0 0", 0), 0u);
}

// An impact point outside the spin picker's square, or not a number at all, never poisons the
// cue ball: the point is brought onto the square (with a log line) and the strike stays finite.
TEST(PoolPhysicsStrike, ImpactPointOffTheSpinPickerIsClamped) {
    static std::vector<std::string> lines;
    lines.clear();
    Billiard::SolverLog::SetSink([](Billiard::SolverLog::Level, const std::string& line) { lines.push_back(line); });
    // Each coordinate is limited to -1..1 on its own: (-3, 5) becomes (-1, 1). NaN has no nearest
    // edge and becomes 0, the centre, while the other coordinate is kept.
    struct Case {
        float a, b;
        float clampedA, clampedB;
    } cases[] = {{2.01f, 0.0f, 1.0f, 0.0f}, {-3.0f, 5.0f, -1.0f, 1.0f}, {NAN, 0.5f, 0.0f, 0.5f},
                 {INFINITY, -INFINITY, 1.0f, -1.0f}};
    for (const Case& c : cases) {
        Vector3 v, w, vLegal, wLegal;
        PoolPhysics::cue_strike(1.0f, 1.0f, R, 2.0f, 30.0f, 0.0f, c.a, c.b, 1.0f, v, w);
        // The same strike with the point already on the square supplies the expected result, so no
        // formula is repeated here.
        PoolPhysics::cue_strike(1.0f, 1.0f, R, 2.0f, 30.0f, 0.0f, c.clampedA, c.clampedB, 1.0f, vLegal, wLegal);
        for (int i = 0; i < 3; ++i) {
            // Needed besides the comparisons below, because two equal infinities would pass those.
            EXPECT_TRUE(std::isfinite(v[i]) && std::isfinite(w[i])) << c.a << " " << c.b;
            EXPECT_FLOAT_EQ(v[i], vLegal[i]) << c.a << " " << c.b;
            EXPECT_FLOAT_EQ(w[i], wLegal[i]) << c.a << " " << c.b;
        }
    }
    Billiard::SolverLog::SetSink(nullptr);
    // Ordinary strikes log as well, so the list is searched for the clamping message. One match
    // among all the cases is enough.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("impact point") != std::string::npos; }),
              lines.end());
}

