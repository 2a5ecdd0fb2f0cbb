#pragma once

#include <array>

namespace BenchSolver {

// The first entry into contact of a contact polynomial on (lo, hi], worked out in quad
// precision: all roots at once by Aberth-Ehrlich iteration (a per-root Newton can merge two
// close roots), then the earliest real root where the polynomial falls through zero.
// The polynomial must be positive at lo. Returns +infinity when there is no entry.
double QuadEarliestEntry(const std::array<double, 5>& coefficients, double lo, double hi);

}  // namespace BenchSolver
