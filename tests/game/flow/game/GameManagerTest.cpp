/*
 * Checks the rules of a level, from pocketed balls and scores to winning, losing, reviving and
 * restarting, on a table with a cue ball, three numbered targets and a block ball. The tests plant
 * the static GlobalValue state, call the game manager directly instead of playing shots, and read
 * the outcome from GlobalValue, the saved record, the inventory and the events caught by a
 * listener. That state carries over between cases, so loops that replay a level call OnGameStart
 * before setting a case's values. Win and loss sequences run over time, so screens and restarts
 * are checked after stepping frames.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "balls/Ball.h"
#include "flow/guide/GuideSteps.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/ui/UIManager.h"
#include "physics/pockets/BlackHole.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

// Expected scores are built from these settings, so retuning the config does not break the tests.
const GlobalConfig::GlobalSetting& Settings() { return ConfigManager::Instance()->globalConfig()->globalSetting; }

// Screen and level-flow events the tests look for.
class FlowEvents : public EventListener {
    EVENT_LISTENER(FlowEvents, EventListener) {
        bind.On(UIEvent::ShowComboNumber, &FlowEvents::OnCombo);
        bind.On(UIEvent::ShowMoveStepToScore, &FlowEvents::OnMoveStepToScore);
        bind.On(UIEvent::ShowGameFailAnim, &FlowEvents::OnFailAnim);
        bind.On(GameEventEnum::LevelResetStart, &FlowEvents::OnReset);
        bind.On(UIEvent::PanelOpen, &FlowEvents::OnPanelOpen);
    }
    std::vector<int> combos;
    int moveStepsToScore = 0;
    int failAnims = 0;
    int resets = 0;
    void OnCombo(int n) { combos.push_back(n); }
    void OnMoveStepToScore() { ++moveStepsToScore; }
    void OnFailAnim() { ++failAnims; }
    void OnReset() { ++resets; }
    // Stored as a class name so that it can stand in one list with the names cut from the log in
    // Screens().
    void OnPanelOpen(std::type_index type) { screens.push_back(PanelClassName(type)); }
    std::vector<std::string> screens;
};

// Level 3 is the starting point because levels 1 and 2 handle a loss differently. Target number n
// is targets[n - 1].
class Level : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        TarvoSdk::Reset();
        // Created before the scene starts, so events sent during the start are caught too.
        flow = GameObject::Create("FlowEvents")->AddComponent<FlowEvents>();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.6f, 0, 0));
        for (int n = 1; n <= 3; ++n) targets.push_back(scene.AddBall(n, Vector3(0.2f * n, 0, 0.2f)));
        block = scene.AddBall(9, Vector3(0.2f, 0, -0.2f));
        // The type, not the number 9, keeps this ball out of the targets. It is set before the
        // scene starts.
        block->type = BallType::Block;
        GlobalValue::SetCurLevelID("3");
        // An empty target list means that the balls may be potted in any order.
        GlobalValue::CurLevelTarget.clear();
        scene.Start();
    }
    void TearDown() override {
        // A win begins the next guide not yet begun, which on a fresh record is the tutorial.
        GlobalValue::BootGuideScene = false;
        ShotTest::TearDown();
    }

    // The screens opened so far, by class, then those asked for whose class is not in the game.
    std::vector<std::string> Screens() const {
        // Opened screens come first and missing ones after them, so the order across the two
        // groups is not the order in time. back() gives the latest missing screen whenever there
        // is one.
        std::vector<std::string> names = flow->screens;
        // Must match the start of the logged error exactly, or missing screens drop out of the
        // list unnoticed.
        const std::string missing = "没有找到界面预制UI/";
        for (const std::string& line : log.errors()) {
            if (line.rfind(missing, 0) != 0) continue;
            const std::string rest = line.substr(missing.size());
            // Keeps the part up to the next slash: the prefix followed by "RevivePanel/..." gives
            // "RevivePanel". Without a slash the whole rest is taken.
            names.push_back(rest.substr(0, rest.find('/')));
        }
        return names;
    }
    static bool Tracked(const std::string& category) {
        const auto& all = TarvoSdk::trackedEvents();
        return std::any_of(all.begin(), all.end(), [&](const auto& e) { return e.category == category; });
    }
    // Books the balls in the order 1, 2, 3 and leaves the combo count alone, so a test that cares
    // about the combo has to raise it itself.
    void PotAll() {
        for (Ball* b : targets) game()->CheckEnterBall(b, true);
    }

    FlowEvents* flow = nullptr;
    std::vector<Ball*> targets;
    Ball* block = nullptr;
};

}  // namespace

TEST_F(Level, ScoresGrowWithTheCombo) {
    const GlobalConfig::GlobalSetting& s = Settings();
    EXPECT_EQ(game()->GetBallEnterScore(1), s.BallEnterScore);
    EXPECT_EQ(game()->GetBallEnterScore(3), s.BallEnterScore + 2 * s.BallComboEnterScore);
    // The formula is the base plus (combo - 1) times the combo score, with no lower clamp, so a
    // combo of 0 falls one combo score below the base.
    EXPECT_EQ(game()->GetBallEnterScore(0), s.BallEnterScore - s.BallComboEnterScore);

    GlobalValue::CurLevelStarByScores = {300, 600, 900};
    // A limit is inclusive: 299 gives no star and 300 gives one. Scores beyond the last limit stay
    // at 3.
    const std::pair<int, int> stars[] = {{0, 0}, {299, 0}, {300, 1}, {899, 2}, {900, 3}, {5000, 3}};
    for (const auto& [score, expected] : stars) EXPECT_EQ(game()->GetStarByScore(score), expected) << score;
}

TEST_F(Level, CombosCountAndShowFromTheSecondBall) {
    for (int i = 0; i < 3; ++i) game()->AddCommboCount();
    EXPECT_EQ(GlobalValue::ComboCount, 3);
    EXPECT_EQ(GlobalValue::MaxComboCount, 3);
    // Three balls were counted but two numbers shown, as a single ball is not yet a combo.
    EXPECT_EQ(flow->combos, (std::vector<int>{2, 3}));
    // A booked ball scores at the combo it was potted in.
    game()->CheckEnterBall(targets[0], true);
    // Booking the ball reads the combo and does not raise it, so the score is that of combo 3, not
    // 4.
    EXPECT_EQ(GlobalValue::Score(), game()->GetBallEnterScore(3));
}

TEST_F(Level, TargetOrderDecidesWhatIsBooked) {
    struct Case {
        const char* name;
        std::string order;
        std::vector<int> potted;
        // The expected BallEnterList, in order. A ball potted out of turn is missing from it.
        std::vector<int> booked;
        bool wrong;
    } cases[] = {
        {"any_order", "", {3, 1}, {3, 1}, false},
        {"in_order", "2,1", {2, 1}, {2, 1}, false},
        {"out_of_order", "2,1", {1}, {}, true},
        {"wrong_then_right_in_one_shot", "2,1", {1, 2}, {2}, false},
        {"list_exhausted", "1", {1, 2}, {1}, false},
    };
    // With order 2,1, potting 1 and then 2 first sets the wrong-order flag, then books 2 and
    // clears it, so the flag tells how the shot ended. With the list "1" already used up, ball 2
    // is neither booked nor wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::OnGameStart();
        // The flag is a member of the manager, not part of GlobalValue, so it is cleared
        // separately. The out_of_order case leaves it set.
        game()->isWrongKickOrder = false;
        GlobalValue::CurLevelTarget = c.order;
        for (int n : c.potted) game()->CheckEnterBall(targets[n - 1], true);
        EXPECT_EQ(GlobalValue::BallEnterList, c.booked);
        EXPECT_EQ(game()->isWrongKickOrder, c.wrong);
    }
    GlobalValue::CurLevelTarget = "3,2";
    GlobalValue::BallEnterList.clear();
    EXPECT_EQ(game()->GetNextTargetBallNumber(), 3);
    GlobalValue::BallEnterList = {3, 2};
    // 0 stands for no target left. The result depends on what is booked already: with nothing
    // booked the same list gives 3.
    EXPECT_EQ(game()->GetNextTargetBallNumber(), 0);
}

TEST_F(Level, CueAndBlockBallsAreNotTargets) {
    registry()->roundEnterBallCount = 0;
    game()->CheckEnterBall(registry()->whiteBall.get(), true);
    EXPECT_EQ(registry()->roundEnterBallCount, 0) << "the cue ball is no pocketed ball of the round";
    game()->CheckEnterBall(block, false);
    EXPECT_EQ(registry()->roundEnterBallCount, 1) << "a block ball counts for the round";
    EXPECT_EQ(registry()->roundKickEnterBallCount, 0);
    EXPECT_TRUE(GlobalValue::BallEnterList.empty());
    EXPECT_EQ(GlobalValue::Score(), 0);
    // A block ball may fall into a black hole without harm; the flag that loses the level is
    // raised by a target.
    game()->CheckBallEnterBlackHole(block);
    EXPECT_FALSE(GlobalValue::TargetBallDropInBlackHole);
    game()->CheckBallEnterBlackHole(targets[0]);
    EXPECT_TRUE(GlobalValue::TargetBallDropInBlackHole);
}

TEST_F(Level, LevelEndRules) {
    struct Case {
        const char* name;
        int moved;
        int potted;
        bool wrongOrder;
        bool blackHole;
        bool pocketsClosed;
        bool ends;
        bool won;
    } cases[] = {
        {"goes_on", 3, 0, false, false, false, false, false},
        {"last_step_left", 9, 1, false, false, false, false, false},
        {"steps_used_up", 10, 2, false, false, false, true, false},
        {"all_targets_in", 10, 3, false, false, false, true, true},
        {"wrong_order", 3, 0, true, false, false, true, false},
        {"no_open_pocket", 3, 0, false, false, true, true, false},
        {"black_hole_before_all_in", 3, 3, false, true, false, true, false},
    };
    // Two cases fix the precedence of the rules. With 10 of 10 steps used and all three targets
    // in, the level is won, so the targets count before the step limit. With all three in but one
    // lost to a black hole, it is lost.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::OnGameStart();
        GlobalValue::SetMaxMoveSteps(10);
        GlobalValue::SetMovedSteps(c.moved);
        // Fills the list directly, so neither the score nor the wrong-order flag is touched on the
        // way.
        for (int i = 0; i < c.potted; ++i) GlobalValue::BallEnterList.push_back(i + 1);
        game()->isWrongKickOrder = c.wrongOrder;
        GlobalValue::TargetBallDropInBlackHole = c.blackHole;
        for (Hole* hole : registry()->GetOpenedHoles(HoleType::Normal)) {
            if (c.pocketsClosed) hole->Close();
        }
        // An ended case leaves the manager stopped, so it has to run again before IsRunning can
        // say anything about this one.
        game()->Run();
        EXPECT_EQ(game()->CheckLevelEnd(), c.ends);
        EXPECT_EQ(game()->IsRunning, !c.ends);
        EXPECT_EQ(GlobalValue::PreLevelIsWin, c.won);
        if (c.ends) {
            EXPECT_EQ(GlobalValue::NeedResetOnRivive, c.blackHole);
        }
        for (const Ref<Hole>& hole : *registry()->holes) hole->RemoveSoild();
        // Cleared so that the win of all_targets_in cannot be read as the result of wrong_order,
        // the case after it.
        GlobalValue::PreLevelIsWin = false;
        EngineLoop::RunFrames(200, shottool::ShotScene::kFrame);  // let sequences finish
    }
}

// Levels 1 and 2 offer the retry dialog for every loss; from level 3 a black-hole loss shows the
// failure for three seconds and restarts the level, any other loss offers a revive.
TEST_F(Level, FailureByLevel) {
    struct Case {
        const char* level;
        bool blackHole;
        // Null where no screen may open.
        const char* screen;
        bool restarts;
    } cases[] = {
        {"2", true, "ResetPanel", false},
        {"2", false, "ResetPanel", false},
        {"3", false, "RevivePanel", false},
        {"3", true, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.blackHole ? " black hole" : " other"));
        GlobalValue::SetCurLevelID(c.level);
        // Screens, fails and resets pile up over the four cases, so each is compared with its
        // value just before the failure.
        const size_t screens = Screens().size();
        const int fails = PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->playerFailCount;
        const int resets = flow->resets;
        game()->GameFailure(c.blackHole, c.blackHole);
        EXPECT_FALSE(game()->IsRunning);
        EXPECT_EQ(PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->playerFailCount, fails + 1);
        if (c.screen) {
            ASSERT_EQ(Screens().size(), screens + 1);
            EXPECT_EQ(Screens().back(), c.screen);
        } else {
            EXPECT_EQ(Screens().size(), screens);
        }
        // Brackets the delay: after 140 frames the restart must not have come, after 160 it must
        // have. The cases without a restart run the same time to show that none arrives late.
        EngineLoop::RunFrames(140, shottool::ShotScene::kFrame);
        EXPECT_EQ(flow->resets, resets) << "not before three seconds";
        EngineLoop::RunFrames(20, shottool::ShotScene::kFrame);
        EXPECT_EQ(flow->resets, resets + (c.restarts ? 1 : 0));
    }
    // One animation for four losses, as a black hole on level 3 is the one case that plays it.
    EXPECT_EQ(flow->failAnims, 1);
    EXPECT_TRUE(Tracked("level_failed_v4"));
    EXPECT_TRUE(Tracked("level_revive_show"));
}

TEST_F(Level, ReviveGivesFiveMoreStepsFromTheStepsUsed) {
    GlobalValue::SetMovedSteps(14);
    GlobalValue::SetMaxMoveSteps(10);
    // One of the six normal pockets is shut, so the count of 6 after the revive shows it was
    // opened again.
    registry()->CloseHoleBySoild(registry()->GetOpenedHoles(HoleType::Normal).front(), nullptr);
    game()->Revive();
    // 14 steps used plus 5 gives 19. Adding 5 to the old limit would give 15 and leave a single
    // step.
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), 19);
    EXPECT_EQ(registry()->GetOpenedHoles(HoleType::Normal).size(), 6u);
    EXPECT_TRUE(game()->IsRunning);
    EXPECT_TRUE(game()->IsState(GameState::AimBall));
}

// A level lost by a wrong-order shot and revived goes on: the revive does not fail again at once.
TEST_F(Level, ReviveAfterAWrongOrderLossGoesOn) {
    GlobalValue::CurLevelTarget = "2,1";
    // Ball 1 goes in while 2 is next, which sets the flag and books nothing.
    game()->CheckEnterBall(targets[0], true);
    ASSERT_TRUE(game()->isWrongKickOrder);
    ASSERT_TRUE(game()->CheckLevelEnd());
    // Counted after the loss, because the loss itself may open a screen.
    const size_t screens = Screens().size();
    game()->Revive();
    EXPECT_TRUE(game()->IsRunning);
    EXPECT_TRUE(game()->IsState(GameState::AimBall));
    EXPECT_EQ(Screens().size(), screens) << "no second failure";
}

// A restart clears the lost attempt's wrong-order shot as well.
TEST_F(Level, RestartForgetsTheWrongOrderShot) {
    game()->isWrongKickOrder = true;
    game()->ResetLevel();
    EXPECT_FALSE(game()->isWrongKickOrder);
    EXPECT_EQ(flow->resets, 1);
    // The restart needs a moment to finish, so IsRunning is read two frames later and not right
    // after the call.
    EngineLoop::RunFrames(2, shottool::ShotScene::kFrame);
    EXPECT_TRUE(game()->IsRunning);
}

TEST_F(Level, WinTurnsTheLeftStepsIntoScoreAndSavesTheLevel) {
    GlobalValue::SetMaxMoveSteps(10);
    GlobalValue::SetMovedSteps(4);
    GlobalValue::ComboForever = false;
    // The third limit is out of reach, so the bonus from left steps cannot lift the result above 2
    // stars.
    GlobalValue::CurLevelStarByScores = {100, 200, 100000};
    PotAll();
    ASSERT_TRUE(game()->CheckLevelComplete());
    EXPECT_FALSE(game()->IsRunning);
    EngineLoop::RunFrames(250, shottool::ShotScene::kFrame);
    // One event for each step not used: 10 - 4 = 6.
    EXPECT_EQ(flow->moveStepsToScore, 6);
    ASSERT_FALSE(Screens().empty());
    EXPECT_EQ(Screens().back(), "GameSuccessPanel");
    EXPECT_TRUE(Tracked("level_success_v4"));
    EXPECT_TRUE(Tracked("level_3"));
    EXPECT_TRUE(Tracked("level_end"));
    const PlayerDataManager::PlayerData& data = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    EXPECT_EQ(data.playerMaxLevelID, 3);
    // Stops the test before the dereference below if no stars were saved.
    ASSERT_TRUE(data.playerLevelStars);
    EXPECT_EQ(data.playerLevelStars->at("3"), 2);
    EXPECT_EQ(GlobalValue::PreLevelStar, 2);
    EXPECT_TRUE(GlobalValue::IsFirstPass);
}

// Replaying a passed level keeps its best stars: a weaker result neither lowers them nor plays
// the star animation again.
TEST_F(Level, WeakerReplayKeepsTheSavedStars) {
    // A reference to the live record, so it shows what each later pass has saved.
    const PlayerDataManager::PlayerData& data = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    ASSERT_FALSE(data.playerLevelStars && data.playerLevelStars->count("3"));
    struct Pass {
        int score;
        int stars;  // this pass
        int saved;  // kept in the record
        bool starAnimation;
        bool firstPass;
    } passes[] = {{150, 1, 1, true, true}, {350, 3, 3, true, false}, {150, 1, 3, false, false}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.score);
        GlobalValue::OnGameStart();
        GlobalValue::CurLevelStarByScores = {100, 200, 300};
        GlobalValue::SetMaxMoveSteps(10);
        // All 10 steps are used, so no left step can add to the score under test.
        GlobalValue::SetMovedSteps(10);
        GlobalValue::SetScore(p.score);
        GlobalValue::ComboForever = false;
        game()->SaveLevelData();
        EXPECT_EQ(GlobalValue::PreLevelStar, p.stars);
        ASSERT_TRUE(data.playerLevelStars);
        EXPECT_EQ(data.playerLevelStars->at("3"), p.saved);
        EXPECT_EQ(GlobalValue::ShowLevelStarAnim, p.starAnimation);
        EXPECT_EQ(GlobalValue::IsFirstPass, p.firstPass);
    }
}

// A level restarted while its win sequence still runs gets none of the old level's score steps
// or screens.
TEST_F(Level, RestartStopsTheWinSequence) {
    GlobalValue::SetMaxMoveSteps(10);
    // Leaves all ten steps to be turned into score, which keeps the sequence running when the
    // restart comes at frame 25.
    GlobalValue::SetMovedSteps(0);
    GlobalValue::ComboForever = false;
    PotAll();
    ASSERT_TRUE(game()->CheckLevelComplete());
    EngineLoop::RunFrames(25, shottool::ShotScene::kFrame);
    const int shown = flow->moveStepsToScore;
    EXPECT_GT(shown, 0);
    game()->ResetLevel();
    EngineLoop::RunFrames(250, shottool::ShotScene::kFrame);
    // Runs far past the normal end of the sequence, so a step still pending from the old attempt
    // would show up here.
    EXPECT_EQ(flow->moveStepsToScore, shown);
    for (const std::string& s : Screens()) EXPECT_NE(s, "GameSuccessPanel");
}

// A win pays its stars in "gold" and the cue skill's extra stars on top; the all-clear grade 4
// pays what its score earns, and a replay pays again.
TEST_F(Level, AWinPaysItsStarsIntoTheInventory) {
    struct Pass {
        int score;
        bool allClear;
        int extra;
        int paid;
    } passes[] = {{50, false, 0, 0}, {150, false, 0, 1}, {350, false, 2, 5}, {250, true, 0, 2}, {250, false, 1, 3}};
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.score);
        GlobalValue::OnGameStart();
        GlobalValue::CurLevelStarByScores = {100, 200, 300};
        GlobalValue::SetMaxMoveSteps(10);
        GlobalValue::SetMovedSteps(10);
        GlobalValue::SetScore(p.score);
        GlobalValue::ComboForever = p.allClear;
        GlobalValue::ExtroStarCountOnPass = p.extra;
        // Read anew for each pass, as the gold of the earlier ones stays in the inventory.
        const int before = ItemManager::Instance()->GetItemCount("gold");
        game()->SaveLevelData();
        EXPECT_EQ(ItemManager::Instance()->GetItemCount("gold"), before + p.paid);
        EXPECT_EQ(GlobalValue::PreLevelPassStarCount, p.paid);
    }
}

// The tutorial's win ends the first guide, saves it and leaves the table; it earns no stars.
TEST_F(Level, TheTutorialWinEndsTheFirstGuideAndLeavesTheTable) {
    GlobalValue::SetCurLevelID("0");
    // The tutorial is level "0" with this flag set, and both are needed to get its ending instead
    // of the normal win.
    GlobalValue::BootGuideScene = true;
    GlobalValue::Guide1Step = Guide1StepEnum::ShowKickTip;
    const int gold = ItemManager::Instance()->GetItemCount("gold");
    PotAll();
    ASSERT_TRUE(game()->CheckLevelComplete());
    EngineLoop::RunFrames(10, shottool::ShotScene::kFrame);
    const PlayerDataManager::PlayerData& data = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    EXPECT_FALSE(GlobalValue::BootGuideScene);
    // The level map it returns to moves the guide on to the target dialog.
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::ShowLevelTargetView);
    EXPECT_NE(UIManager::Instance()->GetPanel("LevelMapPanel"), nullptr);
    // The saved step stays at GameSuccess while the one in memory has already moved on to the
    // target dialog, so the two are not expected to agree.
    EXPECT_EQ(data.guide1Step, static_cast<int>(Guide1StepEnum::GameSuccess));
    const auto& all = TarvoSdk::trackedEvents();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const auto& e) {
        // Category and data are both matched, because Tracked() would accept the event of another
        // guide step.
        return e.category == "complete_guide" && e.data == "action,1_5";
    }));
    EXPECT_FALSE(Tracked("level_success_v4"));
    EXPECT_FALSE(data.playerLevelStars && data.playerLevelStars->count("0"));
    EXPECT_EQ(ItemManager::Instance()->GetItemCount("gold"), gold);
    EXPECT_TRUE(GlobalValue::PreLevelIsWin);
}
