// The whole game headless, through the pointer: boot, home, the level map, the target dialog of
// level 1, the level with its game screen, a shot, the pause dialog and its home button back to
// the map. Each screen is photographed into
// build/screenshots/e2e_*.png.
#include "engine/ui/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/boot/BootScene.h"
#include "flow/game/GameManager.h"
#include "flow/game/GameState.h"
#include "framework/sdk/SdkScreens.h"
#include "flow/gamescene/GameScene.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "screens/home/HomePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/game/e2e/WholeGameFixture.h"
#include "tests/game/support/TutorialMoves.h"

namespace {

class BootToLevel : public WholeGameTest {
protected:
    void SetUp() override {
        WholeGameTest::SetUp();
        // A player who finished the tutorial in an earlier run.
        PlayerPrefs::SetInt("clearVersion", 1);
        PlayerPrefs::Save();
        auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
        record.guide1Step = 7;
        record.guide2Step = 10;
        record.guide3Step = 7;
        PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage();
    }
};

}  // namespace

TEST_F(BootToLevel, HomeMapLevelAndBack) {
    GameObject::Create("Boot")->AddComponent<BootScene>();
    HomePanel* home = WaitFor<HomePanel>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(GameScene::Instance(), nullptr) << "the game scene is loaded under the home screen";
    EXPECT_TRUE(PhotographAll("e2e_1_home"));

    ClickOn(home->transform()->Find("Play"));
    LevelMapPanel* map = WaitFor<LevelMapPanel>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(UIManager::Instance()->GetPanel<HomePanel>(), nullptr);
    EXPECT_TRUE(PhotographAll("e2e_2_map"));

    LevelMapListItem* first = nullptr;
    for (auto* node : map->GetComponentsInChildren<LevelMapListItem>())
        if (node->index == 0) first = node;
    ASSERT_NE(first, nullptr);
    ClickOn(first->transform());
    LevelTargetPanel* target = WaitFor<LevelTargetPanel>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->levelTxt->text(), "Level 1");
    EXPECT_TRUE(PhotographAll("e2e_3_target"));

    ClickOn(target->transform()->Find("Frame/Play"));
    GamePanel* game = WaitFor<GamePanel>();
    ASSERT_NE(game, nullptr);
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel<LevelTargetPanel>(), nullptr);
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "the map is hidden under the level";
    EXPECT_TRUE(GlobalValue::InGameScene);
    EXPECT_TRUE(PhotographAll("e2e_4_level"));

    // A shot through the force bar; the moves counter follows once the balls have stopped.
    auto* bar = game->GetComponentInChildren<Billiard::GameKickForceView>();
    ASSERT_NE(bar, nullptr);
    TutorialMoves::PullAndRelease(*script, bar, [] { Frame(); });
    for (int i = 0; i < 900 && !(GlobalValue::MovedSteps() > 0 && Billiard::GameManager::Instance()->IsState(Billiard::GameState::AimBall)); ++i)
        Frame();
    EXPECT_GT(GlobalValue::MovedSteps(), 0) << "the shot was played and counted";
    ASSERT_TRUE(Billiard::GameManager::Instance()->IsState(Billiard::GameState::AimBall));
    Frames(30);
    EXPECT_TRUE(PhotographAll("e2e_5_after_the_shot"));

    // The pause button (an interstitial may come first: it is closed once it allows), then home.
    ClickOn(game->transform()->Find("Pause"));
    if (SdkAdPanel* ad = WaitFor<SdkAdPanel>(10)) {
        Transform* close = ad->transform()->Find("Frame/Close");
        for (int i = 0; i < 600 && !close->gameObject()->activeSelf(); ++i) Frame();
        ClickOn(close);
        Frames(30);
    }
    UIPanel* pause = UIManager::Instance()->GetPanel("PausePanel");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->transform()->Find("Frame/Resume")->gameObject()->activeSelf()) << "a level to resume";
    EXPECT_TRUE(PhotographAll("e2e_6_pause"));
    ClickOn(pause->transform()->Find("Frame/Home"));
    map = WaitFor<LevelMapPanel>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_EQ(UIManager::Instance()->GetPanel<GamePanel>(), nullptr);
    EXPECT_EQ(UIManager::Instance()->GetPanel("PausePanel"), nullptr);
    EXPECT_TRUE(PhotographAll("e2e_7_back_to_map"));
    // The cue's model is the cue engineers' asset; until it ships the level logs its absence.
    std::vector<std::string> errors;
    for (const std::string& e : log.errors())
        if (e != "Asset 没有 PoolCue") errors.push_back(e);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
