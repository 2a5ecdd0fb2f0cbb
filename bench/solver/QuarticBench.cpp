/*
 * Times Ferrari's quartic solver on random polynomials from a fixed seed, so runs compare like
 * with like.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "physics/solver/MathUtil.h"

namespace {

using Billiard::MathUtil;

// Quartics shaped like the ball-pair polynomials: small positive t^4, mixed lower terms.
std::vector<std::array<double, 5>> MakeQuartics(std::size_t count) {
    std::mt19937_64 rng(20240501);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<std::array<double, 5>> polynomials(count);
    for (auto& p : polynomials) {
        // The t^4 term lies in [0, 1) and the t^2 term in [-20, 20).
        p = {0.5 + 0.5 * unit(rng), 4.0 * unit(rng), 20.0 * unit(rng), 10.0 * unit(rng), unit(rng)};
    }
    return polynomials;
}

void BM_Ferrari(benchmark::State& state) {
    const auto polynomials = MakeQuartics(4096);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index after 4095, so the count must stay a power of two.
        const auto& p = polynomials[i++ & 4095];
        benchmark::DoNotOptimize(MathUtil::Ferrari(p[0], p[1], p[2], p[3], p[4]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Ferrari);

}  // namespace


