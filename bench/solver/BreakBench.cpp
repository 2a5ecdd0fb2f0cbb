#include <benchmark/benchmark.h>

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
    std::vector<double> breakTimes;
    std::vector<double> stepTimes;
    double events = 0;
    double solves = 0;
    double seconds = 0;
    int notAtRest = 0;
    for (const Scenarios::BreakJitter& jitter : Jitters()) {
        Scenarios::Scenario s = Scenarios::RackBreak(jitter);
        Scenarios::StepDriver driver(s);
        const std::uint64_t solvesBefore = SolverStats::quarticSolves;
        const Clock::time_point start = Clock::now();
        for (int step = 0; step < 6000 && !driver.AtRest(); ++step) {
            const Clock::time_point stepStart = Clock::now();
            driver.Step();
            stepTimes.push_back(Milliseconds(Clock::now() - stepStart));
        }
        breakTimes.push_back(Milliseconds(Clock::now() - start));
        notAtRest += !driver.AtRest();
        events += static_cast<double>(driver.events());
        solves += static_cast<double>(SolverStats::quarticSolves - solvesBefore);
        seconds += driver.simulatedSeconds();
    }
    double total = 0;
    for (double t : breakTimes) total += t;
    std::printf("Break to rest (%d jittered strong breaks, fixed steps of 0.02 s):\n", kBreaks);
    std::printf("  time per break mean %.3f ms  max %.3f ms   (targets: mean <= 1 ms, max <= 5 ms)\n",
                total / kBreaks, *std::max_element(breakTimes.begin(), breakTimes.end()));
    std::printf("  per break: %.1f events, %.0f quartic solves, %.2f simulated s; %d breaks not at rest\n",
                events / kBreaks, solves / kBreaks, seconds / kBreaks, notAtRest);
    std::printf("  per fixed step (%zu steps): p99 %.4f ms  max %.4f ms   (targets: p99 <= 0.3 ms, max <= 2 ms)\n",
                stepTimes.size(), Percentile(stepTimes, 0.99),
                *std::max_element(stepTimes.begin(), stepTimes.end()));
}

}  // namespace BenchSolver
