// The tutorials' progress between the player record and GlobalValue, and its analytics.
#include <gtest/gtest.h>

#include "engine/sdk/TarvoSdk.h"
#include "engine/time/EngineLoop.h"
#include "flow/guide/GuideManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// The guide steps live in static GlobalValue members, so TearDown sets them back by hand.
// Otherwise a later test in the same process would start in the middle of a tutorial.
class Guides : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        TarvoSdk::Reset();
        GlobalValue::BootGuideScene = false;
    }
    void TearDown() override {
        GlobalValue::BootGuideScene = false;
        GlobalValue::Guide1Step = Guide1StepEnum::None;
        GlobalValue::Guide2Step = Guide2StepEnum::None;
        GlobalValue::Guide3Step = Guide3StepEnum::None;
        TarvoSdk::Reset();
        EngineLoop::Reset();
    }
    // Ask for the record anew after each EngineLoop::Reset, as the tests do, and do not keep the
    // reference across one.
    static PlayerDataManager::PlayerData& Record() {
        return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    }
    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& e : TarvoSdk::trackedEvents())
            if (e.category == "complete_guide") out.push_back(e.data);
        return out;
    }
    // Being members, these two exist before SetUp runs and outlast TearDown, so both engine resets
    // happen with the scratch folder in place.
    ScratchDataFolder folder;
    LogCapture log;
};

}  // namespace

TEST_F(Guides, InitBeginsTheFirstGuideNotYetBegun) {
    struct Case {
        int saved1, saved2, saved3;
        bool boot;
        int step1, step2, step3, curGuide;
        std::vector<std::string> reports;
    };
    // The first guide still at 0 moves to step 1 and becomes curGuide: from 7, 10, 0 only guide 3
    // changes, and curGuide is 3. With none left at 0, curGuide is 0. Only a start of guide 1 sets
    // BootGuideScene and sends a report.
    const Case cases[] = {
        {0, 0, 0, true, 1, 0, 0, 1, {"action,1_1"}},  // first launch
        {7, 0, 0, false, 7, 1, 0, 2, {}},             // guide 1 done: guide 2 begins, nothing reported
        {7, 10, 0, false, 7, 10, 1, 3, {}},
        {7, 10, 7, false, 7, 10, 7, 0, {}},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        // Tracked events pile up, so without this the report of the first case would show up in
        // the later ones.
        TarvoSdk::Reset();
        GlobalValue::BootGuideScene = false;
        Record().guide1Step = c.saved1;
        Record().guide2Step = c.saved2;
        Record().guide3Step = c.saved3;
        GuideManager* guide = GuideManager::Instance();
        guide->Init();
        SCOPED_TRACE(std::to_string(c.saved1) + "," + std::to_string(c.saved2) + "," + std::to_string(c.saved3));
        EXPECT_EQ(GlobalValue::BootGuideScene, c.boot);
        EXPECT_EQ(static_cast<int>(GlobalValue::Guide1Step), c.step1);
        EXPECT_EQ(static_cast<int>(GlobalValue::Guide2Step), c.step2);
        EXPECT_EQ(static_cast<int>(GlobalValue::Guide3Step), c.step3);
        EXPECT_EQ(guide->curGuide, c.curGuide);
        EXPECT_EQ(Reports(), c.reports);
        // The first row makes the difference visible: the global step is already 1 while the
        // record still holds 0.
        EXPECT_EQ(Record().guide1Step, c.saved1) << "Init saves nothing";
    }
}

TEST_F(Guides, SaveCopiesTheStepsIntoTheRecord) {
    // As numbers these are 7, 8 and 6, all different, so a step copied into the wrong field would
    // be noticed.
    GlobalValue::Guide1Step = Guide1StepEnum::ClickPlayButton;
    GlobalValue::Guide2Step = Guide2StepEnum::ShowLevelTargetView;
    GlobalValue::Guide3Step = Guide3StepEnum::KickBall;
    GuideManager::Instance()->SaveGuideData();
    EngineLoop::Reset();  // a restart reads the file
    EXPECT_EQ(Record().guide1Step, 7);
    EXPECT_EQ(Record().guide2Step, 8);
    EXPECT_EQ(Record().guide3Step, 6);
}

TEST_F(Guides, Guide2StartsAtLevelSixUnlessItsCueIsAlreadyEquipped) {
    struct Case {
        int passed;
        const char* cue;
        bool can;
        int step2After;
    };
    // The level must match exactly: 5 and 7 both refuse, and only 6 allows the start.
    const Case cases[] = {
        {5, "cue1", false, 1},
        {7, "cue1", false, 1},
        {6, "cue1", true, 1},
        {6, "cue2", false, 10},  // ends guide 2 at once
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Record().playerMaxLevelID = c.passed;
        Record().equipCue = c.cue;
        Record().guide1Step = 7;
        Record().guide2Step = 1;
        Record().guide3Step = 0;
        // Init comes after the record is filled, since it takes the steps from there. Guide 2 is
        // saved as begun, so it stays at 1.
        GuideManager::Instance()->Init();
        SCOPED_TRACE(std::to_string(c.passed) + " " + c.cue);
        EXPECT_EQ(GuideManager::Instance()->CanStartGuide2(), c.can);
        EXPECT_EQ(static_cast<int>(GlobalValue::Guide2Step), c.step2After);
        // With cue2 equipped, the end step 10 must reach the record too; in the other rows the
        // record keeps its 1.
        EXPECT_EQ(Record().guide2Step, c.step2After == 10 ? 10 : 1) << "only the ended guide is saved";
    }
}

TEST_F(Guides, RecordReportsTheGuideAndStep) {
    // No Init is needed first: the report is built from the two arguments alone.
    GuideManager::Instance()->Record(1, 3);
    GuideManager::Instance()->Record(2, 7);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"action,1_3", "action,2_7"}));
}
