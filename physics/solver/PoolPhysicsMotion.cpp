/*
 * Moves one ball in closed form through the phases of its motion: sliding, rolling, spinning on
 * the spot, rest. evolve_ball_motion picks the phase, asks the matching time function how long it
 * lasts and evolves the state to that end or for the given time, whichever is sooner. A state
 * vector holds position in [0], velocity in [1] and angular velocity in [2], with y up. cue_strike
 * supplies a starting velocity and spin.
 */
#include <algorithm>
#include <cmath>

#include "physics/solver/PoolPhysics.h"
#include "physics/solver/SolverLog.h"
#include "physics/solver/SolverText.h"
#include "physics/solver/Utils.h"

namespace Billiard {

// Friction cuts the slip at the contact point by 3.5 * u_s * g per second, 1 part through the
// velocity and 2.5 through the spin, hence 2 / 7. A slip of 1 with u_s 0.2 and g 9.8 lasts 2 /
// 13.72 = 0.146 s.
float PoolPhysics::get_slide_time_fast(const StateVector& rvw, float R, float u_s, float g) {
    return 2.0f * Utils::getRelVelocityFast(rvw, R).magnitude() / (7.0f * u_s * g);
}

float PoolPhysics::get_roll_time_fast(const StateVector& rvw, float u_r, float g) {
    return rvw[1].magnitude() / (u_r * g);
}

// Equals tEnd in evolve_perpendicular_spin_component, so the Spinning phase ends just as the spin
// runs out.
float PoolPhysics::get_spin_time_fast(const StateVector& rvw, float R, float u_sp, float g) {
    return ((2.0f * std::fabs(rvw[2].y)) / 5.0f) * R / u_sp / g;
}

StateVector PoolPhysics::evolve_slide_state_vec(const StateVector& rvw, float R, float /*unused*/, float u_s,
                                                float u_sp, float g, float t) {
    if (t == 0.0f) return rvw;
    const Vector3& r = rvw[0];
    const Vector3& v = rvw[1];
    const Vector3& w = rvw[2];
    const Vector3 vHat = v.normalized();
    const Vector3 uHat = Utils::getRelVelocityFast(rvw, R).normalized();

    StateVector out;
    // Friction displacement along v-hat keeps the path straight, as the contact polynomials assume.
    out[0] = r + v * t - vHat * (0.5f * u_s * g * t * t);
    out[1] = v - uHat * (u_s * g * t);
    out[2] = w - Vector3(-uHat.z, 0.0f, uHat.x) * ((5.0f / (2.0f * R)) * u_s * g * t);
    // The step above has no y part; spin about the vertical decays separately, by u_sp.
    out[2].y = evolve_perpendicular_spin_component(w.y, R, u_sp, g, t);
    return out;
}

StateVector PoolPhysics::evolve_roll_state_vec(const StateVector& rvw, float R, float u_r, float u_sp, float g,
                                               float t) {
    if (t == 0.0f) return rvw;
    const Vector3& r = rvw[0];
    const Vector3& v = rvw[1];
    const Vector3 vHat = Utils::unit_vector_fast(v);

    StateVector out;
    out[1] = v - vHat * (u_r * g * t);
    // Taken from the new velocity, so out[1] must be set first; these values make the contact
    // velocity zero. The vertical spin is cleared here and has to be filled in afterwards.
    out[2] = Vector3(out[1].z / R, 0.0f, -out[1].x / R);
    out[2].y = evolve_perpendicular_spin_component(rvw[2].y, R, u_sp, g, t);
    out[0] = r + v * t - vHat * (0.5f * u_r * g * t * t);
    return out;
}

StateVector PoolPhysics::evolve_perpendicular_spin_state(const StateVector& rvw, float R, float u_sp, float g,
                                                         float t) {
    StateVector out = rvw;
    out[2].y = evolve_perpendicular_spin_component(rvw[2].y, R, u_sp, g, t);
    return out;
}

float PoolPhysics::evolve_perpendicular_spin_component(float spin, float R, float u_sp, float g, float t) {
    if (t == 0.0f || std::fabs(spin) < tol) return spin;
    // Constant loss of spin per second: with alpha 10, a spin of -3 is -1 after 0.2 s and 0 from
    // 0.3 s on.
    const float alpha = 5.0f * u_sp * g / (2.0f * R);
    const float tEnd = std::fabs(spin) / alpha;
    // Friction stops the spin; it never drives it through zero.
    if (t >= tEnd) return 0.0f;
    const float sign = spin > 0.0f ? 1.0f : -1.0f;
    return spin - sign * alpha * t;
}

// A call crosses at most one phase change: when the phase ends within t, the ball is left as it is
// at tau and the remaining t - tau is not spent.
void PoolPhysics::evolve_ball_motion(BallState& state, StateVector& rvw, float R, float /*m*/, float u_s, float u_sp,
                                     float u_r, float g, float t) {
    BallState next = state;
    StateVector out = rvw;
    switch (state) {
        case BallState::Sliding: {
            const float tau = get_slide_time_fast(rvw, R, u_s, g);
            if (tau <= t) {
                out = evolve_slide_state_vec(rvw, R, 0.0f, u_s, u_sp, g, tau);
                next = BallState::Rolling;
            } else {
                out = evolve_slide_state_vec(rvw, R, 0.0f, u_s, u_sp, g, t);
            }
            break;
        }
        case BallState::Rolling: {
            const float tau = get_roll_time_fast(rvw, u_r, g);
            if (t >= tau) {
                out = evolve_roll_state_vec(rvw, R, u_r, u_sp, g, tau);
                // This happens even without vertical spin; the next call then finds tau = 0 and
                // makes the ball Stationary.
                next = BallState::Spinning;
            } else {
                out = evolve_roll_state_vec(rvw, R, u_r, u_sp, g, t);
            }
            break;
        }
        case BallState::Spinning: {
            const float tau = get_spin_time_fast(rvw, R, u_sp, g);
            if (t >= tau) {
                out = evolve_perpendicular_spin_state(rvw, R, u_sp, g, tau);
                next = BallState::Stationary;
            } else {
                out = evolve_perpendicular_spin_state(rvw, R, u_sp, g, t);
            }
            break;
        }
        default:
            return;
    }
    rvw = out;
    state = next;
}

void PoolPhysics::cue_strike(float m, float M, float R, float V0, float phi, float theta, float a, float b,
                             float u_sp_coef, Vector3& velocity, Vector3& angularVelocity) {
    SolverLog::LogWarning(SolverText::Labelled("球的质量", m));
    SolverLog::LogWarning(SolverText::Labelled("杆的质量", M));
    SolverLog::LogWarning(SolverText::Labelled("球的半径", R));
    SolverLog::LogWarning(SolverText::Labelled("杆的速度", V0));
    SolverLog::LogWarning(SolverText::Labelled("杆的水平角度", phi));
    SolverLog::LogWarning(SolverText::Labelled("杆的竖直角度", theta));
    SolverLog::LogWarning(SolverText::Labelled("击球点x坐标", a));
    SolverLog::LogWarning(SolverText::Labelled("击球点y坐标", b));

    // The spin picker reaches [-1, 1] on each axis; beyond it the hit point would lie off the
    // ball and its depth c the root of a negative number.
    const auto onPicker = [](float x) { return std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f); };
    // NaN differs from everything, itself included, so it also lands here and becomes 0; 1.3
    // becomes 1.
    if (onPicker(a) != a || onPicker(b) != b) {
        SolverLog::LogWarning(SolverText::Labelled("impact point off the spin picker, clamped: a", a) + " " +
                              SolverText::Labelled("b", b));
        a = onPicker(a);
        b = onPicker(b);
    }
    const float aOff = english_fraction * R * a;
    const float bOff = english_fraction * R * b;
    // The hit point lies on the sphere, so c is its depth from the centre. At a = b = 1 the root
    // stays real only while 2 * english_fraction^2 is at most 1.
    const float c = std::sqrt(R * R - aOff * aOff - bOff * bOff);
    const float th = theta * 0.017453292f;
    const float cosT = std::cos(th);
    const float sinT = std::sin(th);

    const float F = 2.0f * M * V0 /
                    (1.0f + m / M +
                     (5.0f / (2.0f * R * R)) * (aOff * aOff + bOff * bOff * cosT * cosT + c * c * sinT * sinT -
                                                2.0f * bOff * c * cosT * sinT));
    // Worked out for a cue pointing along +Z. The downward part of the blow is left out, so the
    // ball gets no vertical velocity.
    const Vector3 cueVelocity(0.0f, 0.0f, (F / m) * cosT);

    const float psi = phi * 0.017453292f * 180.0f / 3.1415927f;
    const float yaw = psi * 0.017453292f;
    const auto turn = [cosY = std::cos(yaw), sinY = std::sin(yaw)](Vector3 v) {
        // psi = 0 keeps +Z, psi = 90 turns +Z onto +X.
        return Vector3(v.x * cosY + v.z * sinY, v.y, -v.x * sinY + v.z * cosY);
    };

    const float I = 0.4f * m * R * R;
    // With a level cue, bOff = 0.4 R gives a spin x of v.z / R, which is rolling from the start; a
    // lower hit leaves slip to rub off. u_sp_coef scales the vertical spin alone.
    const Vector3 cueSpin =
        Vector3(bOff * cosT - c * sinT, -aOff * cosT * u_sp_coef, aOff * sinT) * (F / I);

    velocity = turn(cueVelocity);
    angularVelocity = turn(cueSpin);
    SolverLog::LogWarning(SolverText::Labelled("白球速度1", cueVelocity));
    SolverLog::LogWarning(SolverText::Labelled("白球速度2", velocity));
    SolverLog::LogWarning(SolverText::Labelled("白球角速度1", cueSpin));
}

}  // namespace Billiard
