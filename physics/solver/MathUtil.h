#pragma once

#include <array>

#include "physics/solver/Complex.h"

namespace Billiard {

// Quartic roots and the flat geometry of the table (X-Z plane, Y ignored unless stated).
class MathUtil {
public:
    // Principal n-th root by modulus and argument; (0, 0) for a modulus of 0 or NaN.
    static Complex sqrtn(const Complex& x, double n);

    // Ferrari's method in complex arithmetic: the four roots of a t^4 + b t^3 + c t^2 + d t + e,
    // real or not, in a fixed order. A leading coefficient of 0 gives four NaN roots.
    static std::array<Complex, 4> Ferrari(double a, double b, double c, double d, double e);
    static std::array<Complex, 4> Ferrari(Complex a, Complex b, Complex c, Complex d, Complex e);

    // Developer check: logs the roots of t^4 + 2t^3 + 3t^2 + 4t + 5.
    static void Test();
};

}  // namespace Billiard
