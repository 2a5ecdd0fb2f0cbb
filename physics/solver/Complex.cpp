/*
 * Implements the complex operations where rounding, overflow or NaN needs care; the plain
 * arithmetic stays inline in the header.
 */
#include "physics/solver/Complex.h"

#include <cmath>

#include "physics/solver/SolverText.h"

namespace Billiard {

const Complex Complex::I{0.0, 1.0};

namespace {

// Smallest positive single-precision value, widened: the cut-off below which a modulus is 0.
constexpr double kModulusCutoff = 1.401298464324817e-45;

}  // namespace

double Complex::modulus() const {
    const double squared = re * re + im * im;
    // A NaN would fail the comparison below and come out as 0, hiding a failed calculation from
    // the caller.
    if (std::isnan(squared)) return squared;
    return squared > kModulusCutoff ? std::sqrt(squared) : 0.0;
}

double Complex::arg() const { return std::atan2(im, re); }

Complex Complex::div(const Complex& o) const {
    const double c = o.re;
    const double d = o.im;
    // Dividing by the larger part first keeps |r| at most 1 and avoids squaring c and d, which
    // could overflow. For 1 / (3 + 4i) the second branch gives r = 0.75, s = 6.25 and the result
    // 0.12 - 0.16i.
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double s = c + r * d;
        return {(re + r * im) / s, (im - r * re) / s};
    }
    const double r = c / d;
    const double s = d + r * c;
    return {(r * re + im) / s, (r * im - re) / s};
}

std::string Complex::ToString() const {
    // The sign bit is tested because -0.0 < 0.0 is false; a negative zero still prints with a
    // minus.
    const bool negative = im < 0.0 || (im == 0.0 && std::signbit(im));
    std::string text = "(";
    text += SolverText::Double(re);
    text += negative ? " - " : " + ";
    text += SolverText::Double(negative ? -im : im);
    text += "i)";
    return text;
}

}  // namespace Billiard
