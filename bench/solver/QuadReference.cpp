#include "QuadReference.h"

#include <cmath>
#include <limits>

#include "physics/solver/MathUtil.h"

namespace BenchSolver {

namespace {

using Quad = __float128;

struct QComplex {
    Quad re = 0;
    Quad im = 0;
};

QComplex operator+(QComplex a, QComplex b) { return {a.re + b.re, a.im + b.im}; }
QComplex operator-(QComplex a, QComplex b) { return {a.re - b.re, a.im - b.im}; }
QComplex operator*(QComplex a, QComplex b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
QComplex operator/(QComplex a, QComplex b) {
    const Quad d = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
Quad Abs(Quad x) { return x < 0 ? -x : x; }
Quad Norm1(QComplex z) { return Abs(z.re) + Abs(z.im); }

// Horner for the value and the derivative of sum c[i] z^(n-i).
void Evaluate(const Quad* c, int n, QComplex z, QComplex& value, QComplex& slope) {
    value = {c[0], 0};
    slope = {0, 0};
    for (int i = 1; i <= n; ++i) {
        slope = slope * z + value;
        value = value * z + QComplex{c[i], 0};
    }
}

Quad RealValue(const Quad* c, int n, Quad t) {
    Quad v = c[0];
    for (int i = 1; i <= n; ++i) v = v * t + c[i];
    return v;
}

Quad RealSlope(const Quad* c, int n, Quad t) {
    Quad v = 0;
    for (int i = 0; i < n; ++i) v = v * t + c[i] * static_cast<Quad>(n - i);
    return v;
}

}  // namespace

double QuadEarliestEntry(const std::array<double, 5>& coefficients, double lo, double hi) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    int lead = 0;
    while (lead < 4 && coefficients[lead] == 0.0) ++lead;
    const int n = 4 - lead;
    if (n == 0) return kInfinity;
    Quad c[5];
    for (int i = 0; i <= n; ++i) c[i] = coefficients[lead + i];

    // Exact lower bound on [0, hi]: c_i t^i >= min(0, c_i) hi^i. Positive means no root at all.
    if (std::isfinite(hi)) {
        Quad bound = c[n];
        Quad power = 1;
        for (int i = n - 1; i >= 0; --i) {
            power *= static_cast<Quad>(hi);
            if (c[i] < 0) bound += c[i] * power;
        }
        if (bound > 0) return kInfinity;
    }

    // Start from Ferrari's roots, nudged apart so that equal ones do not stall the iteration;
    // a circle at the geometric mean of the root sizes where they are not finite.
    const double meanSize = std::pow(std::fabs(coefficients[4] / coefficients[lead]) + 1e-300, 1.0 / n);
    std::array<Billiard::Complex, 4> start{};
    if (n == 4) start = Billiard::MathUtil::Ferrari(coefficients[0], coefficients[1], coefficients[2],
                                                    coefficients[3], coefficients[4]);
    QComplex z[4];
    for (int k = 0; k < n; ++k) {
        const double angle = 0.4 + 6.283185307179586 * k / n;
        const bool usable = n == 4 && std::isfinite(start[k].re) && std::isfinite(start[k].im);
        const double size = usable ? 1e-7 * (std::hypot(start[k].re, start[k].im) + 1e-3) : meanSize;
        const double re = (usable ? start[k].re : 0.0) + size * std::cos(angle);
        const double im = (usable ? start[k].im : 0.0) + size * std::sin(angle);
        z[k] = {static_cast<Quad>(re), static_cast<Quad>(im)};
    }
    const Quad tiny = static_cast<Quad>(1e-33);
    for (int iteration = 0; iteration < 500; ++iteration) {
        Quad largestStep = 0;
        for (int k = 0; k < n; ++k) {
            QComplex value, slope;
            Evaluate(c, n, z[k], value, slope);
            if (Norm1(value) == 0) continue;
            const QComplex w = value / slope;
            QComplex repulsion{0, 0};
            for (int j = 0; j < n; ++j) {
                if (j != k) repulsion = repulsion + QComplex{1, 0} / (z[k] - z[j]);
            }
            const QComplex step = w / (QComplex{1, 0} - w * repulsion);
            z[k] = z[k] - step;
            const Quad relative = Norm1(step) / (Norm1(z[k]) + tiny);
            if (relative > largestStep) largestStep = relative;
        }
        if (largestStep < static_cast<Quad>(1e-29)) break;
    }

    // Real roots inside (lo, hi] where the polynomial falls through zero, earliest first.
    Quad best = static_cast<Quad>(kInfinity);
    for (int k = 0; k < n; ++k) {
        const Quad t = z[k].re;
        if (Abs(z[k].im) > static_cast<Quad>(1e-24) * (Abs(t) + 1)) continue;
        if (!(t > static_cast<Quad>(lo) && t <= static_cast<Quad>(hi))) continue;
        if (RealSlope(c, n, t) >= 0) continue;
        if (t < best) best = t;
    }
    // A root inside the interval must come with the polynomial positive just before it.
    if (best != static_cast<Quad>(kInfinity) && RealValue(c, n, static_cast<Quad>(lo)) <= 0) return kInfinity;
    return static_cast<double>(best);
}

}  // namespace BenchSolver
