#pragma once

#include <array>
#include <limits>

#include "engine/math/Vector3.h"
#include "physics/solver/BallState.h"

namespace Billiard {

// Closed-form ball motion between events, the cue strike, contact times and contact responses.
// State in single precision; contact polynomials and their roots in double precision.
class PoolPhysics {
public:
    using Coefficients = std::array<double, 5>;  // t^4, t^3, t^2, t, 1

    static constexpr float tol = 1e-12f;              // contact times at or below this are not taken
    static constexpr float english_fraction = 0.5f;   // share of the radius the spin picker reaches
    static constexpr std::array<BallState, 3> nontranslating{BallState::Stationary, BallState::Pocketed,
                                                             BallState::Spinning};
    static constexpr double kNoContact = std::numeric_limits<double>::infinity();

    // Phase durations.
    static float get_slide_time_fast(const StateVector& rvw, float R, float u_s, float g);
    static float get_roll_time_fast(const StateVector& rvw, float u_r, float g);
    static float get_spin_time_fast(const StateVector& rvw, float R, float u_sp, float g);

    // Phase laws: the state after t inside the phase (t = 0 returns the state unchanged).
    static StateVector evolve_slide_state_vec(const StateVector& rvw, float R, float unused, float u_s, float u_sp,
                                              float g, float t);
    static StateVector evolve_roll_state_vec(const StateVector& rvw, float R, float u_r, float u_sp, float g, float t);
    static StateVector evolve_perpendicular_spin_state(const StateVector& rvw, float R, float u_sp, float g, float t);
    static float evolve_perpendicular_spin_component(float spin, float R, float u_sp, float g, float t);
    // Advances by t within the current phase; past the phase end the ball stops exactly there in
    // the next state and the rest of t is dropped (callers schedule the transition as an event).
    static void evolve_ball_motion(BallState& state, StateVector& rvw, float R, float m, float u_s, float u_sp,
                                   float u_r, float g, float t);

    // The cue ball's velocity and spin just after a strike; phi is the yaw from +Z in degrees,
    // theta the elevation, a and b the hit point on the spin picker in [-1, 1].
    static void cue_strike(float m, float M, float R, float V0, float phi, float theta, float a, float b,
                           float u_sp_coef, Vector3& velocity, Vector3& angularVelocity);

    // |dr + dv t + A t^2|^2 - (2R)^2 for two balls.
    static Coefficients get_ball_ball_collision_coeffs_vec(const StateVector& rvw1, const StateVector& rvw2,
                                                           BallState s1, BallState s2, float mu1, float mu2,
                                                           float m1, float m2, float g1, float g2, float R);
    // Earliest time in (tol, T] at which the two balls come into contact, kNoContact when none.
    // T is the time up to which both motion laws hold (the earlier of the two next transitions).
    static double get_ball_ball_collision_time(const StateVector& rvw1, const StateVector& rvw2, BallState s1,
                                               BallState s2, float mu1, float mu2, float m1, float m2, float g1,
                                               float g2, float R, double T = kNoContact);

    // |r(t) - pocket centre|^2 - r^2 for a ball's centre and a pocket circle.
    static Coefficients get_ball_pocket_collision_coeffs(const StateVector& rvw, BallState s, float x, float z,
                                                         float r, float mu, float m, float g, float R);
    // Earliest time in (tol, T] at which the ball's centre is inside the pocket circle.
    static double get_ball_pocket_collision_time(const StateVector& rvw, BallState s, float x, float z, float r,
                                                 float mu, float m, float g, float R, double T = kNoContact);

    // True when the pair cannot collide in its present phases (only ever saves work).
    static bool skip_ball_ball_collision(const StateVector& rvw1, const StateVector& rvw2, BallState s1,
                                         BallState s2, float R1, float R2);

    // Equal masses, elastic and frictionless: the normal components of the velocities swap.
    static void ResolveBallBallCollision(StateVector& rvw1, StateVector& rvw2);
    // Below this closing speed a contact between touching balls is a push rather than a knock.
    static constexpr float kPushSpeed = 5e-3f;  // m/s
    // A push: the pair parts along the line of centres at kPushSpeed (at most at its whole
    // relative speed), the speed taken from the balls' sliding past each other, so momentum and
    // kinetic energy stay exactly those of the elastic contact. An elastic exchange would leave
    // a pushing pair parting as slowly as it met, to meet again at once: a cluster pressed
    // together by a rolling ball buzzed with hundreds of contacts.
    static void ResolvePushingContact(StateVector& rvw1, StateVector& rvw2);
    // Moves two overlapping balls apart along the line of their centres until they just touch.
    // Single-precision positions drift by rounding over long runs of tiny events (a cluster of
    // balls pushed together); without this a pair resolved while overlapping stays overlapped.
    static void separate_overlapping_balls(StateVector& rvw1, StateVector& rvw2, float distance);
    // Rigid cushion touched above the ball's centre at height h.
    static StateVector ResolveBallCushionCollision(const StateVector& rvw, Vector3 normal, float R, float m, float h,
                                                   float e_c, float f_c, float u_sp_coef);
};

// The list spells out IsNontranslating (BallState.h), which stays the rule.
static_assert([] {
    int n = 0;
    for (BallState s : {BallState::Stationary, BallState::Sliding, BallState::Rolling, BallState::Spinning,
                        BallState::Pocketed})
        n += IsNontranslating(s);
    for (BallState s : PoolPhysics::nontranslating)
        if (!IsNontranslating(s)) return false;
    return n == static_cast<int>(PoolPhysics::nontranslating.size());
}());

}  // namespace Billiard
