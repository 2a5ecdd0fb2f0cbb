#pragma once

#include <algorithm>
#include <cstdio>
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

void ReportContactAccuracy();
void ReportPairSkip();
void ReportCushionEnergy();
void ReportBreaks();
void ReportRobustness();

}  // namespace BenchSolver
