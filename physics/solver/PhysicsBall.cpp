/*
 * Moves a ball through its current motion phase and predicts where and when it will be along its
 * straight path. UpdatePosition advances the state through PoolPhysics, refines the flat position
 * in double, then reschedules the next transition. The path queries leave the ball unchanged:
 * GetPathLegs splits the motion at its turning point, and GetLegTime turns a distance on one of
 * those legs into a time.
 */
#include "physics/solver/PhysicsBall.h"

#include <algorithm>
#include <cmath>

#include "physics/solver/PoolPhysics.h"
#include "physics/solver/Utils.h"

namespace Billiard {

void PhysicsBall::UpdatePosition(float t, const PhysicsConstants& k) {
    if (IsTranslating()) {
        // The old state, phase and phase end must be taken before evolve_ball_motion, which may
        // change both m_state and m_rvw.
        const StateVector before = m_rvw;
        const bool sliding = m_state == BallState::Sliding;
        const float phaseEnd = sliding ? PoolPhysics::get_slide_time_fast(m_rvw, radius, k.u_s, k.g)
                                       : PoolPhysics::get_roll_time_fast(m_rvw, k.u_r, k.g);
        // Time beyond the phase end is dropped by evolve_ball_motion, so the displacement below
        // must stop there too.
        const double used = std::min(t, phaseEnd);
        PoolPhysics::evolve_ball_motion(m_state, m_rvw, radius, mass, k.u_s, u_sp(k), k.u_r, k.g, t);

        // The same displacement as the phase law, added in double to the unrounded position.
        const Vector3 heading = sliding ? before[1].normalized() : Utils::unit_vector_fast(before[1]);
        const double friction = 0.5 * static_cast<double>(sliding ? k.u_s : k.u_r) * k.g * used * used;
        // Exact comparison is intended: remainderOf is a copy of the last stored position, so any
        // difference means the position was changed elsewhere.
        if (before[0].x != remainderOf.x || before[0].z != remainderOf.z) {
            positionRemainder = Vector3::zero;
        }
        const double x = before[0].x + static_cast<double>(positionRemainder.x) + before[1].x * used - heading.x * friction;
        const double z = before[0].z + static_cast<double>(positionRemainder.z) + before[1].z * used - heading.z * friction;
        m_rvw[0].x = static_cast<float>(x);
        m_rvw[0].z = static_cast<float>(z);
        positionRemainder = Vector3(static_cast<float>(x - m_rvw[0].x), 0.0f, static_cast<float>(z - m_rvw[0].z));
        remainderOf = m_rvw[0];
    } else if (IsMoving()) {
        PoolPhysics::evolve_ball_motion(m_state, m_rvw, radius, mass, k.u_s, u_sp(k), k.u_r, k.g, t);
    }
    update_next_transition_event(k);
}

void PhysicsBall::update_next_transition_event(const PhysicsConstants& k) {
    BallEvent& e = next_transition_event;
    switch (m_state) {
        case BallState::Sliding:
            e.eventType = BallEventType::SLIDING_ROLLING;
            e.time = PoolPhysics::get_slide_time_fast(m_rvw, radius, k.u_s, k.g);
            break;
        case BallState::Rolling: {
            const float roll = PoolPhysics::get_roll_time_fast(m_rvw, k.u_r, k.g);
            const float spin = PoolPhysics::get_spin_time_fast(m_rvw, radius, u_sp(k), k.g);
            // Rolling ends at the same time either way; the spin left over only decides the next
            // state. With roll = 2 and spin = 3 the ball goes on spinning, while a tie makes it
            // stationary.
            e.eventType = spin > roll ? BallEventType::ROLLING_SPINNING : BallEventType::ROLLING_STATIONARY;
            e.time = roll;
            break;
        }
        case BallState::Spinning:
            e.eventType = BallEventType::SPINNING_STATIONARY;
            e.time = PoolPhysics::get_spin_time_fast(m_rvw, radius, u_sp(k), k.g);
            break;
        case BallState::Stationary:
        case BallState::Pocketed:
            e.eventType = BallEventType::NONE;
            e.time = BallEvent::kNever;
            break;
    }
}

// t is not clamped at the stop, so later times run back along the line. At speed 1 and
// deceleration 1 the ball is 0.5 ahead after 1 s and back at its start after 2 s. GetPathLegs
// relies on this.
Vector3 PhysicsBall::GetPositionAfterTime(float t, const PhysicsConstants& k) const {
    const Vector3 direction = Utils::unit_vector_fast(m_rvw[1]);
    return m_rvw[0] + m_rvw[1] * t - direction * (0.5f * mu(k) * k.g * t * t);
}

float PhysicsBall::getMoveTimeByDistance(float d, float maxTime, const PhysicsConstants& k) const {
    const double s = m_rvw[1].magnitude();
    const double deceleration = static_cast<double>(mu(k)) * k.g;
    const double D = s * s - 2.0 * deceleration * d;
    // A negative D means the ball stops before covering d.
    if (D < 0.0) return maxTime;
    // (s - sqrt(D)) / (mu g) without the cancellation that costs a fast ball most of its digits.
    const double denominator = s + std::sqrt(D);
    // Only a ball at rest gets here; it has already covered a distance of zero and reaches no
    // other.
    if (denominator == 0.0) return d == 0.0f ? 0.0f : maxTime;
    return static_cast<float>(2.0 * d / denominator);
}

// Returns how many legs were filled; legs[1] is untouched when that is 1. At speed 1, deceleration
// 1 and t = 1.5, the first leg ends 0.5 ahead and the second starts there at time 1 and ends at
// 0.375.
int PhysicsBall::GetPathLegs(float t, const PhysicsConstants& k, PathLeg legs[2]) const {
    const float speed = m_rvw[1].magnitude();
    const float deceleration = mu(k) * k.g;
    const float stop = deceleration > 0.0f ? speed / deceleration : t;
    if (!(stop < t)) {
        legs[0] = {m_rvw[0], GetPositionAfterTime(t, k), 0.0f, false};
        return 1;
    }
    const Vector3 turn = GetPositionAfterTime(stop, k);
    legs[0] = {m_rvw[0], turn, 0.0f, false};
    legs[1] = {turn, GetPositionAfterTime(t, k), stop, true};
    return 2;
}

// On a backward leg d is measured from the turning point. With deceleration 1, startTime 1 and d =
// 0.125, tau is 0.5 and the result 1.5, unless maxTime is smaller.
float PhysicsBall::GetLegTime(const PathLeg& leg, float d, float maxTime, const PhysicsConstants& k) const {
    if (!leg.backward) return getMoveTimeByDistance(d, maxTime, k);
    // Past the stop the law runs back from rest: d = mu g tau^2 / 2.
    const double tau = std::sqrt(2.0 * d / (static_cast<double>(mu(k)) * k.g));
    return static_cast<float>(std::min<double>(maxTime, leg.startTime + tau));
}

}  // namespace Billiard
