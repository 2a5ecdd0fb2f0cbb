// Each shipped screen opens from its asset without a logged problem and is photographed for
// review by eye (build/screenshots/screen_*.png).
#include "framework/sdk/SdkScreens.h"
#include "screens/game/GamePanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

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
};

TEST_F(ScreenLook, GameScreen) {
    OpenAndShoot<GamePanel>("screen_game");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(ScreenLook, SdkScreens) {
    OpenAndShoot<SdkBannerPanel>("screen_sdk_banner");
    auto* ad = OpenAndShoot<SdkAdPanel>("screen_sdk_ad");
    ad->Play(TarvoAdType::Reward, 0, nullptr);
    Frames(2);
    EXPECT_TRUE(Photograph("screen_sdk_ad_done"));
    UIManager::Instance()->Close<SdkAdPanel>(false, false);
    OpenAndShoot<SdkQuitPanel>("screen_sdk_quit");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
