// The pair skip against the exact contact time: a skip may only save work, so every pair it
// drops must have no contact in its present phases.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "Report.h"
#include "physics/solver/PoolPhysics.h"
#include "physics/solver/scenarios/Scenario.h"

namespace BenchSolver {

namespace {

using namespace Billiard;

const PhysicsConstants kConstants = Scenarios::GameConstants();

// A perpendicular of 0 marks a pair that is not a graze; ReportPairSkip leaves such pairs out of
// the graze depth.
struct SkipCase {
    PhysicsBall a;
    PhysicsBall b;
    double perpendicular = 0.0;  // how far ball 2's centre lies off ball 1's line (grazes only)
};

// Searches only up to the earlier transition, since the present phases hold no longer than that. A
// finite result means contact.
double ExactTime(const SkipCase& c) {
    const double until = std::min<double>(c.a.next_transition_event.time, c.b.next_transition_event.time);
    return PoolPhysics::get_ball_ball_collision_time(c.a.m_rvw, c.b.m_rvw, c.a.m_state, c.b.m_state, c.a.mu(kConstants),
                                                     c.b.mu(kConstants), c.a.mass, c.b.mass, kConstants.g, kConstants.g,
                                                     c.a.radius, until);
}

// Sees the same motion as ExactTime but gets no friction, mass or time limit.
bool Skipped(const SkipCase& c) {
    return PoolPhysics::skip_ball_ball_collision(c.a.m_rvw, c.b.m_rvw, c.a.m_state, c.b.m_state, c.a.radius,
                                                 c.b.radius);
}

// The spin is worked out from the radius passed in, which must also be stored in the ball, because
// the solver reads it from there.
PhysicsBall Rolling(Vector3 at, Vector3 v, float radius) {
    PhysicsBall ball;
    ball.radius = radius;
    ball.m_rvw[0] = at;
    ball.m_rvw[1] = v;
    ball.m_rvw[2] = Vector3(v.z / radius, 0.0f, -v.x / radius);
    ball.m_state = BallState::Rolling;
    ball.update_next_transition_event(kConstants);
    return ball;
}

// A rolling ball aimed past a still or spinning one, its line within a thousandth of a contact
// distance of touching it: half of them graze, half miss. The rolling ball comes first or second.
std::vector<SkipCase> Grazes(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<SkipCase> cases;
    cases.reserve(count);
    while (cases.size() < count) {
        const float radius = unit(engine) < 0.5f ? 0.043f : 0.0286f;
        const float angle = 6.2831853f * unit(engine);
        const Vector3 heading(std::sin(angle), 0.0f, std::cos(angle));
        // The heading turned by a quarter in the table plane, so an offset along it does not
        // change the distance along the path.
        const Vector3 side(heading.z, 0.0f, -heading.x);
        const float speed = 0.05f + 2.95f * unit(engine);
        // A rolling ball stops after v^2 / (2 u_r g). The still ball is placed no farther along
        // the path than that, or than one contact distance where the stopping distance is shorter;
        // otherwise many grazes would end before the balls meet.
        const float reach = std::min(2.5f, speed * speed / (2.0f * kConstants.u_r * kConstants.g));
        const Vector3 from(2.0f * unit(engine) - 1.0f, 0.0f, 2.0f * unit(engine) - 1.0f);
        const float along = 2.0f * radius + (reach - 2.0f * radius) * unit(engine);
        // Kept in double, as the margin is thin: for a radius of 0.043 it runs from 0.085914 to
        // 0.086086, and below 0.086 the line touches the other ball.
        const double perpendicular = 2.0 * radius * (1.0 + 1e-3 * (2.0 * unit(engine) - 1.0));
        SkipCase c;
        c.a = Rolling(from, heading * speed, radius);
        c.b.radius = radius;
        c.b.m_rvw[0] = from + heading * along + side * static_cast<float>(unit(engine) < 0.5f ? perpendicular
                                                                                               : -perpendicular);
        // The other half keep the state of a new PhysicsBall.
        if (unit(engine) < 0.5f) {
            c.b.m_state = BallState::Spinning;
            c.b.m_rvw[2] = Vector3(0.0f, 100.0f * (2.0f * unit(engine) - 1.0f), 0.0f);
        }
        c.b.update_next_transition_event(kConstants);
        c.perpendicular = perpendicular;
        // The skip must hold whichever ball comes first. The offset belongs to the pair, so it
        // stays valid after the swap.
        if (unit(engine) < 0.5f) std::swap(c.a, c.b);
        cases.push_back(c);
    }
    return cases;
}

// Two balls within a few radii of each other in every pair of phases, with any velocity and spin.
std::vector<SkipCase> NearPairs(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Gives the ball only the motion its phase allows: free velocity and spin when sliding, tied
    // spin when rolling, and spin about y alone when spinning.
    const auto any = [&](Vector3 at) {
        constexpr BallState states[] = {BallState::Sliding, BallState::Rolling, BallState::Stationary,
                                        BallState::Spinning};
        PhysicsBall ball;
        ball.m_rvw[0] = at;
        ball.m_state = states[engine() % 4];
        const float angle = 6.2831853f * unit(engine);
        const Vector3 v = Vector3(std::sin(angle), 0.0f, std::cos(angle)) * (3.0f * unit(engine));
        const float r = ball.radius;
        switch (ball.m_state) {
            case BallState::Sliding:
                ball.m_rvw[1] = v;
                ball.m_rvw[2] = Vector3(300.0f * unit(engine) - 150.0f, 200.0f * unit(engine) - 100.0f,
                                        300.0f * unit(engine) - 150.0f);
                break;
            case BallState::Rolling:
                ball.m_rvw[1] = v;
                // Rolling here has no side spin; only the sliding and spinning phases draw one.
                ball.m_rvw[2] = Vector3(v.z / r, 0.0f, -v.x / r);
                break;
            case BallState::Spinning:
                ball.m_rvw[2] = Vector3(0.0f, 200.0f * unit(engine) - 100.0f, 0.0f);
                break;
            default:
                break;
        }
        ball.update_next_transition_event(kConstants);
        return ball;
    };
    std::vector<SkipCase> cases;
    cases.reserve(count);
    while (cases.size() < count) {
        const Vector3 at(2.0f * unit(engine) - 1.0f, 0.0f, 2.0f * unit(engine) - 1.0f);
        const float angle = 6.2831853f * unit(engine);
        // From touching (less a rounding-level overlap: resolved pairs are moved apart) to two
        // contact distances.
        const float distance = 0.086f * (1.0f - 1e-6f + unit(engine));
        SkipCase c;
        c.a = any(at);
        c.b = any(at + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * distance);
        cases.push_back(c);
    }
    return cases;
}

void BM_SkipBallBallCollision(benchmark::State& state) {
    // Built once and kept, so repeated calls by the library reuse the same 100000 pairs.
    static const std::vector<SkipCase> cases = Grazes(100000, 41);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Skipped(cases[i]));
        // The count is no power of two, so the index wraps by comparison.
        if (++i == cases.size()) i = 0;
    }
}
BENCHMARK(BM_SkipBallBallCollision);

}  // namespace

void ReportPairSkip() {
    std::printf("Pair skip against the exact contact time (a skipped pair must have no contact):\n");
    struct Family {
        const char* name;
        std::vector<SkipCase> cases;
    } families[] = {{"grazes, rolling past still/spinning", Grazes(100000, 37)},
                    {"near pairs, every pair of phases", NearPairs(100000, 43)}};
    for (const Family& f : families) {
        long contacts = 0;
        long skipped = 0;
        long missed = 0;
        double deepest = 0.0;
        for (const SkipCase& c : f.cases) {
            // Both answers come from the same stored pair, so a disagreement lies in the skip or
            // the solver and not in the input.
            const bool contact = std::isfinite(ExactTime(c));
            const bool skip = Skipped(c);
            contacts += contact;
            skipped += skip;
            // Only this combination is an error. A skip without contact saves work, and a contact
            // that is not skipped goes on to the solver.
            if (contact && skip) {
                ++missed;
                // How far the balls would overlap at closest approach on a straight line: an
                // offset of 0.085914 against 0.086 gives 8.6e-5. A large value means the skip
                // drops more than rounding-level grazes.
                if (c.perpendicular > 0.0) deepest = std::max(deepest, 2.0 * c.a.radius - c.perpendicular);
            }
        }
        std::printf("  %-38s cases %zu  contacts %ld  skipped %ld  skipped real contacts %ld (deepest graze "
                    "missed %.2e)   (target: 0)\n",
                    f.name, f.cases.size(), contacts, skipped, missed, deepest);
    }
    // The graze the skip used to drop.
    SkipCase c;
    // A speed of 2 whose line passes about 0.057197 from the other centre, against a contact
    // distance of 0.0572, so the balls touch by only about 3e-6.
    c.a = Rolling(Vector3(-0.0920132622f, 0.0f, -0.781392336f), Vector3(0.384026527f, 0.0f, 1.96278465f), 0.0286f);
    c.b.radius = 0.0286f;
    c.b.m_rvw[0] = Vector3(0.348145962f, 0.0f, 1.17040968f);
    std::printf("  reproducer: exact contact time %.8f s, skipped %s\n", ExactTime(c), Skipped(c) ? "yes" : "no");
}

}  // namespace BenchSolver
