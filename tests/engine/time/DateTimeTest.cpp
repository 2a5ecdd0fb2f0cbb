/*
 * Checks conversion between calendar fields and ticks, and reads the current time in UTC, in local
 * time and from an override. The override is static state, so the test that sets it also clears
 * it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/DateTime.h"

namespace {

// Ticks start at zero on 0001-01-01. The last case is 63844847999 seconds, one short of 738945
// whole days, so it covers both a leap day and the final second before midnight.
TEST(DateTime, TicksCountFromYearOne) {
    struct Case {
        int y, m, d, hh, mm, ss;
        int64_t ticks;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, DateTime::UnixEpochTicks},
        {2000, 3, 1, 12, 30, 15, 630875106150000000},
        {2024, 2, 29, 23, 59, 59, 638448479990000000},
    };
    for (const Case& c : cases) {
        const DateTime t = DateTime::FromDate(c.y, c.m, c.d, c.hh, c.mm, c.ss);
        EXPECT_EQ(t.Ticks, c.ticks) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.hh);
        EXPECT_EQ(t.Minute(), c.mm);
        EXPECT_EQ(t.Second(), c.ss);
    }
    EXPECT_EQ(DateTime::FromDate(2024, 2, 29, 23).AddDays(1).Month(), 3);
    EXPECT_EQ(DateTime::FromDate(2024, 2, 29, 23).Date(), DateTime::FromDate(2024, 2, 29));
}

TEST(DateTime, NowInLocalAndUniversalTime) {
    const auto unixNow = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const DateTime utc = DateTime::UtcNow();
    // Two seconds of slack cover the whole-second rounding of unixNow and the time between the two
    // clock reads.
    EXPECT_NEAR(static_cast<double>(utc.Ticks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond,
                static_cast<double>(unixNow), 2.0);
    const DateTime local = DateTime::Now();
    EXPECT_NEAR(local.TotalSecondsSince(DateTime::UtcNow()), static_cast<double>(DateTime::LocalOffsetSeconds()), 2.0);

    DateTime::SetUtcNowOverride(DateTime::FromDate(2030, 6, 1).Ticks);
    EXPECT_EQ(DateTime::UtcNow(), DateTime::FromDate(2030, 6, 1));
    // An empty value returns to the real clock; without it, later tests would stay in 2030.
    DateTime::SetUtcNowOverride(std::nullopt);
    EXPECT_LT(DateTime::UtcNow(), DateTime::FromDate(2030, 6, 1));
}

}  // namespace
