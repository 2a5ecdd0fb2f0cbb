#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <utility>

#include "Report.h"
#include "physics/solver/ContactRoot.h"
#include "physics/solver/scenarios/Scenario.h"
#include "physics/solver/scenarios/StepDriver.h"

namespace BenchSolver {

namespace {

using namespace Billiard;
using Clock = std::chrono::steady_clock;

// Time this thread spent on the processor: on a shared machine the wall clock of a single
// step also counts the times the thread was pre-empted.
double ThreadMilliseconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

constexpr int kBreaks = 10000;  // per speed
// Each break (and each of its steps) is timed this many times and the fastest kept: on a shared
// machine a single timing also counts what other programs did to the caches meanwhile. The
// runs are identical, so the fastest is the cost of the work itself.
constexpr int kTimings = 3;

// The strong break with a small jitter of the cue ball's place, aim and speed, each on a rack of
// its own.
std::vector<Scenarios::BreakJitter> Jitters(float speed, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Scenarios::BreakJitter> jitters(kBreaks);
    for (auto& j : jitters) {
        j = {0.002f * unit(engine), 0.3f * unit(engine), speed + 0.1f * unit(engine), static_cast<std::uint32_t>(engine())};
    }
    return jitters;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_BreakToRest(benchmark::State& state) {
    const auto jitters = Jitters(6.0f, 23);
    std::size_t i = 0;
    for (auto _ : state) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitters[i]);
        Scenarios::StepDriver driver(s);
        benchmark::DoNotOptimize(driver.RunToRest());
        if (++i == jitters.size()) i = 0;
    }
}
BENCHMARK(BM_BreakToRest)->Unit(benchmark::kMicrosecond);

void ReportBreaksAt(float speed, std::uint64_t seed) {
    const auto jitters = Jitters(speed, seed);
    // First pass: whole breaks, timed as a whole, with their contacts counted.
    std::vector<double> breakTimes;
    double wallBreakMax = 0;
    double events = 0;
    double solves = 0;
    double polynomials = 0;
    double seconds = 0;
    double contacts = 0;
    int mostContacts = 0;
    int mostPairContacts = 0;
    int mostEventsInAStep = 0;
    int mostEvents = 0;
    int notAtRest = 0;
    for (const Scenarios::BreakJitter& jitter : jitters) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitter);
        Scenarios::StepDriver driver(s);
        int breakContacts = 0;
        std::map<std::pair<int, int>, int> perPair;
        driver.onEvent = [&](const BallEvent& e) {
            if (e.eventType != BallEventType::BALL_BALL) return;
            ++breakContacts;
            ++perPair[{e.agents[0], e.agents[1]}];
        };
        const std::uint64_t solvesBefore = SolverStats::quarticSolves;
        const std::uint64_t polynomialsBefore = SolverStats::contactPolynomials;
        const Clock::time_point wallStart = Clock::now();
        const double start = ThreadMilliseconds();
        notAtRest += !driver.RunToRest();
        double fastest = ThreadMilliseconds() - start;
        wallBreakMax = std::max(wallBreakMax, Milliseconds(Clock::now() - wallStart));
        solves += static_cast<double>(SolverStats::quarticSolves - solvesBefore);
        polynomials += static_cast<double>(SolverStats::contactPolynomials - polynomialsBefore);
        for (int again = 1; again < kTimings; ++again) {
            Scenarios::Scenario same = Scenarios::RackBreak(jitter);
            Scenarios::StepDriver rerun(same);
            const double restart = ThreadMilliseconds();
            rerun.RunToRest();
            fastest = std::min(fastest, ThreadMilliseconds() - restart);
        }
        breakTimes.push_back(fastest);
        events += static_cast<double>(driver.events());
        mostEvents = std::max(mostEvents, static_cast<int>(driver.events()));
        seconds += driver.simulatedSeconds();
        contacts += breakContacts;
        mostContacts = std::max(mostContacts, breakContacts);
        for (const auto& [pair, n] : perPair) mostPairContacts = std::max(mostPairContacts, n);
        mostEventsInAStep = std::max(mostEventsInAStep, driver.mostEventsInOneStep());
    }
    // Second pass: the same breaks, every fixed step timed on its own. The counting hook above
    // is gone, so the timings are the loop's alone.
    std::vector<double> stepTimes;
    double wallStepMax = 0;
    for (const Scenarios::BreakJitter& jitter : jitters) {
        std::vector<double> fastest;
        for (int run = 0; run < kTimings; ++run) {
            Scenarios::Scenario s = Scenarios::RackBreak(jitter);
            Scenarios::StepDriver driver(s);
            for (std::size_t step = 0; !driver.AtRest() && driver.simulatedSeconds() < 120.0f; ++step) {
                const Clock::time_point wallStep = Clock::now();
                const double stepStart = ThreadMilliseconds();
                driver.Step();
                const double took = ThreadMilliseconds() - stepStart;
                if (run == 0) {
                    fastest.push_back(took);
                    wallStepMax = std::max(wallStepMax, Milliseconds(Clock::now() - wallStep));
                } else {
                    fastest[step] = std::min(fastest[step], took);
                }
            }
        }
        stepTimes.insert(stepTimes.end(), fastest.begin(), fastest.end());
    }
    double total = 0;
    for (double t : breakTimes) total += t;
    std::printf("Break to rest at %.0f m/s (%d jittered breaks of the scenario rack, fixed steps of 0.02 s; thread CPU "
                "time, the fastest of %d runs; wall clock max of the first run in brackets):\n",
                speed, kBreaks, kTimings);
    std::printf("  time per break mean %.3f ms  p99 %.3f ms  max %.3f ms [%.3f ms]   (targets: mean <= 0.4 ms, "
                "p99 <= 0.8 ms, max <= 1.5 ms)\n",
                total / kBreaks, Percentile(breakTimes, 0.99), *std::max_element(breakTimes.begin(), breakTimes.end()),
                wallBreakMax);
    std::printf("  ball-ball contacts per break mean %.1f  max %d (one pair at most %d)   (target: max <= 150)\n",
                contacts / kBreaks, mostContacts, mostPairContacts);
    std::printf("  per break: %.1f events (max %d, at most %d in one step), %.0f quartic solves (%.0f contact "
                "polynomials built), %.2f simulated s; %d breaks not at rest\n",
                events / kBreaks, mostEvents, mostEventsInAStep, solves / kBreaks, polynomials / kBreaks,
                seconds / kBreaks, notAtRest);
    std::printf("  per fixed step (%zu steps): p99 %.4f ms  max %.4f ms [%.3f ms]   (target: max <= 0.5 ms)\n",
                stepTimes.size(), Percentile(stepTimes, 0.99), *std::max_element(stepTimes.begin(), stepTimes.end()),
                wallStepMax);
    std::fflush(stdout);
}

}  // namespace

void ReportBreaks() {
    ReportBreaksAt(6.0f, 23);
    ReportBreaksAt(8.0f, 31);
}

}  // namespace BenchSolver
