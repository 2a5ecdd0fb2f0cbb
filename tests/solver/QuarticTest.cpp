/*
 * Pins down the numeric behaviour of the complex type, the n-th root and the quartic solver.
 * Inputs have hand-known answers, and degenerate ones must give a fixed result, either zero or
 * NaN. Solver results are compared index by index, so a change that returns the same roots in
 * another order fails here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "physics/solver/Complex.h"
#include "physics/solver/MathUtil.h"

using Billiard::Complex;
using Billiard::MathUtil;

namespace {

struct QuarticCase {
    const char* name;
    double a, b, c, d, e;
    std::vector<Complex> expected;  // in the solver's order
    // Largest allowed error of each real and imaginary part, taken separately.
    double tolerance;
};

}  // namespace

TEST(Complex, SmithDivisionCoversBothBranchesAndZero) {
    const Complex a(3.0, -2.0);
    // The first divisor has the larger real part, the second the larger imaginary part, so each
    // takes a different branch of Smith's method. Multiplying back must restore 3 - 2i.
    for (const Complex& divisor : {Complex(4.0, 1.0), Complex(0.5, -7.0)}) {
        const Complex back = (a / divisor) * divisor;
        EXPECT_NEAR(back.re, a.re, 1e-14);
        EXPECT_NEAR(back.im, a.im, 1e-14);
    }
    const Complex byZero = a / Complex(0.0, 0.0);
    EXPECT_TRUE(std::isnan(byZero.re));
    EXPECT_TRUE(std::isnan(byZero.im));
    const Complex reciprocal = 2.0 / Complex(0.0, 2.0);
    EXPECT_DOUBLE_EQ(reciprocal.re, 0.0);
    EXPECT_DOUBLE_EQ(reciprocal.im, -1.0);
}

TEST(Complex, ModulusCutsOffBelowSmallestFloat) {
    EXPECT_DOUBLE_EQ(Complex(3.0, 4.0).modulus(), 5.0);
    // The squares, 1e-46 here and 1e-44 on the next line, lie on either side of the smallest
    // positive float, about 1.4e-45.
    EXPECT_EQ(Complex(1e-23, 0.0).modulus(), 0.0);
    EXPECT_GT(Complex(1e-22, 0.0).modulus(), 0.0);
    EXPECT_TRUE(std::isnan(Complex(std::nan(""), 1.0).modulus()));
}

TEST(Complex, TextFormShowsTheSignOfTheImaginaryPart) {
    EXPECT_EQ(Complex(1.0, 2.0).ToString(), "(1 + 2i)");
    EXPECT_EQ(Complex(1.5, -2.0).ToString(), "(1.5 - 2i)");
    // Negative zero is not less than zero, so the minus has to come from the sign bit.
    EXPECT_EQ(Complex(-1.0, -0.0).ToString(), "(-1 - 0i)");
    EXPECT_EQ(Complex(0.0, 0.0).ToString(), "(0 + 0i)");
}

TEST(MathUtilSqrtn, ReturnsZeroForZeroTinyOrNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN in either part gives zero here, whereas modulus passes it on.
    for (const Complex& x : {Complex(0.0, 0.0), Complex(1e-23, -1e-23), Complex(nan, 1.0),
                             Complex(1.0, nan)}) {
        const Complex root = MathUtil::sqrtn(x, 2.0);
        EXPECT_EQ(root.re, 0.0);
        EXPECT_EQ(root.im, 0.0);
    }
}

TEST(MathUtilSqrtn, GivesThePrincipalRoot) {
    const Complex square = MathUtil::sqrtn(Complex(-4.0, 0.0), 2.0);
    EXPECT_NEAR(square.re, 0.0, 1e-15);
    EXPECT_NEAR(square.im, 2.0, 1e-15);
    // The angle pi is divided by 3, giving 2(cos 60° + i sin 60°) = 1 + 1.732i, not the real root
    // -2.
    const Complex cube = MathUtil::sqrtn(Complex(-8.0, 0.0), 3.0);
    EXPECT_NEAR(cube.re, 1.0, 1e-15);
    EXPECT_NEAR(cube.im, std::sqrt(3.0), 1e-15);
}

TEST(MathUtilFerrari, RootsComeInTheSolversOrder) {
    // A rounding error near 1e-16 can move a double root by about its square root, 1e-8, hence the
    // looser last tolerance.
    const std::vector<QuarticCase> cases = {
        {"roots 1 to 4", 1, -10, 35, -50, 24, {{2.0}, {1.0}, {4.0}, {3.0}}, 1e-12},
        {"t^4 - 1", 1, 0, 0, 0, -1, {{0.0, -1.0}, {-1.0}, {1.0}, {0.0, 1.0}}, 1e-12},
        {"(t - 1)^4", 1, -4, 6, -4, 1, {{1.0}, {1.0}, {1.0}, {1.0}}, 1e-12},
        {"(t - 1)^2 (t - 2)^2", 1, -6, 13, -12, 4, {{1.0}, {1.0}, {2.0}, {2.0}}, 1e-7},
    };
    for (const QuarticCase& q : cases) {
        SCOPED_TRACE(q.name);
        const auto roots = MathUtil::Ferrari(q.a, q.b, q.c, q.d, q.e);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(roots[i].re, q.expected[i].re, q.tolerance) << "root " << i;
            EXPECT_NEAR(roots[i].im, q.expected[i].im, q.tolerance) << "root " << i;
        }
    }
}

TEST(MathUtilFerrari, SimpleRealRootsCarryOnlyRoundingImaginaryParts) {
    struct Case {
        std::array<double, 5> coefficients;
        double imaginaryBound;
    };
    for (const Case& q : {Case{{1, -10, 35, -50, 24}, 1e-16}, Case{{1, 0, 0, 0, -1}, 2e-16}}) {
        const auto& [a, b, c, d, e] = q.coefficients;
        for (const Complex& root : MathUtil::Ferrari(a, b, c, d, e)) {
            // Skips -i and i of t^4 - 1, whose imaginary parts are truly ±1.
            if (std::fabs(root.re) > 0.5) {
                EXPECT_LT(std::fabs(root.im), q.imaginaryBound) << root.ToString();
            }
        }
    }
}

// The remaining coefficients form a valid cubic, yet the solver does not fall back to solving it.
TEST(MathUtilFerrari, ZeroLeadingCoefficientGivesOnlyNaN) {
    for (const Complex& root : MathUtil::Ferrari(0.0, 1.0, -3.0, 2.0, 5.0)) {
        EXPECT_TRUE(std::isnan(root.re));
        EXPECT_TRUE(std::isnan(root.im));
    }
}

TEST(MathUtilFerrari, ScalingTheCoefficientsKeepsTheRoots) {
    const auto reference = MathUtil::Ferrari(1.0, -10.0, 35.0, -50.0, 24.0);
    // The negative factor flips every coefficient's sign; even then each root must keep its index.
    for (double k : {-3.5, 1e-6, 4096.0, 7e8}) {
        const auto scaled = MathUtil::Ferrari(k, -10.0 * k, 35.0 * k, -50.0 * k, 24.0 * k);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(scaled[i].re, reference[i].re, 1e-12) << "factor " << k;
            EXPECT_NEAR(scaled[i].im, reference[i].im, 1e-12) << "factor " << k;
        }
    }
}
