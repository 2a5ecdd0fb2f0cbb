#include "physics/solver/ContactRoot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Billiard {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A polynomial of degree <= 4 with c[0] the t^4 coefficient, evaluated with its derivative.
struct Poly {
    double c4, c3, c2, c1, c0;

    double Value(double t) const { return (((c4 * t + c3) * t + c2) * t + c1) * t + c0; }
    double Slope(double t) const { return ((4.0 * c4 * t + 3.0 * c3) * t + 2.0 * c2) * t + c1; }
    Poly Derivative() const { return {0.0, 4.0 * c4, 3.0 * c3, 2.0 * c2, c1}; }
};

bool Opposite(double a, double b) { return (a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0); }

// Root of p in [a, b] given p(a), p(b) of opposite signs: Newton from the secant point, with a
// bisection whenever a step would leave the bracket or stops shrinking fast enough.
double RefineRoot(const Poly& p, double a, double b, double pa, double pb) {
    double x = a - pa * (b - a) / (pb - pa);
    if (!(x > a && x < b)) x = 0.5 * (a + b);
    double previousStep = b - a;
    double step = previousStep;
    for (int i = 0; i < 100; ++i) {
        const double px = p.Value(x);
        if (px == 0.0) return x;
        if (Opposite(px, pa)) {
            b = x;
        } else {
            a = x;
            pa = px;
        }
        const double slope = p.Slope(x);
        double next = x - px / slope;
        if (!(next > a && next < b) || std::fabs(2.0 * (x - next)) > std::fabs(previousStep)) {
            next = 0.5 * (a + b);
            previousStep = step;
            step = b - a;
        } else {
            previousStep = step;
            step = next - x;
        }
        const double resolution = 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(next);
        if (std::fabs(next - x) <= resolution || b - a <= resolution) return next;
        x = next;
    }
    return x;
}

// Real roots of e2 t^2 + e1 t + e0 inside (lo, hi), ascending; the cancellation-free form also
// covers e2 = 0 (one linear root).
int QuadraticRoots(double e2, double e1, double e0, double lo, double hi, double* roots) {
    const double discriminant = e1 * e1 - 4.0 * e2 * e0;
    if (discriminant < 0.0) return 0;
    const double q = -0.5 * (e1 + std::copysign(std::sqrt(discriminant), e1));
    double candidates[2] = {q / e2, e0 / q};
    if (candidates[0] > candidates[1]) std::swap(candidates[0], candidates[1]);
    int count = 0;
    for (double t : candidates) {
        if (t > lo && t < hi && (count == 0 || t > roots[count - 1])) roots[count++] = t;
    }
    return count;
}

// Real roots of p inside (lo, hi), ascending, given the ascending critical points of p there.
int RootsBetween(const Poly& p, double lo, double hi, const double* critical, int criticalCount, double* roots) {
    int count = 0;
    double a = lo;
    double pa = p.Value(lo);
    for (int i = 0; i <= criticalCount; ++i) {
        const double b = i < criticalCount ? critical[i] : hi;
        const double pb = p.Value(b);
        if (Opposite(pa, pb)) {
            roots[count++] = RefineRoot(p, a, b, pa, pb);
        } else if (pb == 0.0 && b < hi) {
            roots[count++] = b;
        }
        a = b;
        pa = pb;
    }
    return count;
}

// Every real root lies within 1 + max |c_i / c_n| of 0 (Cauchy), n the true degree.
double RootBound(const Poly& p) {
    const double c[5] = {p.c4, p.c3, p.c2, p.c1, p.c0};
    int lead = 0;
    while (lead < 4 && c[lead] == 0.0) ++lead;
    if (lead == 4) return 0.0;
    double largest = 0.0;
    for (int i = lead + 1; i < 5; ++i) largest = std::max(largest, std::fabs(c[i] / c[lead]));
    return 1.0 + largest;
}

// First t in [a, b] at which p falls faster than `slope` (< 0), p' being monotonic between
// the given inflection points; +infinity when p never gets that steep there.
double FirstSteeperThan(const Poly& p, double a, double b, double slope, const double* inflections,
                        int inflectionCount) {
    Poly shifted = p.Derivative();
    shifted.c0 -= slope;
    double x = a;
    double sx = shifted.Value(a);
    if (sx <= 0.0) return a;
    for (int i = 0; i <= inflectionCount; ++i) {
        if (i < inflectionCount && !(inflections[i] > a && inflections[i] < b)) continue;
        const double y = i < inflectionCount ? inflections[i] : b;
        const double sy = shifted.Value(y);
        if (sy <= 0.0) return sy == 0.0 ? y : RefineRoot(shifted, x, y, sx, sy);
        x = y;
        sx = sy;
    }
    return kInfinity;
}

}  // namespace

double EarliestEntryTime(const std::array<double, 5>& coefficients, double lo, double hi, double immediateSlope) {
    const Poly p{coefficients[0], coefficients[1], coefficients[2], coefficients[3], coefficients[4]};
    ++SolverStats::contactPolynomials;
    if (!(hi > lo)) return kInfinity;

    const double atStart = p.Value(lo);
    if (std::isnan(atStart)) return kInfinity;
    if (atStart <= 0.0 && p.Slope(lo) < immediateSlope) return std::nextafter(lo, kInfinity);

    if (std::isinf(hi)) {
        hi = RootBound(p);
        if (!(hi > lo)) return kInfinity;
    } else if (atStart > 0.0) {
        // Cheap lower bound of p on [0, hi]: most pairs are far apart for the time that counts.
        const double h2 = hi * hi;
        const double bound = p.c0 + std::min(0.0, p.c1) * hi + std::min(0.0, p.c2) * h2 +
                             std::min(0.0, p.c3) * h2 * hi + std::min(0.0, p.c4) * h2 * h2;
        if (bound > 0.0) return kInfinity;
    }
    ++SolverStats::quarticSolves;

    // p is monotonic between consecutive roots of p', and p' between the roots of p''.
    const Poly slope = p.Derivative();
    double inflections[2];
    const int inflectionCount = QuadraticRoots(6.0 * p.c4, 3.0 * p.c3, p.c2, lo, hi, inflections);
    double critical[3];
    const int criticalCount = RootsBetween(slope, lo, hi, inflections, inflectionCount, critical);

    double a = lo;
    double pa = atStart;
    for (int i = 0; i <= criticalCount; ++i) {
        const double b = i < criticalCount ? critical[i] : hi;
        const double pb = p.Value(b);
        if (pa > 0.0) {
            if (pb <= 0.0) return pb == 0.0 ? b : RefineRoot(p, a, b, pa, pb);
        } else if (pb < pa) {
            // Still in contact and turning back toward each other: the contact counts once they
            // close fast enough to matter.
            const double t = FirstSteeperThan(p, a, b, immediateSlope, inflections, inflectionCount);
            if (t <= b) return std::max(t, std::nextafter(lo, kInfinity));
        }
        a = b;
        pa = pb;
    }
    return kInfinity;
}

}  // namespace Billiard
