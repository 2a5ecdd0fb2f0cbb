/*
 * Finds the four complex roots of a quartic in closed form: a root of a helper cubic splits the
 * quartic into two quadratics, whose roots are returned. sqrtn takes the square and cube roots on
 * the way, and Test logs one sample.
 */
#include "physics/solver/MathUtil.h"

#include <cmath>

#include "physics/solver/SolverLog.h"

namespace Billiard {

namespace {

double SquaredModulus(const Complex& z) { return z.im * z.im + z.re * z.re; }

}  // namespace

Complex MathUtil::sqrtn(const Complex& x, double n) {
    const double rho = x.modulus();
    if (!(rho > 0.0)) return {};
    const double inverse = 1.0 / n;
    const double root = std::pow(rho, inverse);
    const double theta = x.arg() * inverse;
    return {root * std::cos(theta), root * std::sin(theta)};
}

std::array<Complex, 4> MathUtil::Ferrari(double a, double b, double c, double d, double e) {
    return Ferrari(Complex(a), Complex(b), Complex(c), Complex(d), Complex(e));
}

std::array<Complex, 4> MathUtil::Ferrari(Complex a, Complex b, Complex c, Complex d, Complex e) {
    const Complex f = 1.0 / a;
    b = b * f;
    c = c * f;
    d = d * f;
    e = e * f;

    const Complex P = (c * c + 12.0 * e - 3.0 * b * d) / 9.0;
    const Complex Q =
        (27.0 * d * d + 2.0 * c * c * c + 27.0 * b * b * e - 72.0 * c * e - 9.0 * b * c * d) / 54.0;
    const Complex D = sqrtn(Q * Q - P * P * P, 2.0);

    const Complex plus = Q + D;
    const Complex minus = Q - D;
    // Taking the larger avoids cancellation between Q and D; u is then 0 only when both vanish,
    // and the cubic has the triple root c / 3.
    Complex u = sqrtn(SquaredModulus(minus) > SquaredModulus(plus) ? minus : plus, 3.0);

    Complex y;
    if (SquaredModulus(u) > 0.0) {
        const Complex omega1(-0.5, 0.8660254037844386);
        const Complex omega2(-0.5, -0.8660254037844386);
        Complex v = P / u;
        double best = -1.0;
        for (int i = 0; i < 3; ++i) {
            const Complex candidate = u + v + c / 3.0;
            // Opposite rotations keep u * v equal to P, so each pass gives another root of the
            // cubic. The one with the largest m is kept, as m is a divisor below.
            u = u * omega1;
            v = v * omega2;
            const double k = SquaredModulus(b * b + 4.0 * (candidate - c));
            if (i == 0 || k > best) {
                best = k;
                y = candidate;
            }
        }
    } else {
        y = c / 3.0;
    }

    const Complex m = sqrtn(b * b + 4.0 * (y - c), 2.0);
    // For t^4 - 5t^2 + 4 the cubic gives y = 4, -4 and -5; 4 wins with m = 6, n = 0 and A = C = 2,
    // so the roots are -1, -2, 2, 1.
    if (SquaredModulus(m) > 0.0) {
        const Complex n = (b * y - 2.0 * d) / m;
        const Complex A = sqrtn((b + m) * (b + m) - 8.0 * (y + n), 2.0);
        const Complex C = sqrtn((b - m) * (b - m) - 8.0 * (y - n), 2.0);
        return {(-(b + m) + A) / 4.0, (-(b + m) - A) / 4.0, (-(b - m) + C) / 4.0,
                (-(b - m) - C) / 4.0};
    }
    // For example, (t - 1)^4 has b = -4, y = 2 and A = 0, which gives the root 1 four times.
    const Complex A = sqrtn(b * b - 8.0 * y, 2.0);
    const Complex x01 = (-b + A) / 4.0;
    const Complex x23 = (-b - A) / 4.0;
    return {x01, x01, x23, x23};
}

void MathUtil::Test() {
    for (const Complex& root : Ferrari(1.0, 2.0, 3.0, 4.0, 5.0)) SolverLog::Log(root.ToString());
}

}  // namespace Billiard
