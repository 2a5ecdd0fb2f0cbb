/*
 * Builds lists of contact-time questions from a seed and puts them to the solver. Random draws
 * positions, directions and states; RandomBall or OneBehindTheOther turns them into balls with a
 * fitting spin and a computed transition time, and that time becomes the case's limit. Polynomial
 * and Solve then hand over the same stored state, so the coefficients and the answer belong to one
 * question. The cases hold their balls by value, so they can be solved in any order.
 */
#include "ContactCases.h"

#include <cmath>
#include <random>

#include "physics/solver/MathUtil.h"
#include "physics/solver/scenarios/Scenario.h"

namespace BenchSolver {

using namespace Billiard;

namespace {

const PhysicsConstants kConstants = Scenarios::GameConstants();
// The balls below keep the radius a new PhysicsBall has, so this must equal it for the rolling
// spins and the smallest gaps to fit.
constexpr float kRadius = 0.043f;

struct Random {
    std::mt19937_64 engine;
    explicit Random(std::uint64_t seed) : engine(seed) {}
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine); }
    // A unit vector in the table plane, its angle measured from +z towards +x; y stays 0.
    Vector3 Direction() {
        const float angle = Uniform(0.0f, 6.2831853f);
        return {std::sin(angle), 0.0f, std::cos(angle)};
    }
};

PhysicsBall RandomBall(Random& random, Vector3 position, BallState state) {
    PhysicsBall ball;
    ball.m_rvw[0] = position;
    ball.m_state = state;
    if (state != BallState::Stationary) {
        // The speed never drops below 0.05, so a ball marked as moving does move.
        const Vector3 v = random.Direction() * random.Uniform(0.05f, 6.0f);
        ball.m_rvw[1] = v;
        if (state == BallState::Rolling) {
            // Rolling without slip ties the spin to the velocity: v = (0, 0, 2) needs 2 / 0.043 =
            // 46.5 rad/s about x. The spin about y is free, since it does not move the contact
            // point.
            ball.m_rvw[2] = Vector3(v.z / kRadius, random.Uniform(-50.0f, 50.0f), -v.x / kRadius);
        } else {
            ball.m_rvw[2] = Vector3(random.Uniform(-150.0f, 150.0f), random.Uniform(-100.0f, 100.0f),
                                    random.Uniform(-150.0f, 150.0f));
        }
    }
    // Has to follow the state, velocity and spin, as the callers take the case's limit from the
    // time it stores.
    ball.update_next_transition_event(kConstants);
    return ball;
}

PairCase MakePair(PhysicsBall a, PhysicsBall b) {
    // After the earlier transition one ball moves by another law and the polynomial no longer
    // holds. Times of 0.8 and 1.3 give a limit of 0.8.
    return {a, b, std::min<double>(a.next_transition_event.time, b.next_transition_event.time)};
}

// Expects unit directions. One state for both balls and (nearly) one direction make them slow down
// alike, so their relative acceleration cancels and the leading terms of the distance polynomial
// are zero or tiny, the hard case for a quartic solver.
PairCase OneBehindTheOther(Random& random, Vector3 rearDirection, Vector3 frontDirection) {
    const BallState state = random.Uniform(0.0f, 1.0f) < 0.75f ? BallState::Rolling : BallState::Sliding;
    const Vector3 rear(random.Uniform(-0.5f, 0.5f), 0.0f, random.Uniform(-1.0f, 1.0f));
    // At least 0.087 between centres, so the pair starts 1 mm clear of contact.
    const float gap = random.Uniform(2.0f * kRadius + 1e-3f, 1.0f);
    const float rearSpeed = random.Uniform(0.5f, 6.0f);
    // Capped by the rear speed, so the gap does not open at the start.
    const float frontSpeed = random.Uniform(0.05f, rearSpeed);
    PhysicsBall a;
    PhysicsBall b;
    a.m_rvw[0] = rear;
    b.m_rvw[0] = rear + rearDirection * gap;
    a.m_rvw[1] = rearDirection * rearSpeed;
    b.m_rvw[1] = frontDirection * frontSpeed;
    for (PhysicsBall* ball : {&a, &b}) {
        const Vector3 v = ball->m_rvw[1];
        ball->m_state = state;
        // Sliding with no spin at all: the contact point slips at the ball's speed.
        ball->m_rvw[2] = state == BallState::Rolling ? Vector3(v.z / kRadius, 0.0f, -v.x / kRadius) : Vector3::zero;
        ball->update_next_transition_event(kConstants);
    }
    return MakePair(a, b);
}

}  // namespace

// Takes the same arguments as Solve except the limit. One radius goes in for the pair, so both
// balls must be the same size.
PoolPhysics::Coefficients PairCase::Polynomial() const {
    return PoolPhysics::get_ball_ball_collision_coeffs_vec(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(kConstants),
                                                           b.mu(kConstants), a.mass, b.mass, kConstants.g,
                                                           kConstants.g, a.radius);
}

double PairCase::Solve() const {
    return PoolPhysics::get_ball_ball_collision_time(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(kConstants),
                                                     b.mu(kConstants), a.mass, b.mass, kConstants.g, kConstants.g,
                                                     a.radius, until);
}

PoolPhysics::Coefficients PocketCase::Polynomial() const {
    return PoolPhysics::get_ball_pocket_collision_coeffs(ball.m_rvw, ball.m_state, x, z, radius, ball.mu(kConstants),
                                                         ball.mass, kConstants.g, ball.radius);
}

double PocketCase::Solve() const {
    return PoolPhysics::get_ball_pocket_collision_time(ball.m_rvw, ball.m_state, x, z, radius, ball.mu(kConstants),
                                                       ball.mass, kConstants.g, ball.radius, until);
}

std::vector<PairCase> GameScalePairs(std::size_t count, std::uint64_t seed) {
    Random random(seed);
    std::vector<PairCase> cases;
    cases.reserve(count);
    const BallState states[] = {BallState::Sliding, BallState::Rolling, BallState::Stationary};
    while (cases.size() < count) {
        const BallState sa = states[random.engine() % 3];
        const BallState sb = states[random.engine() % 3];
        // Two resting balls can never meet; they are drawn again, so the list still reaches the
        // full count.
        if (sa == BallState::Stationary && sb == BallState::Stationary) continue;
        const Vector3 pa(random.Uniform(-0.55f, 0.55f), 0.0f, random.Uniform(-1.15f, 1.15f));
        // The second ball is placed around the first at 0.0861 or more, just over the contact
        // distance of 0.086.
        const Vector3 pb = pa + random.Direction() * random.Uniform(2.0f * kRadius + 1e-4f, 1.0f);
        cases.push_back(MakePair(RandomBall(random, pa, sa), RandomBall(random, pb, sb)));
    }
    return cases;
}

std::vector<PairCase> SameDirectionPairs(std::size_t count, std::uint64_t seed, bool alongAxis) {
    Random random(seed);
    const Vector3 axes[] = {Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(-1, 0, 0)};
    std::vector<PairCase> cases;
    cases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Along an axis one velocity component is exactly zero; a generic direction leaves
        // rounding in both.
        const Vector3 direction = alongAxis ? axes[random.engine() % 4] : random.Direction();
        cases.push_back(OneBehindTheOther(random, direction, direction));
    }
    return cases;
}

std::vector<PairCase> NearSameDirectionPairs(std::size_t count, std::uint64_t seed) {
    Random random(seed);
    std::vector<PairCase> cases;
    cases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float angle = random.Uniform(0.0f, 6.2831853f);
        // Turned in double: near 6 the steps between floats are about 4.8e-7, so adding 1e-7 to
        // the float angle would be lost.
        const double turned = static_cast<double>(angle) + (random.engine() % 2 ? 1e-7 : -1e-7);
        const Vector3 rear(std::sin(angle), 0.0f, std::cos(angle));
        const Vector3 front(static_cast<float>(std::sin(turned)), 0.0f, static_cast<float>(std::cos(turned)));
        cases.push_back(OneBehindTheOther(random, rear, front));
    }
    return cases;
}

std::vector<PocketCase> GameScalePocketCases(std::size_t count, std::uint64_t seed) {
    Random random(seed);
    const Scenarios::Table table = Scenarios::StandardTable();
    std::vector<PocketCase> cases;
    cases.reserve(count);
    while (cases.size() < count) {
        const PhysicsPocket& pocket = table.pockets[random.engine() % table.pockets.size()];
        const Vector3 p(random.Uniform(-0.55f, 0.55f), 0.0f, random.Uniform(-1.15f, 1.15f));
        // A ball that starts inside the pocket circle has no entry left to find, so the position
        // is drawn again.
        if (MathUtil::FlatDistance(p, pocket.position) <= pocket.radius + 1e-4f) continue;
        const BallState state = random.engine() % 2 ? BallState::Sliding : BallState::Rolling;
        const PhysicsBall ball = RandomBall(random, p, state);
        // Only the ball moves, so its own transition is the whole limit.
        cases.push_back({ball, pocket.position.x, pocket.position.z, pocket.radius,
                         static_cast<double>(ball.next_transition_event.time)});
    }
    return cases;
}

}  // namespace BenchSolver
