// The bridge's stand-in screens driven through the pointer: a rewarded video pays once, after its
// countdown and the close button; the quit question quits only on "Quit".
#include "engine/platform/Application.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/sdk/SdkScreens.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// Plays rewarded videos and the quit question on screens drawn by the presenter, and checks which
// callback or quit request results. Set-up installs the presenter and a one-second video after the
// base class has reset the SDK, and only then initialises the bridge.
class SdkOverlay : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        TarvoSdk::SetPresenter(std::make_shared<ScreenSdkPresenter>());
        TarvoSdk::settings().adSeconds = 1.0f;
        HalverySDK::Instance()->Init();
        Frames(2);
    }
    // Looks the panel up afresh on each call, as it disappears when the video is closed; null
    // means that no ad is open.
    Transform* AdPart(const char* path) const {
        auto* ad = UIManager::Instance()->GetPanel<SdkAdPanel>();
        return ad ? ad->transform()->Find(path) : nullptr;
    }
};

TEST_F(SdkOverlay, ARewardIsPaidOnceAfterTheCountdownAndTheClose) {
    int paid = 0, failed = 0;
    HalverySDK::Instance()->ShowRewardAd(VideoEnum::AddGold, [&] { ++paid; }, [&] { ++failed; });
    Frames(2);
    ASSERT_NE(AdPart("Frame/Close"), nullptr);
    EXPECT_FALSE(AdPart("Frame/Close")->gameObject()->activeSelf()) << "no close button during the countdown";
    // 70 frames are about 1.17 s, just past the one-second video.
    Frames(70);
    ASSERT_TRUE(AdPart("Frame/Close")->gameObject()->activeSelf());
    // Taken before the click, because the button is gone with the panel when the second click
    // needs its place.
    const Vector2 close = Centre(AdPart("Frame/Close"));
    Click(close);
    Frames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(UIManager::Instance()->GetPanel<SdkAdPanel>(), nullptr);
    // A second click where the button was reaches nothing that pays.
    Click(close);
    Frames(3);
    EXPECT_EQ(paid, 1);
}

TEST_F(SdkOverlay, ClosingBeforeTheEndPaysNothing) {
    int paid = 0, failed = 0;
    HalverySDK::Instance()->ShowRewardAd(VideoEnum::Revive, [&] { ++paid; }, [&] { ++failed; });
    Frames(10);
    // Called directly, since the close button is still hidden after 10 frames (0.17 s) and could
    // not be clicked.
    UIManager::Instance()->GetPanel<SdkAdPanel>()->OnCloseClick();
    Frames(3);
    EXPECT_EQ(paid, 0);
    // An early close must report failure, so that the caller is not left waiting for an answer.
    EXPECT_EQ(failed, 1);
}

TEST_F(SdkOverlay, QuitAsksFirst) {
    HalverySDK::Instance()->OnQuitGame();
    Frames(30);
    ASSERT_NE(UIManager::Instance()->GetPanel<SdkQuitPanel>(), nullptr);
    // The same call opens the question when it is closed and dismisses it when it is open.
    HalverySDK::Instance()->OnQuitGame();  // a second back press while the question is up
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel<SdkQuitPanel>(), nullptr) << "the back key dismisses it";
    EXPECT_FALSE(Application::isQuitRequested());
    HalverySDK::Instance()->OnQuitGame();
    Frames(30);
    auto* quit = UIManager::Instance()->GetPanel<SdkQuitPanel>();
    ASSERT_NE(quit, nullptr);
    ClickOn(quit->transform()->Find("Frame/Stay"));
    Frames(20);
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_EQ(UIManager::Instance()->GetPanel<SdkQuitPanel>(), nullptr);
    HalverySDK::Instance()->OnQuitGame();
    Frames(30);
    ClickOn(UIManager::Instance()->GetPanel<SdkQuitPanel>()->transform()->Find("Frame/Quit"));
    EXPECT_TRUE(Application::isQuitRequested());
    // The request is held by Application and not by the fixture, so it would otherwise still be
    // set for later tests.
    Application::ClearQuitRequest();
}

}  // namespace
