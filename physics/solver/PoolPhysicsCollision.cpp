#include <algorithm>
#include <cmath>

#include "physics/solver/ContactRoot.h"
#include "physics/solver/PoolPhysics.h"
#include "physics/solver/Utils.h"

namespace Billiard {

namespace {

// A pair that already overlaps (by rounding) counts as hitting only while it closes faster than
// this share of its relative speed, and faster than an absolute floor: the response leaves
// rounding-level approach speeds behind, and hitting those again would bounce the pair back
// and forth at zero time; a cluster of resting balls nudged at micrometres per second would
// otherwise cascade into endless micro-collisions within one fixed step.
constexpr double kImmediateApproachShare = 1e-6;
constexpr double kImmediateApproachFloor = 1e-5;  // m/s

struct FlatMotion {
    double vx, vz;  // velocity
    double ax, az;  // constant acceleration along the velocity direction
};

// A ball that does not translate stays where it is, whatever its velocity field says.
FlatMotion MotionOf(const StateVector& rvw, BallState s, float mu, float g) {
    if (IsNontranslating(s)) return {0.0, 0.0, 0.0, 0.0};
    const Vector3 vHat = rvw[1].normalized();
    const double c = -0.5 * static_cast<double>(mu) * static_cast<double>(g);
    return {rvw[1].x, rvw[1].z, c * vHat.x, c * vHat.z};
}

struct PairPolynomial {
    PoolPhysics::Coefficients p;
    double relativeSpeed;  // |dv| at t = 0
};

PairPolynomial BallPairPolynomial(const StateVector& rvw1, const StateVector& rvw2, BallState s1, BallState s2,
                                  float mu1, float mu2, float g1, float g2, float R) {
    const FlatMotion b1 = MotionOf(rvw1, s1, mu1, g1);
    const FlatMotion b2 = MotionOf(rvw2, s2, mu2, g2);
    const double Ax = b1.ax - b2.ax;
    const double Az = b1.az - b2.az;
    const double dvx = b1.vx - b2.vx;
    const double dvz = b1.vz - b2.vz;
    const double drx = static_cast<double>(rvw1[0].x) - rvw2[0].x;
    const double drz = static_cast<double>(rvw1[0].z) - rvw2[0].z;
    const float contact = 4.0f * R * R;
    return {{Ax * Ax + Az * Az, 2.0 * (dvx * Ax + dvz * Az), dvx * dvx + dvz * dvz + 2.0 * (drx * Ax + drz * Az),
             2.0 * (drx * dvx + drz * dvz), drx * drx + drz * drz - contact},
            std::sqrt(dvx * dvx + dvz * dvz)};
}

}  // namespace

PoolPhysics::Coefficients PoolPhysics::get_ball_ball_collision_coeffs_vec(const StateVector& rvw1,
                                                                          const StateVector& rvw2, BallState s1,
                                                                          BallState s2, float mu1, float mu2,
                                                                          float /*m1*/, float /*m2*/, float g1,
                                                                          float g2, float R) {
    return BallPairPolynomial(rvw1, rvw2, s1, s2, mu1, mu2, g1, g2, R).p;
}

double PoolPhysics::get_ball_ball_collision_time(const StateVector& rvw1, const StateVector& rvw2, BallState s1,
                                                 BallState s2, float mu1, float mu2, float /*m1*/, float /*m2*/,
                                                 float g1, float g2, float R, double T) {
    const PairPolynomial pair = BallPairPolynomial(rvw1, rvw2, s1, s2, mu1, mu2, g1, g2, R);
    // p'(0) = 2 dr.dv, with |dr| = 2R at contact.
    const double closing = std::max(kImmediateApproachShare * pair.relativeSpeed, kImmediateApproachFloor);
    const double immediateSlope = -2.0 * (2.0 * R) * closing;
    return EarliestEntryTime(pair.p, static_cast<double>(tol), T, immediateSlope);
}

PoolPhysics::Coefficients PoolPhysics::get_ball_pocket_collision_coeffs(const StateVector& rvw, BallState s,
                                                                        float x, float z, float r, float mu,
                                                                        float /*m*/, float g, float /*R*/) {
    const FlatMotion b = MotionOf(rvw, s, mu, g);
    const double dx = static_cast<double>(rvw[0].x) - x;
    const double dz = static_cast<double>(rvw[0].z) - z;
    const float radiusSquared = r * r;
    return {b.ax * b.ax + b.az * b.az, 2.0 * (b.vx * b.ax + b.vz * b.az),
            b.vx * b.vx + b.vz * b.vz + 2.0 * (dx * b.ax + dz * b.az), 2.0 * (dx * b.vx + dz * b.vz),
            dx * dx + dz * dz - radiusSquared};
}

double PoolPhysics::get_ball_pocket_collision_time(const StateVector& rvw, BallState s, float x, float z, float r,
                                                   float mu, float m, float g, float R, double T) {
    const Coefficients p = get_ball_pocket_collision_coeffs(rvw, s, x, z, r, mu, m, g, R);
    // A centre already over an open pocket drops at once, whichever way it moves.
    return EarliestEntryTime(p, static_cast<double>(tol), T, kNoContact);
}

namespace {

// Whether a translating ball keeps moving forward along its line for the whole of its phase: a
// rolling ball stops exactly at its phase end, and a sliding one as long as its slide ends before
// friction along its velocity would stop it (2|u| / 7 <= |v|). A sliding ball with strong draw
// runs back within its phase, and its path may turn back into a neighbour.
bool KeepsGoing(const StateVector& rvw, BallState s, float R) {
    if (s == BallState::Rolling) return true;
    return 2.0f * Utils::getRelVelocityFast(rvw, R).magnitude() <= 7.0f * rvw[1].magnitude();
}

// A ball moving along a straight line from the origin by `velocity` against a still ball at
// `toOther`: true when it cannot come within `reach` of it (it heads away, or its line passes
// outside). Exact in double, with a margin far above the rounding of the contact polynomial.
bool MissesStillBall(Vector3 toOther, Vector3 velocity, float reach) {
    const double dx = toOther.x;
    const double dz = toOther.z;
    const double vx = velocity.x;
    const double vz = velocity.z;
    const double along = dx * vx + dz * vz;  // |v| times the distance ahead
    const double distance2 = dx * dx + dz * dz;
    const double reach2 = static_cast<double>(reach) * reach;
    if (along < 0.0) return true;
    if (distance2 < reach2) return false;  // touching or overlapping, not heading away
    if (along == 0.0) return true;
    const double speed2 = vx * vx + vz * vz;
    // (distance off the line)^2 * |v|^2 against reach^2 * |v|^2.
    return distance2 * speed2 - along * along > reach2 * speed2 * (1.0 + 1e-6);
}

}  // namespace

bool PoolPhysics::skip_ball_ball_collision(const StateVector& rvw1, const StateVector& rvw2, BallState s1,
                                           BallState s2, float R1, float R2) {
    using S = BallState;
    if (s1 == S::Pocketed || s2 == S::Pocketed) return true;
    if (IsNontranslating(s1) && IsNontranslating(s2)) return true;

    const Vector3 d = rvw2[0] - rvw1[0];
    const bool eachMovesAway = Vector3::Dot(d, rvw1[1]) <= 0.0f && Vector3::Dot(d, rvw2[1]) >= 0.0f;
    if (s1 == S::Rolling && s2 == S::Rolling) return eachMovesAway;
    if (IsTranslating(s1) && IsTranslating(s2)) {
        // Touching and moving apart, each ball on its own way out, neither able to turn back
        // within its phase. A zero relative velocity is not "apart": the two decelerations may
        // still close the gap.
        return d.magnitude() <= R1 + R2 && Vector3::Dot(d, rvw2[1] - rvw1[1]) > 0.0f && eachMovesAway &&
               KeepsGoing(rvw1, s1, R1) && KeepsGoing(rvw2, s2, R2);
    }
    const bool stillOrSpinning1 = s1 == S::Stationary || s1 == S::Spinning;
    const bool stillOrSpinning2 = s2 == S::Stationary || s2 == S::Spinning;
    // A rolling ball runs straight along its velocity until it stops.
    if (s1 == S::Rolling) return stillOrSpinning2 && MissesStillBall(d, rvw1[1], R1 + R2);
    if (s2 == S::Rolling) return stillOrSpinning1 && MissesStillBall(-d, rvw2[1], R1 + R2);
    return false;
}

void PoolPhysics::ResolveBallBallCollision(StateVector& rvw1, StateVector& rvw2) {
    const Vector3 u = rvw1[1] - rvw2[1];
    const float s = u.magnitude();
    const Vector3 n = Utils::unit_vector_fast(rvw2[0] - rvw1[0]);
    const Vector3 t = Utils::coordinate_rotation_fast(n, 1.5707964f);
    const float alpha = Utils::angle_fast(u, n);
    const Vector3 v2 = rvw2[1];
    rvw1[1] = v2 + t * (s * std::sin(alpha));
    rvw2[1] = v2 + n * (s * std::cos(alpha));
}

void PoolPhysics::ResolvePushingContact(StateVector& rvw1, StateVector& rvw2) {
    const Vector3 n = Vector3(rvw2[0].x - rvw1[0].x, 0.0f, rvw2[0].z - rvw1[0].z).normalized();
    const Vector3 relative = rvw1[1] - rvw2[1];
    const float closing = Vector3::Dot(relative, n);
    const Vector3 across = relative - n * closing;
    const float across2 = across.sqrMagnitude();
    const float total2 = closing * closing + across2;
    const float parting2 = std::min(kPushSpeed * kPushSpeed, total2);
    const float keptAcross = across2 > 0.0f ? std::sqrt(std::max(0.0f, total2 - parting2) / across2) : 0.0f;
    const Vector3 mean = (rvw1[1] + rvw2[1]) * 0.5f;
    const Vector3 after = across * keptAcross - n * std::sqrt(parting2);
    rvw1[1] = mean + after * 0.5f;
    rvw2[1] = mean - after * 0.5f;
}

void PoolPhysics::separate_overlapping_balls(StateVector& rvw1, StateVector& rvw2, float distance) {
    const auto flatDistance = [&] {
        const float dx = rvw2[0].x - rvw1[0].x;
        const float dz = rvw2[0].z - rvw1[0].z;
        return std::sqrt(dx * dx + dz * dz);
    };
    const float gap = flatDistance();
    if (!(gap < distance) || gap == 0.0f) return;
    const Vector3 n = Vector3(rvw2[0].x - rvw1[0].x, 0.0f, rvw2[0].z - rvw1[0].z) / gap;
    const Vector3 r1 = rvw1[0];
    const Vector3 r2 = rvw2[0];
    // Each try adds a little more, so the rounded positions end at or just beyond contact.
    float push = 0.5f * (distance - gap);
    for (int attempt = 0; attempt < 8 && flatDistance() < distance; ++attempt) {
        push += 2e-8f * static_cast<float>(1 << attempt);
        rvw1[0] = r1 - n * push;
        rvw2[0] = r2 + n * push;
    }
}

StateVector PoolPhysics::ResolveBallCushionCollision(const StateVector& rvw, Vector3 normal, float R, float m,
                                                     float h, float e_c, float f_c, float u_sp_coef) {
    if (Vector3::Dot(rvw[1], normal) <= 0.0f) normal = -normal;
    const float phi = Utils::angle_fast(normal);
    StateVector turned = Utils::rotate_each(rvw, -phi);
    Vector3& v = turned[1];
    Vector3& w = turned[2];

    const float theta = std::asin(h / R - 1.0f);
    const float cT = std::cos(theta);
    const float sT = std::sin(theta);
    const float Sa = v.z * sT - v.y * cT + R * w.x;
    const float Sb = -v.x - R * w.y * cT + R * w.z * sT;
    const float P = (1.0f + e_c) * m * v.z * cT;

    // The friction impulse along the contact's slip (Sa, Sb): the impulse that stops the slip
    // when the normal impulse can hold it, otherwise f_c P against the slip, never more than
    // would stop it (a larger one would turn the slip round and spin the ball up).
    const float slip = std::sqrt(Sa * Sa + Sb * Sb);
    const float stick = (2.0f / 7.0f) * m;
    const float perSlip = P >= stick * slip ? stick : std::min(stick, slip > 0.0f ? f_c * P / slip : 0.0f);
    const float Px = perSlip * Sb;
    const float F = perSlip * Sa * cT - P * sT;
    float E = -perSlip * Sa * sT;
    E -= P * cT;

    v.x += Px / m;
    v.z += E / m;
    const float k = R / (0.4f * m * R * R);
    w.x += k * (E * sT - F * cT);
    w.y += k * Px * cT * u_sp_coef;
    w.z -= k * Px * sT;

    StateVector result = Utils::rotate_each(turned, phi);
    result[0] = rvw[0];
    return result;
}

}  // namespace Billiard
