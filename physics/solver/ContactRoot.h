#pragma once

#include <array>
#include <cstdint>

namespace Billiard {

// Counts for the benchmarks: contact polynomials asked about, and those that needed a real root
// search because the cheap bound did not rule them out.
struct SolverStats {
    static inline std::uint64_t contactPolynomials = 0;
    static inline std::uint64_t quarticSolves = 0;
    // When set, the ball-ball search also times every pair the pair skip drops and counts those
    // that do meet in their present phases (a skip may only save work). Off in play.
    static inline bool auditSkips = false;
    static inline std::uint64_t skippedContacts = 0;
};

// The earliest moment in (lo, hi] at which a contact polynomial p (coefficients of t^4 .. 1)
// says "in contact and closing": p turns from positive to non-positive (the first entry), or,
// while p is already non-positive (an overlap left by rounding), p falls faster than
// immediateSlope. For ball pairs immediateSlope is a small negative rate, so a pair that just
// touched and is separating is not hit again, and a pair closing slower than the rounding of
// the response leaves is not bounced back and forth at zero time. Returns +infinity when there
// is no such moment.
//
// Sign changes are bracketed between the critical points of p (the real roots of p', found the
// same way from p'') and refined by Newton steps with bisection fallback, so vanishing leading
// coefficients need no special case and no real root is lost to a spurious imaginary part.
double EarliestEntryTime(const std::array<double, 5>& p, double lo, double hi, double immediateSlope);

}  // namespace Billiard
