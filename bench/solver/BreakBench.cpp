#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <random>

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

constexpr int kBreaks = 1000;

// The strong break with a small jitter of the cue ball's place, aim and speed.
std::vector<Scenarios::BreakJitter> Jitters() {
    std::mt19937_64 engine(23);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Scenarios::BreakJitter> jitters(kBreaks);
    for (auto& j : jitters) j = {0.002f * unit(engine), 0.3f * unit(engine), 6.0f + 0.1f * unit(engine)};
    return jitters;
}

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_BreakToRest(benchmark::State& state) {
    const auto jitters = Jitters();
    std::size_t i = 0;
    for (auto _ : state) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitters[i]);
        Scenarios::StepDriver driver(s);
        benchmark::DoNotOptimize(driver.RunToRest());
        if (++i == jitters.size()) i = 0;
    }
}
BENCHMARK(BM_BreakToRest)->Unit(benchmark::kMicrosecond);

}  // namespace

void ReportBreaks() {
    const auto jitters = Jitters();
    // First pass: whole breaks, timed as a whole.
    std::vector<double> breakTimes;
    double wallBreakMax = 0;
    double events = 0;
    double solves = 0;
    double polynomials = 0;
    double seconds = 0;
    int notAtRest = 0;
    for (const Scenarios::BreakJitter& jitter : jitters) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitter);
        Scenarios::StepDriver driver(s);
        const std::uint64_t solvesBefore = SolverStats::quarticSolves;
        const std::uint64_t polynomialsBefore = SolverStats::contactPolynomials;
        const Clock::time_point wallStart = Clock::now();
        const double start = ThreadMilliseconds();
        notAtRest += !driver.RunToRest();
        breakTimes.push_back(ThreadMilliseconds() - start);
        wallBreakMax = std::max(wallBreakMax, Milliseconds(Clock::now() - wallStart));
        events += static_cast<double>(driver.events());
        solves += static_cast<double>(SolverStats::quarticSolves - solvesBefore);
        polynomials += static_cast<double>(SolverStats::contactPolynomials - polynomialsBefore);
        seconds += driver.simulatedSeconds();
    }
    // Second pass: the same breaks, every fixed step timed on its own.
    std::vector<double> stepTimes;
    double wallStepMax = 0;
    for (const Scenarios::BreakJitter& jitter : jitters) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitter);
        Scenarios::StepDriver driver(s);
        while (!driver.AtRest() && driver.simulatedSeconds() < 120.0f) {
            const Clock::time_point wallStep = Clock::now();
            const double stepStart = ThreadMilliseconds();
            driver.Step();
            stepTimes.push_back(ThreadMilliseconds() - stepStart);
            wallStepMax = std::max(wallStepMax, Milliseconds(Clock::now() - wallStep));
        }
    }
    double total = 0;
    for (double t : breakTimes) total += t;
    std::printf("Break to rest (%d jittered strong breaks, fixed steps of 0.02 s; thread CPU time, wall clock max in "
                "brackets):\n",
                kBreaks);
    std::printf("  time per break mean %.3f ms  max %.3f ms [%.3f ms]   (targets: mean <= 1 ms, max <= 5 ms)\n",
                total / kBreaks, *std::max_element(breakTimes.begin(), breakTimes.end()), wallBreakMax);
    std::printf("  per break: %.1f events, %.0f quartic solves (root searches; %.0f contact polynomials built), "
                "%.2f simulated s; %d breaks not at rest\n",
                events / kBreaks, solves / kBreaks, polynomials / kBreaks, seconds / kBreaks, notAtRest);
    std::printf("  per fixed step (%zu steps): p99 %.4f ms  max %.4f ms [%.3f ms]   (targets: p99 <= 0.3 ms, "
                "max <= 2 ms)\n",
                stepTimes.size(), Percentile(stepTimes, 0.99), *std::max_element(stepTimes.begin(), stepTimes.end()),
                wallStepMax);
}

}  // namespace BenchSolver
