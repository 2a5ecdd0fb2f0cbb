/*
 * Plays seeded random shots and counts broken rules: NaN, overlaps, balls off the cloth, cushion
 * energy gains, steps cut short and real contacts that were skipped. For each seed
 * ReportRobustness calls Soak, which builds shots with RandomShot, hooks a callback into the step
 * driver and steps until the balls rest or the step limit is reached. The callback and the step
 * loop share the scenario's balls and a copy of them, which must be refreshed after events and
 * steps alike. The audit flag in SolverStats is global, so Soak sets it and clears it again.
 */
#include <cmath>
#include <cstdio>
#include <random>

#include "Report.h"
#include "bench/SoakSettings.h"
#include "physics/solver/ContactRoot.h"
#include "physics/solver/MathUtil.h"
#include "physics/solver/scenarios/Scenario.h"
#include "physics/solver/scenarios/StepDriver.h"

namespace BenchSolver {

namespace {

using namespace Billiard;

constexpr float kOverlapLimit = 1e-6f;
constexpr float kEscapeLimit = 1e-5f;  // beyond the line a ball's centre meets the cushion at
constexpr double kEnergyRounding = 1e-6;  // single-precision state: a millionth is rounding, not a gain

// The first four count shots, at most one per shot however often the rule is broken. Cushion gains
// count single hits, and the worst values run over all shots of a seed.
struct Counts {
    long nan = 0;
    long overlaps = 0;
    long escapes = 0;
    long unfinished = 0;
    long truncatedSteps = 0;
    double worstOverlap = 0;
    double worstExcursion = 0;
    double events = 0;
    long cushionGains = 0;
    double worstGain = 0;
    long skippedContacts = 0;
};

// Infinite values count too, since isfinite rejects both.
bool HasNaN(const PhysicsBall& b) {
    for (const Vector3& v : b.m_rvw) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return true;
    }
    return false;
}

// A random layout: 1 to 15 object balls anywhere on the table, or the rack, and a cue ball
// struck with a random speed, direction and spin.
Scenarios::Scenario RandomShot(std::mt19937_64& engine) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Scenarios::Scenario s{"random shot", Scenarios::GameConstants(), Scenarios::StandardTable(), {}};
    const float r = s.table.ballRadius;
    const float hx = s.table.halfWidth - r;
    const float hz = s.table.halfLength - r;
    // Checks the balls already in the list, so a position is only good for the layout at the
    // moment of the call.
    const auto fits = [&](Vector3 p) {
        for (const PhysicsPocket& pocket : s.table.pockets) {
            if (MathUtil::FlatDistance(p, pocket.position) <= pocket.radius + 1e-3f) return false;
        }
        for (const PhysicsBall& b : s.balls) {
            if (MathUtil::FlatDistance(p, b.m_rvw[0]) < 2.0f * r + 1e-4f) return false;
        }
        return true;
    };
    const auto place = [&] {
        for (;;) {
            // The draws are mapped to [-1, 1) and scaled by the half sizes less a radius, so a
            // ball starts inside the cushions.
            const Vector3 p(hx * (2.0f * unit(engine) - 1.0f), 0.0f, hz * (2.0f * unit(engine) - 1.0f));
            if (fits(p)) return p;
        }
    };
    // About one shot in ten is a rack. The rack goes in before the cue ball gets its final place,
    // so that fits keeps the cue ball clear of it.
    if (unit(engine) < 0.1f) {
        s.balls.push_back(Scenarios::BallAt(0.0f, -0.6f));
        for (const PhysicsBall& b : Scenarios::TriangleRack(Vector3(0.0f, 0.0f, 0.6f), r, static_cast<std::uint32_t>(engine()))) {
            s.balls.push_back(b);
        }
        s.balls[0].m_rvw[0] = place();
    } else {
        const int objectBalls = 1 + static_cast<int>(engine() % 15);
        // The cue ball is always ball 0, which the strike at the end relies on.
        s.balls.push_back(Scenarios::BallAt(0.0f, 0.0f));
        s.balls[0].m_rvw[0] = place();
        for (int i = 0; i < objectBalls; ++i) {
            const Vector3 p = place();
            s.balls.push_back(Scenarios::BallAt(p.x, p.z));
        }
    }
    Scenarios::Strike(s.balls[0], 0.1f + 5.9f * unit(engine), 360.0f * unit(engine), 2.0f * unit(engine) - 1.0f,
                      2.0f * unit(engine) - 1.0f, s.constants);
    return s;
}

Counts Soak(std::uint64_t seed, int shots) {
    std::mt19937_64 engine(seed);
    Counts counts;
    // Makes the solver count skipped contacts that were real. The counter is never reset here, so
    // the result is the difference from its value at the start.
    SolverStats::auditSkips = true;
    const std::uint64_t skippedBefore = SolverStats::skippedContacts;
    for (int shot = 0; shot < shots; ++shot) {
        Scenarios::Scenario s = RandomShot(engine);
        // The driver moves the balls of s itself; the checks below read s.balls after events and
        // steps.
        Scenarios::StepDriver driver(s);
        const float hx = s.table.halfWidth - s.table.ballRadius;
        const float hz = s.table.halfLength - s.table.ballRadius;
        bool nan = false;
        bool overlap = false;
        bool escape = false;
        // The balls as they were after the last event (or step): replaying the advance on a copy
        // gives each ball's state just before a cushion contact.
        std::vector<PhysicsBall> last = s.balls;
        const auto checkEscapes = [&] {
            for (const PhysicsBall& b : s.balls) {
                if (b.IsPocketed()) continue;
                // Negative while the centre is inside its limits and positive beyond them; the
                // larger of the two axes decides.
                const double excursion = std::max(std::fabs(b.m_rvw[0].x) - hx, std::fabs(b.m_rvw[0].z) - hz);
                counts.worstExcursion = std::max(counts.worstExcursion, excursion);
                if (excursion > kEscapeLimit) escape = true;
            }
        };
        driver.onEvent = [&](const BallEvent& e) {
            if (e.eventType == BallEventType::BALL_CUSHION) {
                // The event time counts from the last event or step start, which is the moment the
                // copy was taken. Advancing the copy by it gives the ball at the cushion before
                // the hit, while s.balls already holds the state after it.
                PhysicsBall before = last[e.agents[0]];
                before.UpdatePosition(e.time, s.constants);
                const double gain = s.balls[e.agents[0]].KineticEnergy() / before.KineticEnergy() - 1.0;
                counts.worstGain = std::max(counts.worstGain, gain);
                if (gain > kEnergyRounding) ++counts.cushionGains;
            }
            for (std::size_t i = 0; i < s.balls.size(); ++i) {
                // Pocketed balls are tested for NaN as well, so this comes before they are passed
                // over.
                nan = nan || HasNaN(s.balls[i]);
                if (s.balls[i].IsPocketed()) continue;
                for (std::size_t j = i + 1; j < s.balls.size(); ++j) {
                    if (s.balls[j].IsPocketed()) continue;
                    // Positive means overlap: with a radius of 0.043, centres 0.085998 apart give
                    // 2e-6, above the limit of 1e-6.
                    const float depth = 2.0f * s.table.ballRadius -
                                        MathUtil::FlatDistance(s.balls[i].m_rvw[0], s.balls[j].m_rvw[0]);
                    counts.worstOverlap = std::max(counts.worstOverlap, static_cast<double>(depth));
                    if (depth > kOverlapLimit) overlap = true;
                }
            }
            checkEscapes();
            // Must come last, because the cushion check above still needs the state before this
            // event.
            last = s.balls;
        };
        bool atRest = false;
        // 15000 steps of 0.02 s are the 300 s named in the report.
        for (int step = 0; step < 15000; ++step) {
            if (driver.AtRest()) {
                atRest = true;
                break;
            }
            driver.Step();
            // The rest of a step moves the balls without an event, so the callback does not see
            // where they end up. The copy is renewed too, as the next event time counts from here.
            checkEscapes();
            last = s.balls;
        }
        counts.nan += nan;
        counts.overlaps += overlap;
        counts.escapes += escape;
        counts.unfinished += !atRest;
        counts.truncatedSteps += static_cast<long>(driver.truncatedSteps());
        counts.events += static_cast<double>(driver.events());
    }
    counts.skippedContacts = static_cast<long>(SolverStats::skippedContacts - skippedBefore);
    SolverStats::auditSkips = false;
    return counts;
}

}  // namespace

void ReportRobustness() {
    const int shots = static_cast<int>(BenchSoak::Shots(100000));
    std::printf("Robustness on the cushion box (random layouts, speeds up to 6, random spin; fixed steps of 0.02 s; "
                "overlaps checked after every event):\n");
    for (std::uint64_t seed : BenchSoak::Seeds()) {
        const Counts c = Soak(seed, shots);
        std::printf("  seed %llu, %d shots: NaN %ld, overlap > %.0e after a resolution %ld (deepest %.2e), "
                    "off the cloth %ld (furthest %.2e), not at rest after 300 s %ld, steps cut short %ld, "
                    "cushion hits raising the energy %ld (worst %+.2e), skipped real contacts %ld; %.1f events per "
                    "shot\n",
                    static_cast<unsigned long long>(seed), shots, c.nan, static_cast<double>(kOverlapLimit),
                    c.overlaps, c.worstOverlap, c.escapes, c.worstExcursion, c.unfinished, c.truncatedSteps,
                    c.cushionGains, c.worstGain, c.skippedContacts, c.events / shots);
        // A long soak then shows its results seed by seed, even when the output goes to a file.
        std::fflush(stdout);
    }
    std::printf("  (targets: all zero)\n");
}

}  // namespace BenchSolver
