// The application start-up against real save files and preferences in a scratch data folder.
// A restart of the program is an engine reset plus a fresh start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/EngineLoop.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/storage/DataManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Simulates several runs of the program within one process: Restart clears the memory and keeps
// the files, Boot performs the start-up. A test that needs stored data writes it, restarts, then
// boots, so the start-up meets it as the data of an earlier run.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override {
        // The tuning asset is shared by every test: its log switch goes back to the shipped off.
        const_cast<GlobalConfig*>(ConfigManager::Instance()->globalConfig())->debugSetting.debugLogEnable = false;
        ApplicationInit::ResetForTests();
        TarvoSdk::Reset();
        GlobalValue::BootGuideScene = false;
        EngineLoop::Reset();
        Debug::SetEnabled(true);
        Debug::SetFilter(LogType::Log);
    }
    // A new process: nothing in memory, the files stay. The preferences follow their file, so
    // a look at another folder's makes them read ours again.
    void Restart() {
        ApplicationInit::ResetForTests();
        TarvoSdk::Reset();
        GlobalValue::BootGuideScene = false;
        EngineLoop::Reset();
        Application::SetPersistentDataPath(elsewhere.path());
        // The result is dropped: the call is there to load the preferences while the path points
        // at the other folder. Without it, values held in memory could survive the restart.
        PlayerPrefs::HasKey("clearVersion");
        Application::SetPersistentDataPath(folder.path());
        log.Clear();
    }
    // A developer's build: the log switch on, so the start-up's own lines can be read.
    static void Boot(bool developerLog = true) {
        // The configuration is handed out const, hence the cast. The switch has to be set before
        // the start-up, which applies it to Debug.
        const_cast<GlobalConfig*>(ConfigManager::Instance()->globalConfig())->debugSetting.debugLogEnable = developerLog;
        ApplicationInit::StartApplicationInit();
    }
    static const std::vector<ItemData>& InitialItems() {
        return ConfigManager::Instance()->globalConfig()->itemSetting.initItemCounts;
    }
    static int Count(const std::string& item) { return ItemManager::Instance()->GetItemCount(item); }
    // Searches the SDK's own list instead of the log, so it does not depend on ordinary log lines
    // being switched on.
    static bool Tracked(const std::string& category, const std::string& data) {
        const auto& all = TarvoSdk::trackedEvents();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.category == category && e.data == data; });
    }
    static int TrackedCount(const std::string& category) {
        const auto& all = TarvoSdk::trackedEvents();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.category == category; }));
    }
    ScratchDataFolder elsewhere;
    ScratchDataFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(StartUp, AFirstStartWipesGrantsMigratesAndStartsTheTutorial) {
    // With no initial items the grant loop below would check nothing and still pass.
    ASSERT_FALSE(InitialItems().empty());
    Boot();
    EXPECT_EQ(PlayerPrefs::GetInt("clearVersion"), 1);
    EXPECT_TRUE(DataManager::Instance()->HaveItem("recordVersion"));
    EXPECT_EQ(DataManager::Instance()->GetItem("recordVersion"), 1);
    for (const ItemData& item : InitialItems()) EXPECT_EQ(Count(item.item), item.count) << item.item;
    EXPECT_EQ(PlayerPrefs::GetString("version"), "1.1.0");
    EXPECT_TRUE(GlobalValue::BootGuideScene);
    EXPECT_TRUE(log.AnyContains("存档初始化"));
    EXPECT_TRUE(Tracked("complete_guide", "action,1_1"));
}

TEST_F(StartUp, TheStepsRunInOrderAndOnlyOnce) {
    Boot();
    std::vector<std::string> order;
    // Marks are matched at the start of a line and collected in log order, so a step that ran
    // twice would appear twice and fail the comparison.
    for (const auto& l : log.lines())
        for (const char* mark : {"[HVSDK]Init", "存档初始化", "[HVSDK]TrackEvent : complete_guide"})
            if (l.message.rfind(mark, 0) == 0) order.push_back(mark);
    EXPECT_EQ(order, (std::vector<std::string>{"[HVSDK]Init", "存档初始化", "[HVSDK]TrackEvent : complete_guide"}));
    log.Clear();
    Boot();
    EXPECT_TRUE(log.lines().empty()) << "a second call does nothing";
}

TEST_F(StartUp, SavesAreWipedOnceByTheClearVersion) {
    struct Case {
        int clearVersion;  // -1: never written
        bool wiped;
    };
    // Equality decides, not order: 2 leads to a wipe just as 0 and a missing value do, and 1 keeps
    // the saves.
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{2, true}, Case{1, false}}) {
        Restart();
        DataManager::Instance()->SaveItem("oldRecord", 7);
        PlayerPrefs::DeleteAll();
        if (c.clearVersion >= 0) PlayerPrefs::SetInt("clearVersion", c.clearVersion);
        PlayerPrefs::Save();
        // The first restart gave the case a fresh process to write the old record in; this one
        // makes the start-up meet that record as stored data.
        Restart();
        Boot();
        EXPECT_EQ(DataManager::Instance()->HaveItem("oldRecord"), !c.wiped) << c.clearVersion;
        EXPECT_EQ(PlayerPrefs::GetInt("clearVersion"), 1);
        DataManager::Instance()->Clear();
    }
}

TEST_F(StartUp, UsedUpInitialItemsAreGrantedAgainAtTheNextStart) {
    Boot();
    const ItemData first = InitialItems().front();
    // If the configured count were 0, the emptied item would match it without a new grant and the
    // test would prove nothing.
    ASSERT_GT(first.count, 0);
    ItemManager::Instance()->SetItemCount(first.item, 0, true);
    // Marks the boundary, if a second item is configured: 0 is refilled, 1 is kept.
    if (InitialItems().size() > 1) ItemManager::Instance()->SetItemCount(InitialItems()[1].item, 1, true);
    Restart();
    Boot();
    EXPECT_TRUE(log.AnyContains("已有存档 版本:1"));
    EXPECT_EQ(Count(first.item), first.count);
    if (InitialItems().size() > 1) {
        EXPECT_EQ(Count(InitialItems()[1].item), 1) << "a count of 1 or more is left alone";
    }
}

TEST_F(StartUp, TheVersionMovesForwardOnly) {
    struct Case {
        const char* stored;  // empty: never written
        const char* after;
    };
    for (const Case& c : {Case{"", "1.1.0"}, Case{"0.0.1", "1.1.0"}, Case{"1.0.9", "1.1.0"}, Case{"1.1.0", "1.1.0"},
                          Case{"1.2.0", "1.2.0"}}) {
        Restart();
        PlayerPrefs::DeleteAll();
        // Keeps the start-up from wiping the saves, so the case turns on the version alone.
        PlayerPrefs::SetInt("clearVersion", 1);
        if (*c.stored) PlayerPrefs::SetString("version", c.stored);
        PlayerPrefs::Save();
        Restart();
        Boot();
        EXPECT_EQ(PlayerPrefs::GetString("version"), c.after) << c.stored;
    }
    // Parts compare as numbers: 10 beats 9, though as text 1.10.0 would sort before 1.9.2. A
    // missing part counts as 0, which makes 1.1 equal to 1.1.0.
    EXPECT_EQ(ApplicationInit::CompareVersions("1.10.0", "1.9.2"), 1);
    EXPECT_EQ(ApplicationInit::CompareVersions("1.1", "1.1.0"), 0);
    EXPECT_EQ(ApplicationInit::CompareVersions("0.0.1", "1.1.0"), -1);
}

TEST_F(StartUp, TheLogSwitchDropsOrdinaryLinesButErrorsAreStillReported) {
    Boot(false);
    EXPECT_FALSE(Debug::IsEnabled());
    Debug::Log("quiet");
    Debug::LogError("loud");
    EXPECT_FALSE(log.AnyContains("quiet"));
    const auto& all = TarvoSdk::trackedEvents();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const auto& e) {
        return e.category == "exception" && e.data.rfind("action,loud", 0) == 0;
    }));
}

TEST_F(StartUp, EachDistinctErrorIsReportedOnce) {
    Boot();
    struct Case {
        LogType type;
        std::string text, stack;
        // A running total, not a count per row: the two boom errors make 1, the exception with Z
        // as its third line makes 2, the warning and the plain log add nothing, and lonely makes
        // 3.
        int reportsAfter;
    };
    const Case cases[] = {
        {LogType::Error, "boom", "a\nb\nc\nd", 1},
        {LogType::Error, "boom", "a\nb\nc\nX", 1},  // differs after the third line: the same report
        {LogType::Exception, "boom", "a\nb\nZ", 2},
        {LogType::Warning, "careful", "", 2},
        {LogType::Log, "hello", "", 2},
        {LogType::Error, "lonely", "", 3},
    };
    // Counting starts here, so exceptions reported during the start-up do not disturb the totals.
    const int before = TrackedCount("exception");
    for (const Case& c : cases) {
        ApplicationInit::OnLogMessage(c.text, c.stack, c.type);
        EXPECT_EQ(TrackedCount("exception") - before, c.reportsAfter) << c.text << " / " << c.stack;
    }
    EXPECT_TRUE(Tracked("exception", "action,boom#a#b#c"));
    // With an empty stack the separator after the text remains, so the report ends in #.
    EXPECT_TRUE(Tracked("exception", "action,lonely#"));
}
