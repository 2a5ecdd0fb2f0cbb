// Each shipped screen opens from its asset without a logged problem and is photographed for
// review by eye (build/screenshots/screen_*.png).
#include "framework/localisation/LanauageManager.h"
#include "framework/sdk/SdkScreens.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "screens/home/HomePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// Each screen in English, in a long language and in a right-to-left one.
const std::pair<LanguageType, const char*> kLanguages[] = {
    {LanguageType::English, ""}, {LanguageType::German, "_de"}, {LanguageType::Arabic, "_ar"}};

// Opens the shipped screens, lets them settle and saves a picture of each, most of them once per
// language. A test fails if a panel does not open, a picture cannot be written or an error was
// logged on the way. The pictures themselves are not compared with anything.
class ScreenLook : public ShippedScreenTest {
protected:
    template <class T>
    T* OpenAndShoot(const std::string& picture) {
        UIManager::Instance()->Open<T>();
        T* panel = UIManager::Instance()->GetPanel<T>();
        EXPECT_NE(panel, nullptr);
        Frames(40);  // open clips have played
        EXPECT_TRUE(Photograph(picture));
        return panel;
    }
    template <class T>
    void ShootInEachLanguage(const std::string& picture) {
        for (const auto& [language, suffix] : kLanguages) {
            // Switched before the screen opens, so that it is built in that language. The screen
            // is closed again before the next switch.
            LanauageManager::Instance()->ChangeCurrentLanauage(language);
            OpenAndShoot<T>(picture + suffix);
            UIManager::Instance()->Close<T>(false, false);
            Frames(2);
        }
        // The language belongs to a singleton, so it is put back for what runs next.
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
    }
};

TEST_F(ScreenLook, GameScreen) {
    ShootInEachLanguage<GamePanel>("screen_game");
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ScreenLook, HomeAndLevelScreens) {
    auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    // Four levels with different star counts give the map more than one kind of entry to draw.
    record.playerMaxLevelID = 4;
    record.playerLevelStars = std::map<std::string, int>{{"1", 3}, {"2", 4}, {"3", 1}, {"4", 2}};
    ShootInEachLanguage<HomePanel>("screen_home");
    ShootInEachLanguage<RateUsPanel>("screen_rate_us");
    ShootInEachLanguage<LevelMapPanel>("screen_level_map");
    // The target screen describes the current level, so one has to be chosen first.
    GlobalValue::SetCurLevelID("5");
    ShootInEachLanguage<LevelTargetPanel>("screen_level_target");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ScreenLook, SdkScreens) {
    OpenAndShoot<SdkBannerPanel>("screen_sdk_banner");
    auto* ad = OpenAndShoot<SdkAdPanel>("screen_sdk_ad");
    // With a length of 0 the countdown is over at once, which gives the picture of the finished
    // state.
    ad->Play(TarvoAdType::Reward, 0, nullptr);
    Frames(2);
    EXPECT_TRUE(Photograph("screen_sdk_ad_done"));
    UIManager::Instance()->Close<SdkAdPanel>(false, false);
    ShootInEachLanguage<SdkQuitPanel>("screen_sdk_quit");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
