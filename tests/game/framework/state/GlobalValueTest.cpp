/*
 * Pins down the rules of the static game state in GlobalValue: which setters announce a change,
 * what a level start resets or keeps, and how gates, step counts, level ids and screen metrics are
 * derived. A recording listener turns the events it hears into short strings, which the event
 * tests compare in order. The state is static and outlives each test, so tests first write the
 * values they depend on and discard the events this causes. Expected budgets, radius and level
 * rows are read from the loaded configuration.
 */
#include "framework/state/GlobalValue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "balls/cue/BallPriorityInfo.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Screen.h"
#include "framework/config/ConfigManager.h"
#include "framework/events/EventCatalogue.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Billiard {
struct BallPriorityInfo;
}
// An opaque declaration with a fixed underlying type is enough to store and compare values, so the
// test can cast 5 without knowing an enumerator.
enum class Guide1StepEnum : int;

namespace {

// Writes the change events it hears, in order.
class ChangeRecorder : public EventListener {
    EVENT_LISTENER(ChangeRecorder, EventListener) {
        bind.On(GameEventEnum::MoveStepChange, &ChangeRecorder::OnMoveStep);
        bind.On(GameEventEnum::ScoreChange, &ChangeRecorder::OnScore);
        bind.On(GameEventEnum::ExtendLineStepsChange, &ChangeRecorder::OnExtendLine);
    }
    // Records the number of arguments with the name, so "MoveStepChange/0" also proves that the
    // event carries none.
    void OnMoveStep(const EventArgs& args) { heard.push_back("MoveStepChange/" + std::to_string(args.size())); }
    void OnScore(const EventArgs& args) {
        // Reads the first argument as a bool, so a score event has to carry one; the expected form
        // is "ScoreChange/1/true".
        heard.push_back("ScoreChange/" + std::to_string(args.size()) + (args.at(0).As<bool>() ? "/true" : "/false"));
    }
    void OnExtendLine(const EventArgs& args) { heard.push_back("ExtendLineStepsChange/" + std::to_string(args.size())); }

    std::vector<std::string> heard;
};

class GlobalValueEvents : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = GameObject::Create("recorder")->AddComponent<ChangeRecorder>();
    }
    // Hands over what was heard and leaves the recorder empty, so each call covers only the events
    // since the previous one. Calling it without using the result discards the noise of the
    // preparation.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        out.swap(recorder->heard);
        return out;
    }
    ChangeRecorder* recorder = nullptr;
};

}  // namespace

TEST_F(GlobalValueEvents, CountersAnnounceOnlyRealChanges) {
    struct Case {
        const char* name;
        void (*set)(int);
        const char* event;
    } cases[] = {
        {"MovedSteps", GlobalValue::SetMovedSteps, "MoveStepChange/0"},
        {"MaxMoveSteps", GlobalValue::SetMaxMoveSteps, "MoveStepChange/0"},
        {"Score", GlobalValue::SetScore, "ScoreChange/1/true"},
        {"ExtendLineSteps", GlobalValue::SetExtendLineSteps, "ExtendLineStepsChange/0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whether this first set is a change depends on what earlier tests left behind, so its
        // events are thrown away. From here the value is known to be 5.
        c.set(5);
        Heard();
        c.set(5);
        EXPECT_TRUE(Heard().empty());
        c.set(6);
        EXPECT_EQ(Heard(), std::vector<std::string>{c.event});
        // Negative numbers are stored like others: 6 to -6 is a change and is announced, while the
        // repeat is not, which leaves exactly one event.
        c.set(-6);
        c.set(-6);
        EXPECT_EQ(Heard(), std::vector<std::string>{c.event});
    }
}

TEST_F(GlobalValueEvents, LevelResetAnnouncesWhatItChanges) {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    ASSERT_NE(config, nullptr);
    // Read from the configuration, so the cases hold when the shipped step budget changes.
    const int budget = config->globalSetting.MaxLevelStep;
    // Starting values and the events their reset must cause. With moved 3 and max budget + 5, both
    // counters change and each sends its own MoveStepChange. With max budget - 1 and extendLine 2,
    // the step event comes before the line event. Values already at their reset state stay silent.
    struct Case {
        int moved, max, extendLine, score;
        std::vector<std::string> heard;
    } cases[] = {
        {0, budget, 0, 0, {}},
        {0, budget, 0, 800, {}},  // the score is cleared without an event
        {3, budget, 0, 0, {"MoveStepChange/0"}},
        {3, budget + 5, 0, 0, {"MoveStepChange/0", "MoveStepChange/0"}},
        {0, budget - 1, 2, 0, {"MoveStepChange/0", "ExtendLineStepsChange/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.moved) + " " + std::to_string(c.max) + " " + std::to_string(c.extendLine));
        GlobalValue::SetMovedSteps(c.moved);
        GlobalValue::SetMaxMoveSteps(c.max);
        GlobalValue::SetExtendLineSteps(c.extendLine);
        GlobalValue::SetScore(c.score);
        // The setters above announce their own changes; only what OnGameStart sends may be left to
        // compare.
        Heard();
        GlobalValue::OnGameStart();
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(GlobalValue::Score(), 0);
    }
}

TEST(GlobalValue, ScreenMetricsKeepTheCanvasHeightAndTheScreenAspect) {
    // SDL needs its video subsystem before it can create a window, even a hidden one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        int w, h;
    } cases[] = {{1280, 720}, {1920, 1080}, {1600, 720}, {960, 720}, {2400, 1080}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_Window* window = SDL_CreateWindow("metrics", 0, 0, c.w, c.h, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        Screen::SetWindow(window);
        // The metrics are stored values, so they follow a new window only after this call.
        GlobalValue::RefreshScreenMetrics();
        EXPECT_FLOAT_EQ(GlobalValue::CavansSize.y, 720);
        // The height stays at 720 and the width follows the aspect: 1920x1080 gives 720 / 1080 *
        // 1920 = 1280, and 960x720 gives 960.
        EXPECT_FLOAT_EQ(GlobalValue::CavansSize.x, 720.0f / c.h * c.w);
        EXPECT_FLOAT_EQ(GlobalValue::ScreenSize.x, c.w);
        EXPECT_FLOAT_EQ(GlobalValue::ScreenSize.y, c.h);
        EXPECT_FLOAT_EQ(GlobalValue::HalfScreenSize.x, c.w * 0.5f);
        EXPECT_FLOAT_EQ(GlobalValue::HalfScreenSize.y, c.h * 0.5f);
        // A screen pixel maps to the same canvas length in both directions.
        EXPECT_FLOAT_EQ(GlobalValue::ScreenPixelToCavansX, 720.0f / c.h);
        EXPECT_FLOAT_EQ(GlobalValue::ScreenPixelToCavansY, 720.0f / c.h);
        // Detached before it is destroyed, so that Screen does not keep a pointer to a dead
        // window.
        Screen::SetWindow(nullptr);
        SDL_DestroyWindow(window);
    }
    // The design size is no measurement: it is unchanged after five different windows.
    EXPECT_FLOAT_EQ(GlobalValue::DesignScreen.x, 1280);
    EXPECT_FLOAT_EQ(GlobalValue::DesignScreen.y, 720);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Later tests in this process read the metrics of the design canvas again.
    GlobalValue::RefreshScreenMetrics();
}

TEST(GlobalValue, LeftStepsIsNeverNegative) {
    struct Case {
        int max, moved, left;
    } cases[] = {{10, 3, 7}, {10, 10, 0}, {10, 12, 0}, {0, 0, 0}, {5, 0, 5}};
    // With a budget of 10 and 12 steps moved the difference is -2, which is reported as 0.
    for (const auto& c : cases) {
        GlobalValue::SetMaxMoveSteps(c.max);
        GlobalValue::SetMovedSteps(c.moved);
        EXPECT_EQ(GlobalValue::LeftSteps(), c.left) << c.max << " " << c.moved;
    }
}

TEST(GlobalValue, GatesFollowPropState) {
    // A nonzero WaitClearBall, 1 as well as 2, closes all seven gates. With it at 0, a white ball
    // waiting to be put blocks only the prop that puts one, and 2 remaining line steps block only
    // another line extension. Line steps of -1 block nothing, so the rule is greater than zero and
    // not merely nonzero.
    struct Case {
        int waitClearBall;
        bool whiteBallWaitPut;
        int extendLineSteps;
        bool simple;  // drag, kick point, kick force, clear-ball prop, scroll direction
        bool putWhiteBall;
        bool extendLine;
    } cases[] = {
        {0, false, 0, true, true, true},     {0, true, 0, true, false, true},    {0, false, 2, true, true, false},
        {0, false, -1, true, true, true},    {1, false, 0, false, false, false}, {2, false, 0, false, false, false},
        {1, true, 3, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.waitClearBall) + " " + std::to_string(c.whiteBallWaitPut) + " " +
                     std::to_string(c.extendLineSteps));
        GlobalValue::WaitClearBall = c.waitClearBall;
        GlobalValue::WhiteBallWaitPut = c.whiteBallWaitPut;
        GlobalValue::SetExtendLineSteps(c.extendLineSteps);
        EXPECT_EQ(GlobalValue::CanDragCushion(), c.simple);
        EXPECT_EQ(GlobalValue::CanChangeKickPoint(), c.simple);
        EXPECT_EQ(GlobalValue::CanChangeKickForce(), c.simple);
        EXPECT_EQ(GlobalValue::CanUseClearBallProp(), c.simple);
        EXPECT_EQ(GlobalValue::CanChangeScrollDirection(), c.simple);
        EXPECT_EQ(GlobalValue::CanUsePutWhiteBallProp(), c.putWhiteBall);
        EXPECT_EQ(GlobalValue::CanUseExtendLineProp(), c.extendLine);
    }
}

TEST(GlobalValue, CurLevelIdSetsTheNumberAndLogsIt) {
    // The whole id has to be a number: "3x" is not read as 3 but gives 0 with an error, like "abc"
    // and the empty id. "0" gives the same number without an error.
    struct Case {
        const char* id;
        int number;
        bool error;
    } cases[] = {{"12", 12, false}, {"0", 0, false}, {"1", 1, false}, {"abc", 0, true}, {"", 0, true},
                 {"3x", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A value no case expects, so a result of 0 shows that the number was really written.
        GlobalValue::CurLevelNumberID = 99;
        // Made anew in each round, so the exact message list and the error count belong to one id.
        LogCapture log;
        GlobalValue::SetCurLevelID(c.id);
        // The id is kept as given even when no number can be read from it.
        EXPECT_EQ(GlobalValue::CurLevelID(), c.id);
        EXPECT_EQ(GlobalValue::CurLevelNumberID, c.number);
        EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"CurLevelNumberID:" + std::to_string(c.number)});
        EXPECT_EQ(log.errors().size(), c.error ? 1u : 0u);
    }
}

TEST(GlobalValue, CurLevelDataReadsTheLevelRowAndTheTutorialAsLevelOne) {
    LevelConfigs* levels = ConfigManager::Instance()->GetConfigs<LevelConfigs>();
    ASSERT_NE(levels, nullptr);
    // One more than the number of rows. Id n reads the row at index n - 1, so this id points just
    // past the last row and must give null.
    const std::string beyond = std::to_string(levels->dataList().size() + 1);
    struct Case {
        std::string id;
        const LevelConfigsData* row;
    } cases[] = {{"0", levels->At(0)}, {"1", levels->At(0)}, {"5", levels->At(4)}, {beyond, nullptr}};
    LogCapture quiet;
    for (const auto& c : cases) {
        GlobalValue::SetCurLevelID(c.id);
        // Compares addresses: the result has to be the configuration's own row, not a copy of it.
        EXPECT_EQ(GlobalValue::CurLevelData(), c.row) << c.id;
    }
}

TEST(GlobalValue, OnGameStartResetsTheLevelAndKeepsTheRest) {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    ASSERT_NE(config, nullptr);
    const auto& settings = config->globalSetting;

    // Everything dirty.
    GlobalValue::SetMovedSteps(4);
    GlobalValue::SetMaxMoveSteps(settings.MaxLevelStep + 3);
    GlobalValue::SetScore(700);
    GlobalValue::SetExtendLineSteps(2);
    GlobalValue::BallEnterList = {3, 1};
    GlobalValue::CurLevelStarByScores = {1};
    GlobalValue::ComboForever = false;
    GlobalValue::ComboCount = GlobalValue::MaxComboCount = 5;
    GlobalValue::WhiteBallWaitPut = true;
    GlobalValue::WaitClearBall = 2;
    GlobalValue::ShowWhiteBallCollideLine = GlobalValue::EnableCurveKick = GlobalValue::ExtendMaxBallLine = true;
    GlobalValue::ExtroStarCountOnPass = GlobalValue::GetRamdomPropAfterGoalCount = 3;
    GlobalValue::CurLevelTarget = "1,2";
    GlobalValue::ImmuneBallName = "BlockBall1";
    GlobalValue::IsFirstPass = GlobalValue::GetNewBall = GlobalValue::ShowLevelStarAnim = true;
    GlobalValue::SplitBallCount = GlobalValue::PropMoveSteps = GlobalValue::PreLevelPassStarCount = 2;
    GlobalValue::PoolCueForcePercent = 0.7f;
    GlobalValue::PoolCueImpactBallPoint = Vector3(0.1f, 0.2f, 0.3f);
    GlobalValue::CleanRandomBallAfterRound = GlobalValue::TargetBallDropInBlackHole = true;
    GlobalValue::PreLevelIsWin = GlobalValue::NeedResetOnRivive = true;
    GlobalValue::ShowReviveCount = GlobalValue::KickCount = 4;
    // A real object, so that the null check after the reset proves the shared pointer was let go.
    GlobalValue::AutoAimBallInfo = std::make_shared<Billiard::BallPriorityInfo>();
    GlobalValue::BallRadius = 1;
    // Not part of the level reset.
    GlobalValue::ExtendMaxBallLineLength = 0.6f;
    // These values differ from their usual zero or false state, so a reset that reaches too far is
    // noticed.
    GlobalValue::AddBlockBall6Probability = 0.25f;
    GlobalValue::ShowHeartBrokenAnim = true;
    GlobalValue::PoolCueForce = 0.9f;
    GlobalValue::BallKickPoint = Vector2(0.5f, 0.5f);
    GlobalValue::ExtendLineLength = 0.5f;
    GlobalValue::PreLevelStar = 3;
    GlobalValue::CurLevelNumberID = 8;
    GlobalValue::Guide1Step = static_cast<Guide1StepEnum>(5);

    // The single call under test. Everything above prepares it, and everything below reads its
    // effect.
    GlobalValue::OnGameStart();

    EXPECT_EQ(GlobalValue::MovedSteps(), 0);
    // The budget goes back to the configured number of steps, not to zero.
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), settings.MaxLevelStep);
    EXPECT_EQ(GlobalValue::Score(), 0);
    EXPECT_EQ(GlobalValue::ExtendLineSteps(), 0);
    EXPECT_TRUE(GlobalValue::BallEnterList.empty());
    // Stops the test here if the shipped string differs, because the parsed list below is written
    // out by hand.
    ASSERT_EQ(settings.LevelStarScores, "300,600,1000") << "the shipped thresholds this test expects";
    // The comma-separated string becomes three integers and replaces the {1} set above instead of
    // being added to it.
    EXPECT_EQ(GlobalValue::CurLevelStarByScores, (std::vector<int>{300, 600, 1000}));
    EXPECT_TRUE(GlobalValue::ComboForever);
    EXPECT_EQ(GlobalValue::ComboCount, 0);
    EXPECT_EQ(GlobalValue::MaxComboCount, 0);
    EXPECT_FALSE(GlobalValue::WhiteBallWaitPut);
    EXPECT_EQ(GlobalValue::WaitClearBall, 0);
    // The loop copies the flags after the reset, so each entry shows the state OnGameStart left
    // behind.
    for (bool flag : {GlobalValue::ShowWhiteBallCollideLine, GlobalValue::EnableCurveKick, GlobalValue::ExtendMaxBallLine,
                      GlobalValue::IsFirstPass, GlobalValue::GetNewBall, GlobalValue::ShowLevelStarAnim,
                      GlobalValue::CleanRandomBallAfterRound, GlobalValue::TargetBallDropInBlackHole,
                      GlobalValue::PreLevelIsWin, GlobalValue::NeedResetOnRivive})
        EXPECT_FALSE(flag);
    for (int counter : {GlobalValue::ExtroStarCountOnPass, GlobalValue::GetRamdomPropAfterGoalCount,
                        GlobalValue::SplitBallCount, GlobalValue::PropMoveSteps, GlobalValue::PreLevelPassStarCount,
                        GlobalValue::ShowReviveCount, GlobalValue::KickCount})
        EXPECT_EQ(counter, 0);
    EXPECT_EQ(GlobalValue::CurLevelTarget, "");
    EXPECT_EQ(GlobalValue::ImmuneBallName, "");
    EXPECT_EQ(GlobalValue::PoolCueForcePercent, 0);
    EXPECT_EQ(GlobalValue::PoolCueImpactBallPoint, Vector3::zero);
    EXPECT_EQ(GlobalValue::AutoAimBallInfo, nullptr);
    // Exact comparison holds for these floats because the values are assigned and not computed.
    EXPECT_EQ(GlobalValue::BallRadius, settings.r_ball);

    EXPECT_EQ(GlobalValue::ExtendMaxBallLineLength, 0.6f);
    EXPECT_EQ(GlobalValue::AddBlockBall6Probability, 0.25f);
    EXPECT_TRUE(GlobalValue::ShowHeartBrokenAnim);
    EXPECT_EQ(GlobalValue::PoolCueForce, 0.9f);
    EXPECT_EQ(GlobalValue::BallKickPoint, Vector2(0.5f, 0.5f));
    EXPECT_EQ(GlobalValue::ExtendLineLength, 0.5f);
    EXPECT_EQ(GlobalValue::PreLevelStar, 3);
    // The current level has to survive its own start; otherwise the game would forget which level
    // it is playing.
    EXPECT_EQ(GlobalValue::CurLevelNumberID, 8);
    EXPECT_EQ(GlobalValue::Guide1Step, static_cast<Guide1StepEnum>(5));
}
