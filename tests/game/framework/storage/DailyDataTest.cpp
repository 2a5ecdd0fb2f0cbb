/*
 * Checks that a value stored for a day reads back only while the local day of year matches, and
 * that this survives a trip through JSON. The tests pin the global clock, store, move the clock
 * and read again, and the fixture lifts the override after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "framework/storage/DailyData.h"

namespace {

// Pins DateTime::Now() to a local time.
void SetLocalNow(DateTime local) {
    // The clock is set near the wanted moment before the offset is asked for, so an offset that
    // changes with the date is taken for that date. Subtracting it turns local into UTC: at +3600
    // s, 10:00 local is pinned as 09:00 UTC.
    DateTime::SetUtcNowOverride(local.Ticks);
    const int64_t offset = DateTime::LocalOffsetSeconds();
    DateTime::SetUtcNowOverride(local.Ticks - offset * DateTime::TicksPerSecond);
}

class DailyDataTest : public ::testing::Test {
protected:
    void TearDown() override { DateTime::SetUtcNowOverride(std::nullopt); }
};

TEST_F(DailyDataTest, HoldsForTheDayOfYearItWasStoredOn) {
    struct Case {
        const char* name;
        DateTime set;
        DateTime read;
        bool stored;
    };
    const DateTime evening = DateTime::FromDate(2023, 3, 14, 23, 59);
    // The year takes no part in the match: 14 March is day 73 in 2022 and 2023, but day 74 in
    // 2024.
    const Case cases[] = {
        {"a little later the same day", evening, DateTime::FromDate(2023, 3, 14, 23, 59, 59), true},
        {"two minutes later, after midnight", evening, DateTime::FromDate(2023, 3, 15, 0, 1), false},
        {"the morning before", evening, DateTime::FromDate(2023, 3, 14, 0, 0), true},
        {"365 days later, no 29 February between", DateTime::FromDate(2022, 3, 14, 9), evening, true},
        {"the same date after a 29 February", evening, DateTime::FromDate(2024, 3, 14, 12), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocalNow(c.set);
        DailyData<std::string> offer("none");
        offer.SetData("cue_3");
        SetLocalNow(c.read);
        EXPECT_EQ(offer.data(), c.stored ? "cue_3" : "none");
    }
}

TEST_F(DailyDataTest, RoundTripsThroughJson) {
    SetLocalNow(DateTime::FromDate(2023, 7, 1, 10));
    DailyData<int> count(0);
    count.SetData(4);
    const DailyData<int> back = nlohmann::json(count).get<DailyData<int>>();
    EXPECT_EQ(back.date, count.date);
    EXPECT_EQ(back.data(), 4);
    // The decoded copy expires too: a day later it gives 0, not 4.
    SetLocalNow(DateTime::FromDate(2023, 7, 2, 10));
    EXPECT_EQ(back.data(), 0);
}

}  // namespace
