// The player records against real save files in a scratch data folder. A restart of the
// program is an engine reset: every manager and every record in memory goes, the files stay.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/SaveFile.h"
#include "engine/time/DateTime.h"
#include "engine/time/EngineLoop.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

using PlayerData = PlayerDataManager::PlayerData;
using PlayerDailyData = PlayerDataManager::PlayerDailyData;

// The helpers ask for the manager on every call instead of keeping it, because a restart in the
// middle of a test replaces it. A reference taken from data() or daily() must likewise not be used
// after Restart().
class PlayerRecord : public ::testing::Test {
protected:
    // Drops managers left by an earlier test. The scratch folder is already in place, since the
    // fixture's members are built before SetUp runs.
    void SetUp() override { EngineLoop::Reset(); }
    void TearDown() override {
        // The clock override is static and would otherwise stay set for the tests that follow.
        DateTime::SetUtcNowOverride(std::nullopt);
        EngineLoop::Reset();
    }

    static PlayerDataManager* manager() { return PlayerDataManager::Instance(); }
    static PlayerData& data() { return *manager()->PlayerDataAccess()->saveData(); }
    static PlayerDailyData& daily() { return *manager()->PlayerDailyDataAccess()->saveData(); }
    static void Restart() { EngineLoop::Reset(); }

    // The clock shows this local time.
    static void SetLocalNow(DateTime local) {
        // The clock is set twice because the local offset is read from the running clock: first
        // roughly to the wanted date, so that the offset fits that date, then exactly. With an
        // offset of two hours, 15:30 local ends up as 13:30 UTC.
        DateTime::SetUtcNowOverride(local.Ticks);
        const int64_t offset = DateTime::LocalOffsetSeconds() * DateTime::TicksPerSecond;
        DateTime::SetUtcNowOverride(local.Ticks - offset);
    }

    ScratchDataFolder folder;
    LogCapture log;
};

TEST_F(PlayerRecord, EveryFieldSurvivesARestart) {
    SetLocalNow(DateTime::FromDate(2024, 3, 9, 15, 30));
    // A reference into the live record: the assignments change memory only, until SaveToStorage
    // writes them.
    PlayerData& p = data();
    p.loginTick = 1;
    p.lastLoginTick = 2;
    p.bootTimes = 3;
    p.maxStrength = 4;
    p.playerLevel = 5;
    p.playerMaxLevelID = 6;
    p.playerLevelStars = {{"1", 3}, {"2", 4}};
    p.cueLevels = {{"cue1", 2}};
    p.boxKeyCount = 7;
    p.openBoxCount = 8;
    // False on purpose, as both switches default to true; a value equal to the default would seem
    // to survive even if it were never stored.
    p.musicOn = false;
    p.soundOn = false;
    p.rateUsClicked = true;
    p.lastRateUsDate = 9;
    p.dailyRateUsTimes = 10;
    p.secondDayRate = true;
    p.secondBootRate = true;
    p.usedCueIDs = std::vector<std::string>{"cue1", "cue3"};
    p.equipCue = "cue3";
    p.newCue = "cue4";
    p.setting = "s";
    // Too large for a double to hold exactly: at this size doubles lie 128 apart and the final 123
    // would become 128. A detour through floating point would therefore be noticed.
    p.offlineTime = 638'000'000'000'000'123;
    p.preLevelDifficulty = "A";
    p.preLevelScores = "[1,2]";
    p.weaponLotteryData = "w";
    p.isRate5 = true;
    p.rate4Time = "t";
    p.guide1Step = 11;
    p.guide2Step = 12;
    p.guide3Step = 13;
    p.playerFailCount = 14;
    p.playerSuccessCount = 15;
    p.getMoreGoldCount = 16;
    p.showExtentLinePropGuide = 17;
    p.showMoveStepPropGuide = 18;
    p.launchDay = 19;
    // A copy as JSON, because p no longer refers to a live record after the restart.
    const nlohmann::json before = p;
    // Guards the list above: a field added to the record changes this count, and the test fails
    // until the field is given a value here too.
    ASSERT_EQ(before.size(), 36u);
    manager()->PlayerDataAccess()->SaveToStorage();

    PlayerDailyData& d = daily();
    d.isShopBuyDiscount = true;
    d.shopDiscountItemID = "gold";
    d.shopDiscountItemCount = 2;
    d.shopStarPickBuyCount = 3;
    d.shopPropPickItemID = 4;
    d.isShopPropPickBought = true;
    d.shopCueFragBought = std::vector<std::string>{"frag_cue2"};
    // The second entry is empty to show that a gap in the list keeps its place instead of being
    // dropped.
    d.shopCueFragSaveDatas = std::vector<std::optional<ItemDataExten>>{ItemDataExten{"frag_cue2", 5, 10, "gold"}, std::nullopt};
    d.showRateUSCount = 6;
    d.launchTimes = 7;
    const nlohmann::json dailyBefore = d;
    // Ten fields are set above; the eleventh is the date, which the record gets when it is
    // created.
    ASSERT_EQ(dailyBefore.size(), 11u);
    manager()->PlayerDailyDataAccess()->SaveToStorage();

    Restart();
    EXPECT_EQ(nlohmann::json(data()), before);
    EXPECT_EQ(nlohmann::json(daily()), dailyBefore);
    EXPECT_EQ(data().playerLevelStars->at("2"), 4);
    // The price is put together from the last two values of the entry, 10 and "gold".
    EXPECT_EQ((*daily().shopCueFragSaveDatas)[0]->price, ItemData("gold", 10));
    EXPECT_FALSE((*daily().shopCueFragSaveDatas)[1]);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(PlayerRecord, ANewRecordHoldsItsDefaults) {
    const DateTime now = DateTime::FromDate(2024, 5, 1, 10, 0);
    // Must come before the first data() call, since the record takes its login time from the clock
    // when it is created.
    SetLocalNow(now);
    const PlayerData& p = data();
    EXPECT_EQ(p.loginTick, now.Ticks);
    EXPECT_EQ(p.lastLoginTick, 0);
    EXPECT_EQ(p.playerMaxLevelID, 0);
    // These fields are optional and start unset, which is not the same as an empty list or map.
    EXPECT_FALSE(p.playerLevelStars);
    EXPECT_FALSE(p.cueLevels);
    EXPECT_FALSE(p.usedCueIDs);
    EXPECT_TRUE(p.musicOn);
    EXPECT_TRUE(p.soundOn);
    EXPECT_EQ(p.preLevelDifficulty, "B");
    EXPECT_EQ(p.equipCue, "");
    EXPECT_EQ(daily().date, now.Ticks);
    EXPECT_FALSE(daily().shopCueFragSaveDatas);
    // Nothing reaches storage until a holder saves.
    EXPECT_FALSE(SaveFile::Exists(PlayerDataManager::kPlayerDataKey));
    // The queries must cope with unset fields: no star map gives 0 stars, no quit time gives 0
    // seconds and no scores give no value.
    EXPECT_EQ(manager()->GetPlayerLevelStar("1"), 0);
    EXPECT_EQ(manager()->GetOfflineTime(), 0.0);
    EXPECT_EQ(manager()->GetPlayerPreLevelScores(), std::nullopt);
}

TEST_F(PlayerRecord, StartCountersAcrossStartsAndDays) {
    const DateTime first = DateTime::FromDate(2024, 6, 10, 9, 0);
    SetLocalNow(first);
    manager()->Init();
    EXPECT_EQ(data().bootTimes, 1);
    EXPECT_EQ(data().launchDay, 1);
    EXPECT_EQ(data().lastLoginTick, first.Ticks);
    EXPECT_EQ(daily().launchTimes, 1);
    // The daily record needs this explicit save to be there after the restart. The player record
    // gets none in this test, yet its counters carry on, so Init has stored them.
    manager()->PlayerDailyDataAccess()->SaveToStorage();

    // bootTimes grows with each start, launchDay with each new day, and launchTimes begins again
    // at 1 on a new day. The starts at 23:59 and 0:01 are two minutes apart: the calendar day
    // decides, not the time passed.
    struct Start {
        DateTime at;
        int bootTimes, launchDay, launchTimes;
    } starts[] = {
        {DateTime::FromDate(2024, 6, 10, 23, 59), 2, 1, 2},  // same day
        {DateTime::FromDate(2024, 6, 11, 0, 1), 3, 2, 1},    // after midnight: a new day
        {DateTime::FromDate(2024, 6, 11, 8, 0), 4, 2, 2},
    };
    for (const Start& s : starts) {
        Restart();
        SetLocalNow(s.at);
        manager()->Init();
        manager()->PlayerDailyDataAccess()->SaveToStorage();
        EXPECT_EQ(data().bootTimes, s.bootTimes);
        EXPECT_EQ(data().launchDay, s.launchDay);
        EXPECT_EQ(daily().launchTimes, s.launchTimes);
        // The last login follows each start, while the login date stays at the very first one.
        EXPECT_EQ(manager()->GetLastLoginDate(), s.at);
        EXPECT_EQ(manager()->GetLoginDate(), first);
    }
}

// The daily record compares the day of the year only: 365 days later the day number is the same
// again and the old record counts as today's.
TEST_F(PlayerRecord, DailyRecordRollsOverOnAnotherDayOfTheYear) {
    // 5 March 2023 is day 31 + 28 + 5 = 64. In the leap year 2024 day 64 is 4 March, so that date
    // keeps the record and 5 March renews it.
    const DateTime stored = DateTime::FromDate(2023, 3, 5, 23, 59);
    struct Case {
        DateTime now;
        bool rolled;
    } cases[] = {
        {DateTime::FromDate(2023, 3, 5, 23, 59, 59), false},
        {DateTime::FromDate(2023, 3, 6, 0, 0, 1), true},
        {DateTime::FromDate(2024, 3, 4, 12, 0), false},  // 365 days later: day 64 again
        {DateTime::FromDate(2024, 3, 5, 12, 0), true},   // the same date, but day 65 in a leap year
        {DateTime::FromDate(2023, 9, 1, 8, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.Ticks);
        Restart();
        // Each case first goes back to the stored day and saves again, so it does not depend on
        // the case before it.
        SetLocalNow(stored);
        daily().showRateUSCount = 3;
        manager()->PlayerDailyDataAccess()->SaveToStorage();
        Restart();
        SetLocalNow(c.now);
        EXPECT_EQ(daily().showRateUSCount, c.rolled ? 0 : 3);
        // A renewed record carries the current time, a kept one still the time at which it was
        // first made.
        EXPECT_EQ(daily().date, c.rolled ? c.now.Ticks : stored.Ticks);
        // The renewed record is not written: storage keeps the old day until the next save.
        Restart();
        // With the clock back on the stored day the old count returns. Had the renewed record been
        // saved, its date would be another day and the count would read 0.
        SetLocalNow(stored);
        EXPECT_EQ(daily().showRateUSCount, 3);
    }
}

TEST_F(PlayerRecord, QuitTimeAndOfflineSeconds) {
    SetLocalNow(DateTime::FromDate(2024, 1, 2, 12, 0));
    // Records the quit time and stores it at once, as the restart follows without a save.
    manager()->UpdateOfflineTime();
    Restart();
    SetLocalNow(DateTime::FromDate(2024, 1, 2, 12, 1, 30));
    EXPECT_DOUBLE_EQ(manager()->GetOfflineTime(), 90.0);
}

TEST_F(PlayerRecord, AccessorsThatSaveAtOnce) {
    // No SaveToStorage follows these setters; one that changed memory alone would lose its value
    // in the restart.
    manager()->SetBootTimes(5);
    manager()->SetMaxStrength(6);
    manager()->SetRateUsClicked(true);
    manager()->SetSecondBootRate(true);
    manager()->SetSecondDayRate(true);
    manager()->UpdatePlayerPreLevelDifficulty("C");
    manager()->SaveWepponLotteryData("lottery");
    Restart();
    EXPECT_EQ(manager()->bootTimes(), 5);
    EXPECT_EQ(manager()->maxStrength(), 6);
    EXPECT_TRUE(manager()->rateUsClicked());
    EXPECT_TRUE(manager()->secondBootRate());
    EXPECT_TRUE(manager()->secondDayRate());
    EXPECT_EQ(manager()->GetPlayerPreLevelDifficulty(), "C");
    EXPECT_EQ(manager()->GetWepponLotteryData(), "lottery");
}

TEST_F(PlayerRecord, LevelQueries) {
    // The count is read from the level table, so the test holds when levels are added or removed.
    const int rows = static_cast<int>(ConfigManager::Instance()->GetConfigs<LevelConfigs>()->dataArray.size());
    ASSERT_GT(rows, 0);
    EXPECT_EQ(manager()->GetPlayerTotalLevelCount(), rows);
    // One level short of the row count is not yet the maximum; reaching the count is.
    data().playerLevel = rows - 1;
    EXPECT_FALSE(manager()->GetIsPlayerMaxLevel());
    data().playerLevel = rows;
    EXPECT_TRUE(manager()->GetIsPlayerMaxLevel());
    data().playerLevelStars = {{"3", 2}};
    EXPECT_EQ(manager()->GetPlayerLevelStar("3"), 2);
    EXPECT_EQ(manager()->GetPlayerLevelStar("4"), 0);

    // Only a JSON array counts as scores, even an empty one. An object, empty text and a cut-off
    // array all give no value, and none of them may throw.
    struct Scores {
        const char* text;
        bool array;
    } scores[] = {{"[100, 250]", true}, {"[]", true}, {"{\"a\":1}", false}, {"", false}, {"[1,", false}};
    for (const Scores& s : scores) {
        data().preLevelScores = s.text;
        std::optional<nlohmann::json> parsed = manager()->GetPlayerPreLevelScores();
        EXPECT_EQ(parsed.has_value(), s.array) << s.text;
    }
}

}  // namespace
