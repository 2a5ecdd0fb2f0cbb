/*
 * Checks the random source's ranges, coverage and repeatability. The generator is one shared
 * static stream, so each test seeds it first and its draws come out the same on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace {

TEST(Random, IntRangeExcludesUpperBound) {
    Random::InitState(7);
    // lo and hi are the inclusive results expected. Equal bounds return that value, so {4, 4}
    // gives 4, while {3, 0} gives 1 to 3.
    struct Case { int a, b, lo, hi; } cases[] = {
        {0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 6, 5, 5}, {4, 4, 4, 4}, {3, 0, 1, 3},  // reversed: (b, a]
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
            ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
            seen.insert(v);
        }
        // With at most four possible values, 2000 draws should meet each; {-2, 2} must yield 4
        // distinct ones.
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << "every value reachable " << c.a << ".." << c.b;
    }
    // The span is 2^32 - 1, too large for an int.
    const int wide = Random::Range(INT_MIN, INT_MAX);  // no overflow in the span
    EXPECT_LT(wide, INT_MAX);
}

TEST(Random, FloatRangeStaysInsideClosedBounds) {
    Random::InitState(11);
    // Start at the opposite ends so the draws pull them apart.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SeedMakesDrawsRepeatable) {
    auto draw = [](int seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000) + Random::value());
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));

    Random::InitState(5);
    // Taken before the draw, so restoring it must replay that same draw.
    const Random::State saved = Random::state();
    const int first = Random::Range(0, 1 << 30);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

}  // namespace
