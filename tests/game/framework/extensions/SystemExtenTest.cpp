/*
 * Exercises the list, weight, time and number helpers of SystemExten. The cases that draw at
 * random seed Random first, then check ranges, counts and distinct values instead of a fixed
 * sequence. Several helpers change the list they are given, so later lines in a test depend on
 * what earlier calls left in it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "framework/extensions/SystemExten.h"

namespace {

TEST(SystemExten, GetRandomItemsPicksOrFillsAsAsked) {
    Random::InitState(7);
    std::vector<int> two{4, 9};
    auto repeated = SystemExten::GetRandomItems(two, 3, true);
    ASSERT_EQ(repeated.size(), 3u);
    EXPECT_EQ(repeated[0], 4);
    EXPECT_EQ(repeated[1], 9);
    EXPECT_TRUE(repeated[2] == 4 || repeated[2] == 9);
    EXPECT_EQ(SystemExten::GetRandomItems(two, 3, false).size(), 2u);

    std::vector<int> five{1, 2, 3, 4, 5};
    auto picked = SystemExten::GetRandomItems(five, 3, false);
    std::set<int> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(five.size(), 2u);  // picks leave the caller's list
    for (int p : picked) EXPECT_EQ(SystemExten::IndexOf(five, p), -1);

    std::vector<int> none;
    EXPECT_TRUE(SystemExten::GetRandomItems(none, 2, true).empty());
}

TEST(SystemExten, WeightedIndexFollowsWeightsAndNeverDrawsZeroWeight) {
    Random::InitState(11);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int k = SystemExten::GetRandmIndexForWeightArray({0, 1, 2});
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 2);
        ++counts[k];
    }
    EXPECT_EQ(counts[0], 0);
    // Weights 0, 1 and 2 add up to 3, so index 2 is due 2/3 of the 3000 draws, about 2000; the
    // tolerance allows 150 either way.
    EXPECT_NEAR(counts[2] / 3000.0, 2.0 / 3.0, 0.05);
    EXPECT_EQ(SystemExten::GetRandmIndexForWeightArray({}), -1);
    EXPECT_EQ(SystemExten::GetRandmIndexForWeightArray({0, 0}), -1);
    EXPECT_EQ(SystemExten::GetRandmIndexAsWeightArray(std::vector<float>{}), -1);
}

TEST(SystemExten, PermutationPicksDistinctAndFillsPastLength) {
    Random::InitState(3);
    std::vector<int> arr{10, 20, 30, 40};
    auto some = SystemExten::GetRandomArrayInArray(arr, 3);
    EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 3u);
    Debug::SetEchoToStderr(false);
    auto more = SystemExten::GetRandomArrayInArray(arr, 6);
    Debug::SetEchoToStderr(true);
    ASSERT_EQ(more.size(), 6u);
    // The first four places hold the whole list once, in some order; the other two have to repeat
    // values, as the list has four.
    EXPECT_EQ(std::set<int>(more.begin(), more.begin() + 4).size(), 4u);
}

TEST(SystemExten, ListAndNumberHelpers) {
    EXPECT_EQ(SystemExten::ToTimeFormat(125.7f), "02:05");
    EXPECT_EQ(SystemExten::ToTimeFormat(5.f), "00:05");
    EXPECT_EQ(SystemExten::ToTimeFormat(3600.f), "60:00");

    struct Reach {
        int v;
        int index;
    } reach[] = {{-1, 0}, {0, 1}, {5, 1}, {10, 2}, {99, 3}};
    // The result counts the thresholds reached: 5 has passed 0 but not 10, so 1; 10 itself counts,
    // so 2.
    for (const Reach& r : reach)
        EXPECT_EQ(SystemExten::GetReachedIndexAtMin2MaxArray({0, 10, 20}, r.v), r.index) << r.v;

    std::vector<int> t{3, 1, 2};
    EXPECT_EQ(SystemExten::GetAtSafe(t, 9), 2);
    EXPECT_EQ(SystemExten::GetAtSafe(std::vector<int>{}, 0), 0);
    // 2 is already there and the second 5 meets the first, so a single 5 is added.
    SystemExten::Merge(t, {2, 5, 5});
    EXPECT_EQ(t, (std::vector<int>{3, 1, 2, 5}));
    EXPECT_EQ(SystemExten::HandleRemoveEach<int>(t, [](const int& e) { return e % 2 == 1; }), 3);
    EXPECT_EQ(t, (std::vector<int>{2}));
    std::vector<int> s{4, 8, 1};
    for (bool useDic : {false, true}) {
        std::vector<int> copy = s;
        SystemExten::SortWith<int>(copy, SystemExten::sortDelegateI<int>([](const int& e) { return e; }), useDic);
        EXPECT_EQ(copy, (std::vector<int>{8, 4, 1}));
    }
    EXPECT_EQ(SystemExten::UnShift(s), 4);
    EXPECT_EQ(s.size(), 2u);
    // The input is in ticks of 100 nanoseconds, ten million to the second.
    EXPECT_DOUBLE_EQ(SystemExten::GetTotalTimeSec(20'000'000), 2.0);
    EXPECT_TRUE(SystemExten::IsZero(9e-6f));
    // The sign is ignored and the bound itself no longer counts as zero.
    EXPECT_FALSE(SystemExten::IsZero(-1e-5f));
}

}  // namespace
