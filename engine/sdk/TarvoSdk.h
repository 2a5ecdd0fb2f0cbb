#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The ads, analytics and remote-settings bridge, with a local implementation for desktops:
//
// - rewarded videos and interstitials are a short simulated ad: the presenter shows an overlay
//   with a countdown and then a close button; closing it ends the ad (a rewarded video that ran
//   its countdown reports RewardAdShowFinished). Without a presenter an ad ends by itself after
//   its countdown. Results always arrive on a later frame, on the main thread, through the
//   listener, never inside the call that asked for the ad;
// - `Settings` make videos or interstitials unavailable (Has* answer false) or failing (they
//   report RewardAdShowFailed / FullAdShowFailed instead of playing); the data folder's
//   "sdk_settings.json" sets them at start, {"rewarded": "ready" | "unavailable" | "failing",
//   "interstitial": ..., "banner": true, "adSeconds": 3, "interstitialSeconds": 2};
// - the banner is a placeholder strip the presenter draws;
// - analytics events are appended as JSON lines to "analytics.jsonl" in the data folder;
// - remote settings come from the shipped "Configs/RemoteConfig" (a JSON object), each key
//   overridden by the data folder's "remote_config.json"; a key in neither reads 0, false or "";
// - Rate() and OnExit() hand the store-rating flow and the quit confirmation to the presenter
//   (without one, Rate only logs and OnExit quits at once).
//
// Everything is main-thread only.

// One event of the bridge's listener. Handlers are keyed by their owner, so an owner can drop its
// handlers and subscribe again without doubling them.
template <class... A>
class TarvoSdkEvent {
public:
    void Subscribe(const void* owner, std::function<void(A...)> handler) {
        handlers_.emplace_back(owner, std::move(handler));
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
    }
    // Handlers added or removed by a handler take effect from the next Raise.
    void Raise(A... args) const {
        const auto copy = handlers_;
        for (const auto& h : copy) h.second(args...);
    }
    size_t count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::vector<std::pair<const void*, std::function<void(A...)>>> handlers_;
};

enum class TarvoAdEventType {
    RewardAdLoaded = 4,
    RewardAdShown = 5,
    RewardAdShowFinished = 6,
    RewardAdShowFailed = 7,
    RewardAdClosed = 8,
    FullAdLoaded = 9,
    FullAdClosed = 10,
    FullAdShown = 11,
    FullAdShowFailed = 12,
};
enum class TarvoAdType { Reward = 0, Interstitial = 1, Banner = 2 };
enum class TarvoPaymentResult { Success = 1, Failed = 2 };
enum class TarvoSnsEventType { LoginSuccess = 0, LoginFailed = 1, ShareSuccess = 2, ShareFailed = 3 };
enum class TarvoNetworkStatus { NotReachable = 0, ViaWifi = 1, ViaMobile = 2 };

const char* TarvoSnsEventTypeName(TarvoSnsEventType t);
const char* TarvoNetworkStatusName(TarvoNetworkStatus s);

// The events the bridge raises.
struct TarvoSdkListener {
    // type, reward id, tag, ad type
    TarvoSdkEvent<TarvoAdEventType, int, std::string, TarvoAdType> OnAdResult;
    TarvoSdkEvent<TarvoPaymentResult, std::string> OnPaymentResult;
    TarvoSdkEvent<std::string> OnReceiveServerExtra;
    TarvoSdkEvent<std::string> OnNotificationData;
    TarvoSdkEvent<TarvoSnsEventType, int> OnSNSEvent;
    TarvoSdkEvent<TarvoNetworkStatus> OnNetworkChangedEvent;
};

// What the bridge asks of the screen: the ad overlay, the banner strip, the quit confirmation
// and the rating flow. The game supplies one (its screens); tests may supply their own.
class TarvoSdkPresenter {
public:
    virtual ~TarvoSdkPresenter() = default;
    // Shows the simulated ad for `seconds`; calls `closed` once when the player closes it, with
    // whether the countdown had run out.
    virtual void ShowAd(TarvoAdType type, float seconds, std::function<void(bool completed)> closed) = 0;
    virtual void ShowBanner(int position) = 0;
    virtual void HideBanner() = 0;
    // Calls `answer` once with the player's choice.
    virtual void ConfirmQuit(std::function<void(bool quit)> answer) = 0;
    virtual void ShowRating() = 0;
};

class TarvoSdk {
public:
    enum class AdState { Ready, Unavailable, Failing };
    struct Settings {
        AdState rewarded = AdState::Ready;
        AdState interstitial = AdState::Ready;
        bool banner = true;
        float adSeconds = 3.0f;
        float interstitialSeconds = 2.0f;
    };
    struct TrackedEvent {
        std::string category;
        std::string data;
    };

    // Reads the settings and the remote values; reports the server data on a later frame.
    static void Init();
    static bool isInitialized();
    static TarvoSdkListener& listener();

    static bool HasRewardAd(const std::string& tag);
    static void ShowRewardAd(const std::string& tag, int rewardId);
    static bool HasInterstitial(const std::string& tag);
    static void ShowAd(const std::string& tag);
    static bool HasBanner(const std::string& tag);
    static void ShowBanner(int position);
    static void CloseBanner();
    static bool isBannerShown();
    // Whether an ad is on screen (or, without a presenter, counting down).
    static bool isAdPlaying();

    static void TrackEvent(const std::string& category, const std::string& data);
    // Every event tracked since the last Reset, in order.
    static const std::vector<TrackedEvent>& trackedEvents();

    static bool GetRemoteConfigBoolean(const std::string& key);
    static int GetRemoteConfigInt(const std::string& key);
    static std::string GetRemoteConfigString(const std::string& key);

    static void Rate();
    static void OnExit();

    static Settings& settings();
    static void SetPresenter(std::shared_ptr<TarvoSdkPresenter> presenter);
    static TarvoSdkPresenter* presenter();

    // Forgets everything: settings, remote values, listeners, presenter, tracked events (tests).
    static void Reset();

    static std::string AnalyticsFilePath();
};
