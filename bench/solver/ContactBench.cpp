/*
 * Measures how fast and how accurately the solver finds the first contact time of two balls, or of
 * a ball and a pocket. The benchmarks walk round lists of generated cases built before their timed
 * loops, one solve per iteration. The accuracy report instead runs whole families once, comparing
 * the solver and a Ferrari-based method with a quad-precision reference and printing a tally for
 * both. The game-scale pairs are generated once and shared by the timings and the report.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "ContactCases.h"
#include "QuadReference.h"
#include "Report.h"
#include "physics/solver/MathUtil.h"
#include "physics/solver/scenarios/FerrariContact.h"

namespace BenchSolver {

namespace {

using Billiard::PoolPhysics;

constexpr std::size_t kGameScalePairs = 1000000;
constexpr std::size_t kFamilyPairs = 20000;
constexpr std::size_t kPocketCases = 200000;
// A first-contact time further off than this is counted as wrong, not merely inexact.
constexpr double kWrongTime = 1e-6;

// Tally of one method over one family. A non-finite time stands for "no contact", in the reference
// as in the answer.
struct Accuracy {
    std::size_t cases = 0;
    std::size_t contacts = 0;  // by the reference
    std::size_t missed = 0;
    std::size_t invented = 0;
    std::size_t wrong = 0;
    // Filled only where both sides found a contact, so missed and invented contacts don't show in
    // the printed p99 and max.
    std::vector<double> errors;

    // With a reference of 0.5 and an answer of 0.500002 the error is 2e-6, above kWrongTime: it is
    // stored and also counted as wrong. An infinite reference with an answer of 0.3 counts as
    // invented and stores no error.
    void Add(double reference, double answer) {
        ++cases;
        const bool hasReference = std::isfinite(reference);
        const bool hasAnswer = std::isfinite(answer);
        contacts += hasReference;
        if (hasReference && !hasAnswer) ++missed;
        if (!hasReference && hasAnswer) ++invented;
        if (hasReference && hasAnswer) {
            const double error = std::fabs(answer - reference);
            errors.push_back(error);
            if (error > kWrongTime) ++wrong;
        }
    }

    void Print(const char* family, const char* method) const {
        // On an empty list max_element returns end(), which must not be dereferenced, hence the
        // 0.0 for a family without common contacts.
        std::printf("  %-34s %-20s cases %8zu  contacts %7zu  missed %5zu  invented %5zu  wrong %5zu  "
                    "error p99 %.2e s  max %.2e s\n",
                    family, method, cases, contacts, missed, invented, wrong, Percentile(errors, 0.99),
                    errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end()));
    }
};

// Case must offer Polynomial(), Solve() and until. The reference and Ferrari get the same
// polynomial and end time, while Solve() starts from the case itself.
template <typename Case>
void CompareFamily(const char* family, const std::vector<Case>& cases) {
    Accuracy mended;
    Accuracy ferrari;
    for (const Case& c : cases) {
        const auto p = c.Polynomial();
        const double reference = QuadEarliestEntry(p, static_cast<double>(PoolPhysics::tol), c.until);
        mended.Add(reference, c.Solve());
        ferrari.Add(reference, Billiard::Scenarios::FerrariFilteredTime(p, c.until));
    }
    mended.Print(family, "mended solver");
    ferrari.Print(family, "Ferrari + filter");
}

const std::vector<PairCase>& GameScale() {
    // Built on the first call and kept until exit, so the returned reference stays valid. Callers
    // fetch it before their timed loop to keep the generation out of the measurement.
    static const std::vector<PairCase> cases = GameScalePairs(kGameScalePairs, 7);
    return cases;
}

void BM_BallBallCollisionTime_GameScale(benchmark::State& state) {
    const auto& cases = GameScale();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cases[i].Solve());
        if (++i == cases.size()) i = 0;
    }
}
BENCHMARK(BM_BallBallCollisionTime_GameScale);

void BM_BallBallCollisionTime_SameDirection(benchmark::State& state) {
    // Static because the library may call a benchmark function several times while it settles the
    // iteration count.
    static const std::vector<PairCase> cases = SameDirectionPairs(kFamilyPairs, 11, false);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cases[i].Solve());
        if (++i == cases.size()) i = 0;
    }
}
BENCHMARK(BM_BallBallCollisionTime_SameDirection);

void BM_BallPocketCollisionTime(benchmark::State& state) {
    static const std::vector<PocketCase> cases = GameScalePocketCases(kPocketCases, 17);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cases[i].Solve());
        if (++i == cases.size()) i = 0;
    }
}
BENCHMARK(BM_BallPocketCollisionTime);

void BM_Ferrari_GameScalePolynomials(benchmark::State& state) {
    static const std::vector<PoolPhysics::Coefficients> polynomials = [] {
        std::vector<PoolPhysics::Coefficients> p;
        // Takes the first 100,000 of the game-scale pairs, so kGameScalePairs must not drop below
        // that. Building the polynomials here leaves only the root finding in the timed loop.
        for (std::size_t i = 0; i < 100000; ++i) p.push_back(GameScale()[i].Polynomial());
        return p;
    }();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& p = polynomials[i];
        benchmark::DoNotOptimize(Billiard::MathUtil::Ferrari(p[0], p[1], p[2], p[3], p[4]));
        if (++i == polynomials.size()) i = 0;
    }
}
BENCHMARK(BM_Ferrari_GameScalePolynomials);

}  // namespace

void ReportContactAccuracy() {
    std::printf("Contact times against a quad-precision reference (first contact on (tol, T]):\n");
    CompareFamily("game-scale pairs", GameScale());
    CompareFamily("same direction, along an axis", SameDirectionPairs(kFamilyPairs, 13, true));
    // Same count, seed and flag as the same-direction benchmark; the pocket family below likewise
    // repeats its benchmark's arguments.
    CompareFamily("same direction, generic", SameDirectionPairs(kFamilyPairs, 11, false));
    CompareFamily("directions 1e-7 rad apart", NearSameDirectionPairs(kFamilyPairs, 19));
    CompareFamily("ball-pocket, game scale", GameScalePocketCases(kPocketCases, 17));
}

}  // namespace BenchSolver
