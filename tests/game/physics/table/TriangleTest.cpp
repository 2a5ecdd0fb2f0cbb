/*
 * Checks Billiard::Triangle in three ways: which points count as inside, what area comes out for
 * tilted and for flat corners, and whether random points spread evenly. The last test leans on the
 * first, because it sorts its draws with ContainPoint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/Random.h"
#include "physics/table/Triangle.h"
#include "tests/game/physics/table/Shapes.h"

using Billiard::Triangle;
using shapes::P;

TEST(Triangle, ContainsOnlyStrictlyInsidePointsWhicheverWayItTurns) {
    const Triangle ccw(P(0, 0), P(4, 0), P(0, 4));
    const Triangle cw(P(0, 0), P(0, 4), P(4, 0));
    struct Case {
        const char* name;
        Vector3 p;
        bool inside;
    } cases[] = {
        {"inside", P(1, 1), true},        {"raised_inside", {1, 5, 1}, true},
        {"outside", P(3, 3), false},      {"on_edge", P(2, 0), false},
        {"on_hypotenuse", P(2, 2), false}, {"on_corner", P(4, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ccw.ContainPoint(c.p), c.inside) << c.name;
        EXPECT_EQ(cw.ContainPoint(c.p), c.inside) << c.name;
    }
}

TEST(Triangle, AreaIsHalfTheCrossProductAndZeroForSlivers) {
    const Triangle tilted({0, 0, 0}, {3, 1, 0}, {0, 2, 4});
    // With the first corner at the origin the other two corners are the edge vectors. Their cross
    // product has components of size 4, 12 and 6 and length 14, so the expected area is 7.
    const float expected = 0.5f * Vector3::Cross(Vector3(3, 1, 0), Vector3(0, 2, 4)).magnitude();
    EXPECT_NEAR(tilted.GetArea(), expected, 1e-4f);
    // Collinear corners whose rounded Heron product comes out below zero.
    const Triangle sliver(P(0, 0), P(0.6576f, 1.9728f), P(1.87552f, 5.62656f));
    // The square root of a product below zero would be NaN.
    EXPECT_FALSE(std::isnan(sliver.GetArea()));
    EXPECT_NEAR(sliver.GetArea(), 0.0f, 1e-5f);
}

TEST(Triangle, RandomPointsAreUniform) {
    // The midpoints cut the triangle into four equal parts; each should get a quarter.
    const Vector3 a = P(0, 0), b = P(5, 1), c = P(1, 3);
    const Vector3 ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
    const Triangle parts[4] = {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}};
    const Triangle whole(a, b, c);
    // A fixed seed gives the same draws, and so the same chi2, on each run.
    Random::InitState(1234);
    const int draws = 20000;
    int counts[4] = {};
    for (int i = 0; i < draws; ++i) {
        const Vector3 p = whole.GetRandomInsidePos();
        for (int k = 0; k < 4; ++k) {
            // A draw exactly on a shared edge is inside no part and goes uncounted.
            if (parts[k].ContainPoint(p)) ++counts[k];
        }
    }
    double chi2 = 0.0;
    // Each part expects 5000 draws; a count of 5100 adds 100 * 100 / 5000 = 2.
    for (int k : counts) chi2 += std::pow(k - draws / 4.0, 2) / (draws / 4.0);
    EXPECT_LT(chi2, 16.27);  // 3 degrees of freedom, p = 0.001
}
