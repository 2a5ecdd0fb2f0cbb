// The shipped screens in the languages that stress them most (right to left, Thai marks, CJK,
// long Cyrillic and German words), switched live while the screens are open, photographed for
// review by eye (build/screenshots/lang_<screen>_<language>.png).
#include "engine/render/RenderPipeline.h"
#include "flow/game/GameManager.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/sdk/SdkScreens.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "screens/failure/GameFailPanel.h"
#include "screens/failure/ResetPanel.h"
#include "screens/failure/RevivePanel.h"
#include "screens/game/GamePanel.h"
#include "screens/guide/GuideGamePanel.h"
#include "screens/home/HomePanel.h"
#include "screens/levellist/LevelPanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "screens/loading/LevelLoadingPanel.h"
#include "screens/pause/PausePanel.h"
#include "screens/poolcue/PoolCuePanel.h"
#include "screens/rewards/GoldPanels.h"
#include "screens/rewards/ItemAwardPanel.h"
#include "screens/rewards/NewPoolCueSelect.h"
#include "screens/shop/ShopPanel.h"
#include "screens/success/GameSuccessPanel.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/support/GameSceneFixture.h"

namespace {

// English is left out because the tests set it themselves before the screens come up. The first
// switch is then English to Arabic, and no picture shows a screen still in the language it opened
// in.
const LanguageType kLanguages[] = {LanguageType::Arabic, LanguageType::Thai, LanguageType::Japanese,
                                   LanguageType::Russian, LanguageType::German};

class LanguageLook : public ShippedScreenTest {
protected:
    // Opens T once and photographs it after each switch, never reopening it, so text that a screen
    // sets only while opening would stay English in the pictures. The ASSERT leaves just this
    // helper: the test is marked failed, but the calling test goes on to its next screen.
    template <class T>
    void ShootInEveryLanguage(const std::string& picture, OpenParams params = {}) {
        // The previous call ended in German, so English has to be set again before the next screen
        // opens.
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
        UIManager::Instance()->Open<T>(std::move(params));
        ASSERT_NE(UIManager::Instance()->GetPanel<T>(), nullptr);
        // At 60 frames a second this is about 0.67 s for the screen to settle. After a switch two
        // frames are enough, since the panel is already up.
        Frames(40);
        for (LanguageType language : kLanguages) {
            LanauageManager::Instance()->ChangeCurrentLanauage(language);
            Frames(2);
            EXPECT_TRUE(Photograph("lang_" + picture + "_" + ToEnumStr(language)));
        }
        // Without this the next screen would be opened and photographed with this one still under
        // it.
        UIManager::Instance()->Close<T>(false, false);
        Frames(2);
    }
};

TEST_F(LanguageLook, ScreensInFiveLanguages) {
    ShootInEveryLanguage<GamePanel>("game");
    ShootInEveryLanguage<SdkQuitPanel>("sdk_quit");
    ShootInEveryLanguage<SdkAdPanel>("sdk_ad");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(LanguageLook, HomeAndLevelScreensInFiveLanguages) {
    auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    // Four levels passed with stars from 1 to 3 give the home, map and list screens a mix of
    // looks, with level 5 next to play.
    record.playerMaxLevelID = 4;
    record.playerLevelStars = std::map<std::string, int>{{"1", 3}, {"2", 2}, {"3", 1}, {"4", 2}};
    ShootInEveryLanguage<HomePanel>("home");
    ShootInEveryLanguage<RateUsPanel>("rate_us");
    ShootInEveryLanguage<LevelMapPanel>("level_map");
    ShootInEveryLanguage<LevelPanel>("level_list");
    ShootInEveryLanguage<LevelLoadingPanel>("loading");
    ShootInEveryLanguage<ShopPanel>("shop");
    ShootInEveryLanguage<PoolCuePanel>("cues");
    // The target dialog takes no level through its open parameters. The current level is global,
    // so it is set to the first unpassed one here and put back to "0" afterwards.
    GlobalValue::SetCurLevelID("5");
    ShootInEveryLanguage<LevelTargetPanel>("level_target");
    GlobalValue::SetCurLevelID("0");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// The screens after a level's last shot, the gold dialogs, the award and the new cue.
TEST_F(LanguageLook, LevelEndScreensInFiveLanguages) {
    // The cue is put in the player's items and named as the new one before the first screen opens,
    // so the state is ready when the new cue screen comes up at the end.
    ItemManager::Instance()->AddItemCount("cue3", 1);
    PoolCueManager::Instance()->SetNewPoolCueID("cue3");
    ShootInEveryLanguage<RevivePanel>("revive");
    ShootInEveryLanguage<ResetPanel>("reset");
    ShootInEveryLanguage<GameFailPanel>("game_fail");
    ShootInEveryLanguage<PausePanel>("pause");
    // Set before the result screen opens. Four is the all-clear, one above the usual three stars.
    GlobalValue::PreLevelStar = 4;
    ShootInEveryLanguage<GameSuccessPanel>("result", {true});
    ShootInEveryLanguage<MoreGoldPanel>("more_stars");
    ShootInEveryLanguage<ItemAwardPanel>("item_award", {std::vector<ItemData>{{"gold", 20}, {"frag_cue2", 10}, {"doubleGold", 5}}});
    ShootInEveryLanguage<NewPoolCueSelect>("new_cue");
    // The manager is a singleton, so the new cue's ID would otherwise outlast this test.
    PoolCueManager::Instance()->SetNewPoolCueID("");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// A running level: the table under the head-up display, the language switched mid-level.
class LanguageLookInLevel : public GameSceneTest {
protected:
    // The metrics are refreshed after the override, so that they are worked out from 1280 by 720,
    // the size of the offscreen display the frames are drawn to.
    void SetUp() override {
        GameSceneTest::SetUp();
        Canvas::SetScreenSizeOverride({1280, 720});
        GlobalValue::RefreshScreenMetrics();
    }
    // Tweens are killed before the scene goes, so none is left to act on objects that the base
    // class tears down.
    void TearDown() override {
        TweenManager::KillAll();
        Canvas::SetScreenSizeOverride({0, 0});
        GameSceneTest::TearDown();
    }
    // The whole frame, table and screens, in each language: lang_<picture>_<language>.png.
    void ShootInEveryLanguage(const std::string& picture) {
        // The display belongs to this call and its renderer dies with it at the end of the
        // function, which is why the text cache is cleared below.
        auto display = Display::OpenOffscreen(1280, 720);
        ASSERT_NE(display, nullptr);
        for (LanguageType language : kLanguages) {
            LanauageManager::Instance()->ChangeCurrentLanauage(language);
            // One frame lets the switched texts reach the screens before the picture is drawn. The
            // level keeps running through the five switches.
            Frame();
            RenderPipeline::RenderFrame(*display);
            std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
            EXPECT_TRUE(ScreenCapture::SaveRendererToPng(display->renderer(), std::string(BILLIARDS_SCREENSHOT_DIR) +
                                                                                  "/lang_" + picture + "_" +
                                                                                  ToEnumStr(language) + ".png"));
        }
        // Must come while the display is still alive: cached text runs tied to this renderer would
        // otherwise outlast it.
        TextRunCache::ForgetRenderer(display->renderer());
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
};

TEST_F(LanguageLookInLevel, LevelScreenInFiveLanguages) {
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
    GlobalValue::SetCurLevelID("5");
    scene()->StartGame();
    for (int i = 0; i < 10; ++i) Frame();
    // Ten frames after the start the level must be waiting for a shot. If it is not, the test
    // stops here instead of photographing some other state.
    ASSERT_TRUE(Billiard::GameManager::Instance()->IsState(Billiard::GameState::AimBall));
    ShootInEveryLanguage("level");
}

TEST_F(LanguageLookInLevel, TutorialScreenInFiveLanguages) {
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
    // Init comes before StartGame, so the tutorial is already under way when level "0" starts and
    // its panel can open with the level.
    GuideManager::Instance()->Init();  // a fresh record begins the first tutorial
    GlobalValue::SetCurLevelID("0");
    scene()->StartGame();
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_NE(UIManager::Instance()->GetPanel<GuideGamePanel>(), nullptr);
    ShootInEveryLanguage("tutorial");
}

}  // namespace
