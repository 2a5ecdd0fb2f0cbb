/*
 * Prints the wanted reports first, then runs the registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Report.h"

namespace {

// BILLIARDS_REPORTS picks the printed reports by name (comma-separated); all of them by default.
bool Wanted(const char* name) {
    const char* list = std::getenv("BILLIARDS_REPORTS");
    // Commas around both strings make only whole names match: "skip" is found in "contacts,skip"
    // but not in "skips". A list that is set but empty picks none.
    return !list || ("," + std::string(list) + ",").find("," + std::string(name) + ",") != std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (Wanted("contacts")) BenchSolver::ReportContactAccuracy();
    if (Wanted("skip")) BenchSolver::ReportPairSkip();
    if (Wanted("cushion")) BenchSolver::ReportCushionEnergy();
    if (Wanted("breaks")) BenchSolver::ReportBreaks();
    if (Wanted("robustness")) BenchSolver::ReportRobustness();
    // Pushes the reports out before the timings start.
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
