#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/sdk/TarvoSdk.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

class TarvoSdkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TarvoSdk::Reset();
        // Shipped values that the tests start from; a test may write remote_config.json into the
        // data folder to override them.
        resources.Write("Configs/RemoteConfig.json", R"({"inter_interval": 60, "show_banner": true})");
    }
    void TearDown() override {
        TarvoSdk::Reset();
        EngineTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Init reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(data.File(name)) << text; }
    // Ad events seen by a listener, as "type:id".
    void ListenAds() {
        TarvoSdk::listener().OnAdResult.Subscribe(this, [this](TarvoAdEventType t, int id, std::string, TarvoAdType) {
            ads.push_back(std::to_string(static_cast<int>(t)) + ":" + std::to_string(id));
        });
    }
    ScratchDataFolder data;
    ScratchResourceFolder resources;
    std::vector<std::string> ads;
};

// A presenter that keeps the overlay's close for the test to press.
struct HeldPresenter : TarvoSdkPresenter {
    // Stays empty until ShowAd is called, so it also tells whether an ad was put on screen at all.
    std::function<void(bool)> close;
    std::function<void(bool)> quit;
    int banners = 0;
    void ShowAd(TarvoAdType, float, std::function<void(bool)> closed) override { close = std::move(closed); }
    void ShowBanner(int) override { ++banners; }
    void HideBanner() override { --banners; }
    void ConfirmQuit(std::function<void(bool)> answer) override { quit = std::move(answer); }
    void ShowRating() override {}
};

}  // namespace

TEST_F(TarvoSdkTest, RemoteValuesComeFromTheShippedFileWithTheDataFolderOverride) {
    Write("remote_config.json", R"({"inter_interval": 5, "extra": "x", "flag": true})");
    TarvoSdk::Init();
    // The two files are merged key by key: 5 replaces the shipped 60, while show_banner, which the
    // override lacks, keeps its shipped value.
    EXPECT_EQ(TarvoSdk::GetRemoteConfigInt("inter_interval"), 5);        // overridden
    EXPECT_TRUE(TarvoSdk::GetRemoteConfigBoolean("show_banner"));       // shipped
    EXPECT_EQ(TarvoSdk::GetRemoteConfigString("extra"), "x");           // override only
    EXPECT_TRUE(TarvoSdk::GetRemoteConfigBoolean("flag"));
    EXPECT_EQ(TarvoSdk::GetRemoteConfigInt("missing"), 0);
    EXPECT_FALSE(TarvoSdk::GetRemoteConfigBoolean("missing"));
    EXPECT_EQ(TarvoSdk::GetRemoteConfigString("missing"), "");
}

TEST_F(TarvoSdkTest, ABrokenOverrideFileIsIgnored) {
    Write("remote_config.json", "{not json");
    TarvoSdk::Init();
    EXPECT_EQ(TarvoSdk::GetRemoteConfigInt("inter_interval"), 60);
}

TEST_F(TarvoSdkTest, AnalyticsAreAppendedAsJsonLinesOnceInitialised) {
    // Sent before Init, so it must not reach the file but still counts among the tracked events: 2
    // lines below against 3 events.
    TarvoSdk::TrackEvent("before_init", "");
    TarvoSdk::Init();
    TarvoSdk::TrackEvent("level_start_v4", "action,level_3");
    TarvoSdk::TrackEvent("quote\"d", "a\nb");
    std::ifstream in(TarvoSdk::AnalyticsFilePath());
    std::vector<nlohmann::json> lines;
    // Each line has to parse by itself. The newline in "a\nb" must therefore be written escaped,
    // or it would split one record into two broken ones.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_start_v4");
    EXPECT_EQ(lines[0]["data"], "action,level_3");
    EXPECT_EQ(lines[1]["event"], "quote\"d");
    EXPECT_EQ(lines[1]["data"], "a\nb");
    EXPECT_EQ(TarvoSdk::trackedEvents().size(), 3u);
}

TEST_F(TarvoSdkTest, ResultsArriveOnALaterFrameAndAnAdClosesOnce) {
    auto presenter = std::make_shared<HeldPresenter>();
    TarvoSdk::SetPresenter(presenter);
    TarvoSdk::Init();
    ListenAds();
    TarvoSdk::ShowRewardAd("default", 4);
    EXPECT_TRUE(ads.empty());  // never inside the call
    EngineLoop::Step(0.02f);
    EXPECT_EQ(ads, std::vector<std::string>({"5:4"}));
    // The reward ad counts as unavailable while one is open, and becomes available again after the
    // close has been delivered.
    EXPECT_FALSE(TarvoSdk::HasRewardAd("default"));  // one ad at a time
    ASSERT_TRUE(presenter->close);
    presenter->close(true);
    // A second close must add nothing: the list below holds one 6 and one 8, even after two more
    // frames.
    presenter->close(true);
    EngineLoop::Step(0.02f);
    EngineLoop::Step(0.02f);
    EXPECT_EQ(ads, std::vector<std::string>({"5:4", "6:4", "8:4"}));
    EXPECT_TRUE(TarvoSdk::HasRewardAd("default"));
}

TEST_F(TarvoSdkTest, AnAdClosedEarlyOrSetToFailReportsAFailure) {
    struct Case {
        TarvoSdk::AdState state;
        bool closeCompleted;
        std::vector<std::string> expected;
    };
    // An ad that opens and is closed without completing reports 7 in place of the 6 of a completed
    // one, then 8. When it can't be shown, 7 comes alone, with neither 5 nor 8.
    const Case cases[] = {
        {TarvoSdk::AdState::Ready, false, {"5:2", "7:2", "8:2"}},
        {TarvoSdk::AdState::Failing, true, {"7:2"}},
        {TarvoSdk::AdState::Unavailable, true, {"7:2"}},
    };
    for (const Case& c : cases) {
        // The reset comes first in each pass; presenter, state and listener are set up after it.
        TarvoSdk::Reset();
        ads.clear();
        auto presenter = std::make_shared<HeldPresenter>();
        TarvoSdk::SetPresenter(presenter);
        TarvoSdk::settings().rewarded = c.state;
        // Failing still claims to have an ad, and the failure appears only when it is shown.
        // Unavailable says so up front.
        EXPECT_EQ(TarvoSdk::HasRewardAd("default"), c.state != TarvoSdk::AdState::Unavailable);
        ListenAds();
        TarvoSdk::ShowRewardAd("default", 2);
        EngineLoop::Step(0.02f);
        // Calling an empty std::function throws, and close is set only if the presenter was asked
        // to show the ad.
        if (presenter->close) presenter->close(c.closeCompleted);
        EngineLoop::Step(0.02f);
        EXPECT_EQ(ads, c.expected) << static_cast<int>(c.state);
    }
}

TEST_F(TarvoSdkTest, WithoutAPresenterAnAdEndsAfterItsCountdown) {
    TarvoSdk::settings().interstitialSeconds = 0.5f;
    ListenAds();
    TarvoSdk::ShowAd("default");
    // 10 frames of 0.02 s make 0.2 s, short of the 0.5 s countdown. The 30 further frames bring it
    // to 0.8 s, past the end.
    EngineLoop::RunFrames(10, 0.02f);
    EXPECT_EQ(ads, std::vector<std::string>({"11:0"}));
    EngineLoop::RunFrames(30, 0.02f);
    EXPECT_EQ(ads, std::vector<std::string>({"11:0", "10:0"}));
}

TEST_F(TarvoSdkTest, QuitAsksThePresenterAndQuitsOnYes) {
    auto presenter = std::make_shared<HeldPresenter>();
    TarvoSdk::SetPresenter(presenter);
    TarvoSdk::OnExit();
    ASSERT_TRUE(presenter->quit);
    presenter->quit(false);
    EXPECT_FALSE(Application::isQuitRequested());
    // Asks again to get a fresh answer callback, as the first one has already been answered with
    // no.
    TarvoSdk::OnExit();
    presenter->quit(true);
    EXPECT_TRUE(Application::isQuitRequested());
    // Leaves no quit request pending once the test is over.
    Application::ClearQuitRequest();
}

TEST_F(TarvoSdkTest, ListenerHandlersAreKeyedByOwner) {
    int calls = 0;
    int owner = 0;
    auto& e = TarvoSdk::listener().OnReceiveServerExtra;
    e.Subscribe(&owner, [&](std::string) { ++calls; });
    e.Unsubscribe(&owner);
    // The same owner subscribes again after leaving. A count of 1 shows that the removed handler
    // is gone and that the new one works.
    e.Subscribe(&owner, [&](std::string) { ++calls; });
    TarvoSdk::Init();
    EngineLoop::Step(0.02f);
    EXPECT_EQ(calls, 1);
}
