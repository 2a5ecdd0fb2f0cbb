#include <benchmark/benchmark.h>

#include <cstdio>

#include "Report.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSolver::ReportContactAccuracy();
    BenchSolver::ReportPairSkip();
    BenchSolver::ReportCushionEnergy();
    BenchSolver::ReportBreaks();
    BenchSolver::ReportRobustness();
    std::fflush(stdout);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
