/*
 * Checks the arithmetic behind the graded sounds with plain numbers and no engine: speed to list
 * index, speed to cushion volume, and comma-separated text to names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/audio/GradedSound.h"

// With limit 4 and four clips, speeds 3, 2 and 1 give 1, 2 and 3, and 0 stays at 3. A count of 0
// still yields 0, so the result does not prove that an entry exists.
TEST(GradedSound, IndexFollowsSpeedFromHardToSoft) {
    const float nan = std::nanf("");
    struct Case {
        float speed, max;
        int count, index;
    } cases[] = {
        {4, 4, 4, 0}, {9, 4, 4, 0}, {3, 4, 4, 1}, {2, 4, 4, 2}, {1, 4, 4, 3}, {0, 4, 4, 3},
        {0.5f, 4, 1, 0}, {3.9f, 4, 1, 0},   // one clip: always that clip
        {2, 0, 4, 0}, {0, 0, 4, 0},         // no limit configured
        {nan, 4, 4, 0}, {-1, 4, 4, 3},      // bad speeds stay inside the list
        {1, 4, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GradedSoundIndex(c.speed, c.max, c.count), c.index)
            << "speed " << c.speed << " max " << c.max << " count " << c.count;
}

// 1.5 of 3 gives 0.5. With a limit of 0, a moving ball is at full volume and a resting one silent;
// NaN is silent too.
TEST(GradedSound, EdgeVolumeRisesToOne) {
    struct Case {
        float speed, max, volume;
    } cases[] = {{1.5f, 3, 0.5f}, {6, 3, 1}, {3, 3, 1}, {0, 3, 0}, {2, 0, 1}, {0, 0, 0}, {std::nanf(""), 3, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EdgeSoundVolume(c.speed, c.max), c.volume) << "speed " << c.speed << " max " << c.max;
}

TEST(GradedSound, SplitKeepsEmptyEntries) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitSoundList("a,b,c"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitSoundList("solo"), (V{"solo"}));
    EXPECT_EQ(SplitSoundList(""), (V{""}));
    // The gap keeps its place, so "b" stays at index 2.
    EXPECT_EQ(SplitSoundList("a,,b"), (V{"a", "", "b"}));
}
