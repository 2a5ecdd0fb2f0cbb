#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace BenchSolver {

// The figures that timing alone does not show are printed as plain lines before the timings.
inline double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    const std::size_t index =
        std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

// The soaks' seeds: BILLIARDS_SOAK_SEEDS (comma-separated), else three fixed ones.
inline std::vector<std::uint64_t> SoakSeeds() {
    std::vector<std::uint64_t> seeds;
    if (const char* env = std::getenv("BILLIARDS_SOAK_SEEDS")) {
        for (char* end = nullptr;; ++env) {
            const unsigned long long seed = std::strtoull(env, &end, 10);
            if (end == env) break;
            seeds.push_back(seed);
            env = end;
            if (*env != ',') break;
        }
    }
    if (seeds.empty()) seeds = {1001, 2002, 3003};
    return seeds;
}

void ReportContactAccuracy();
void ReportPairSkip();
void ReportCushionEnergy();
void ReportBreaks();
void ReportRobustness();

}  // namespace BenchSolver
