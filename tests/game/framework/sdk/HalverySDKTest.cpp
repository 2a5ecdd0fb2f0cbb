/*
 * Drives HalverySDK against TarvoSdk, whose settings decide how long ads last, whether they fail
 * and what the banner switch says. A request goes out through the wrapper, and its result comes
 * back on a later frame as a callback, a tracked event and a log line, so tests step frames before
 * they check. Both sides keep their state between tests, which is why the fixture resets TarvoSdk
 * before and after each one. Tests on ad spacing also pin the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/DateTime.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/extensions/SystemExten.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/support/SceneFixture.h"

namespace {

class SdkTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        TarvoSdk::Reset();
        // Short ads, so that the 20 frames the tests step are enough for one to finish. Set after
        // Reset, so that Reset cannot undo them.
        TarvoSdk::settings().adSeconds = 0.1f;
        TarvoSdk::settings().interstitialSeconds = 0.1f;
        sdk = HalverySDK::Instance();
        sdk->Init();
        // The lines written by Init are dropped; some tests compare the whole list of SDK lines.
        log.Clear();
    }
    void TearDown() override {
        // The override is static, so leaving it set would freeze the clock for later tests.
        DateTime::SetUtcNowOverride(std::nullopt);
        TarvoSdk::Reset();
        SceneTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Joins category and data with a bar; an event without data ends in the bar, as in
    // "video_prop4|".
    std::vector<std::string> Categories() const {
        std::vector<std::string> out;
        for (const auto& e : TarvoSdk::trackedEvents()) out.push_back(e.category + "|" + e.data);
        return out;
    }
    // rfind with position 0 matches only at the start of the message, so a line that merely
    // contains the tag is left out.
    std::vector<std::string> Hvsdk() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.message.rfind("[HVSDK]", 0) == 0) out.push_back(l.message);
        return out;
    }
    // Pins the clock to `sec` UTC seconds.
    static void At(double sec) { DateTime::SetUtcNowOverride(static_cast<int64_t>(sec * 1e7)); }

    HalverySDK* sdk = nullptr;
};

}  // namespace

TEST_F(SdkTest, EachCallWritesItsLogLine) {
    struct Case {
        std::function<void(HalverySDK*)> call;
        std::string line;
    };
    // The defaults passed in, false and 7, differ from the expected True and 60, so the lines
    // prove that the remote value was used. An event without data still ends in its colon.
    const Case cases[] = {
        {[](HalverySDK* s) { s->HasRewardAd(); }, "[HVSDK]HasRewardAd : True"},
        {[](HalverySDK* s) { s->ShowRewardAd(VideoEnum::Revive, [] {}); }, "[HVSDK]ShowRewardAd : default Revive"},
        {[](HalverySDK* s) { s->GetRemoteConfigBoolean("show_banner", false); },
         "[HVSDK]GetRemoteConfigBoolean : show_banner True"},
        {[](HalverySDK* s) { s->GetRemoteConfigInt("inter_interval", 7); }, "[HVSDK]GetRemoteConfigInt : inter_interval 60"},
        {[](HalverySDK* s) { s->TrackEvent("use_prop", "action,prop_2"); }, "[HVSDK]TrackEvent : use_prop:action,prop_2"},
        {[](HalverySDK* s) { s->TrackEvent("level_end"); }, "[HVSDK]TrackEvent : level_end:"},
        {[](HalverySDK* s) { s->CloseBanner(); }, "[HVSDK]CloseBanner"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call(sdk);
        const auto lines = Hvsdk();
        // Searches for the line instead of comparing the list, since one call may log more than
        // one line.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
}

TEST_F(SdkTest, ServerDataArrivesAfterInitAndCallsTheInitCallback) {
    int called = 0;
    // SetUp has already called Init without a callback; after this reset the count belongs to the
    // Init below.
    TarvoSdk::Reset();
    sdk->Init([&] { ++called; });
    // The data must not arrive inside Init itself, but on the next frame.
    EXPECT_FALSE(sdk->isServerDataInitialized);
    Frame();
    EXPECT_TRUE(sdk->isServerDataInitialized);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(log.AnyContains("[HVSDK]receive server result: "));
}

TEST_F(SdkTest, InitListenersTwiceDoesNotDoubleTheAdHandlers) {
    sdk->InitListeners();
    sdk->InitListeners();
    // A second handler would process each ad result twice, and with it the reward.
    EXPECT_EQ(TarvoSdk::listener().OnAdResult.count(), 1u);
    EXPECT_EQ(TarvoSdk::listener().OnReceiveServerExtra.count(), 1u);
}

TEST_F(SdkTest, ARewardIsGrantedOnceOnALaterFrameWithItsEvent) {
    int granted = 0;
    sdk->ShowRewardAd(VideoEnum::AddMoveStep, [&] { ++granted; });
    // Nothing is granted inside the call. A caller must not count on the reward before later
    // frames have run.
    EXPECT_EQ(granted, 0);
    Frames(20);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Categories(), std::vector<std::string>{"video_prop4|"});
    EXPECT_TRUE(log.AnyContains("[HVSDK]OnAdResult: success:  4, default"));
    // The stored callback is not called again by later, unrelated ad results.
    sdk->ShowInterstitialAd(nullptr);
    Frames(20);
    EXPECT_EQ(granted, 1);
}

// A second tap while the first video plays grants nothing more and takes nothing from the first.
TEST_F(SdkTest, AVideoAskedForTwiceGrantsItsRewardOnce) {
    int first = 0, second = 0, failed = 0;
    sdk->ShowRewardAd(VideoEnum::AddGold, [&] { ++first; }, [&] { ++failed; });
    // No frame has run since the first request, so that video is still unanswered. The second
    // request is dropped without calling either of its callbacks.
    sdk->ShowRewardAd(VideoEnum::AddGold, [&] { ++second; }, [&] { ++failed; });
    Frames(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(failed, 0);
    // One event as well, so the ignored request is not counted as a watched video.
    EXPECT_EQ(Categories(), std::vector<std::string>{"video_stars|"});
    // The next video after that result is played and paid as usual.
    sdk->ShowRewardAd(VideoEnum::AddGold, [&] { ++second; });
    Frames(20);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SdkTest, RewardEventsByIdAndTheDefaultIdSendsNone) {
    // Ids 1 to 10 have an event name; their neighbours 0 and 11 give an empty one.
    const std::pair<int, const char*> cases[] = {
        {0, ""},           {1, "video_prop1"},        {2, "video_prop2"},        {3, "video_prop3"},
        {4, "video_prop4"}, {5, "video_stars"},        {6, "video_daily_stars"},  {7, "video_daily_2xstars"},
        {8, "video_prop_stars"}, {9, "video_prop_2xstars"}, {10, "video_revive"}, {11, ""},
    };
    for (auto [id, name] : cases) EXPECT_EQ(HalverySDK::RewardEventName(id), name) << id;
    int granted = 0;
    // The overload without a VideoEnum value still pays the reward, but no event is tracked.
    sdk->ShowRewardAd([&] { ++granted; });
    Frames(20);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(Categories().empty());
}

TEST_F(SdkTest, AFailedVideoCallsTheFailureCallbackAndReportsIt) {
    TarvoSdk::settings().rewarded = TarvoSdk::AdState::Failing;
    int ok = 0, failed = 0;
    sdk->ShowRewardAd(VideoEnum::Revive, [&] { ++ok; }, [&] { ++failed; });
    Frames(3);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(failed, 1);
    // Failures share one event name and carry the id as data; 10 is the id that names
    // "video_revive" on success.
    EXPECT_EQ(Categories(), std::vector<std::string>{"video_failure|action,10"});
    EXPECT_TRUE(log.AnyContains("[HVSDK]OnAdResult: fails: 10, default"));
}

TEST_F(SdkTest, InterstitialsAreSpacedFromTheMomentTheyWereShown) {
    // The clock counts ticks of 100 nanoseconds, so 1000 seconds are passed on as 10,000,000,000.
    At(1000);
    int closed = 0;
    EXPECT_TRUE(sdk->ShowInterstitialAd([&] { ++closed; }));  // the first of a run always shows
    Frames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_DOUBLE_EQ(sdk->fullAdShowTime, 1000);
    EXPECT_TRUE(log.AnyContains("[HVSDK]FullAdShown: 0, default"));
    // The remote interval is 60 seconds, and 1030 - 1000 is only 30.
    At(1030);
    EXPECT_FALSE(sdk->ShowInterstitialAd([&] { ++closed; }));
    At(1060);
    EXPECT_FALSE(sdk->ShowInterstitialAd([&] { ++closed; }));  // not greater than the interval
    Frames(20);
    EXPECT_EQ(closed, 1);  // the refused callbacks were dropped
    // 1061 - 1000 is 61, just past the interval. Had a refused request moved the stored time, this
    // one would be refused too.
    At(1061);
    EXPECT_TRUE(sdk->ShowInterstitialAd([&] { ++closed; }));
    Frames(20);
    EXPECT_EQ(closed, 2);
}

TEST_F(SdkTest, AClosedInterstitialWithoutACallbackOnlyLogs) {
    // Calls the handler directly, with no interstitial requested before, so there is no close
    // callback to run.
    sdk->OnAdResult(TarvoAdEventType::FullAdClosed, 0, "default", TarvoAdType::Interstitial);
    EXPECT_EQ(Hvsdk(), std::vector<std::string>{"[HVSDK]FullAdClosed: 0, default"});
}

TEST_F(SdkTest, LevelEndInterstitialFromTheRemoteStartLevel) {
    At(5000);
    GlobalValue::SetCurLevelID("3");  // inter_level_start is 4
    sdk->ShowLevelEndInterstitialAd();
    EXPECT_FALSE(log.AnyContains("[HVSDK]ShowInterstitialAd "));
    // The start level itself already counts: 3 shows nothing, 4 does.
    GlobalValue::SetCurLevelID("4");
    sdk->ShowLevelEndInterstitialAd();
    EXPECT_TRUE(log.AnyContains("[HVSDK]ShowInterstitialAd "));
}

TEST_F(SdkTest, TheBannerNeedsTheRemoteSwitchAndEnoughLevelsPassed) {
    // A reference into the live save data, so the SDK sees each change at once.
    auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
    record.playerMaxLevelID = 2;  // banner_level_start is 3
    sdk->ShowBanner(4);
    EXPECT_FALSE(sdk->IsBannerShow);
    EXPECT_FALSE(TarvoSdk::isBannerShown());
    // The argument stays 4 in all three calls. What opens the gate is the saved level reaching 3,
    // and here the remote switch alone still holds it shut.
    record.playerMaxLevelID = 3;
    TarvoSdk::settings().banner = false;
    sdk->ShowBanner(4);
    EXPECT_FALSE(sdk->IsBannerShow);
    TarvoSdk::settings().banner = true;
    sdk->ShowBanner(4);
    EXPECT_TRUE(sdk->IsBannerShow);
    EXPECT_TRUE(TarvoSdk::isBannerShown());
    // The record belongs to a manager that outlives this test, so the level is put back to 0.
    record.playerMaxLevelID = 0;
}

TEST_F(SdkTest, ABVersionsReadTheRemoteInteger) {
    EXPECT_EQ(ABTestManager::Instance()->GetABVersion("inter_interval"), 60);
    // A key without a remote value reads as version 0.
    EXPECT_EQ(ABTestManager::Instance()->GetABVersion("unknown_ab"), 0);
}
