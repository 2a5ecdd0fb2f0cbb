#pragma once

#include <functional>
#include <string>

#include "engine/async/Coroutine.h"
#include "engine/sdk/TarvoSdk.h"
#include "framework/extensions/EnumText.h"
#include "framework/singletons/Singletons.h"

// The reward id sent with every rewarded video; the value is what the bridge receives.
NAMED_ENUM(VideoEnum, Default = 0, AddExtendLine = 1, AddPutWhiteBall = 2, AddClearBall = 3, AddMoveStep = 4,
           AddGold = 5, ShopStarPick = 6, ShopPropPick = 7, ShopPropsStar = 8, ShopPropsDoubleStar = 9,
           Revive = 10);

// The game's single road to the ads, analytics and remote-settings bridge (TarvoSdk): rewarded
// videos with a reward id, interstitials spaced by the remote "inter_interval", the banner gated
// by remote settings and progress, analytics, remote values, the store rating and the quit
// dialog. It turns the bridge's ad results into the caller's callbacks and analytics events, and
// writes an "[HVSDK]" log line for nearly every call.
class HalverySDK : public PersistentSingleton<HalverySDK> {
public:
    using RewardAdCallback = std::function<void()>;
    using InitCallback = std::function<void()>;

    RewardAdCallback _rewardAdSucc;
    RewardAdCallback _rewardAdFail;
    bool rewardAdPending = false;  // a video was asked for and its result has not arrived
    InitCallback _initCallback;
    bool isServerDataInitialized = false;
    std::function<void()> onFullAdClosed;
    bool IsBannerShow = false;
    double fullAdShowTime = 0;  // UTC seconds at which the last interstitial was reported shown

    void Init(InitCallback completeCallback = nullptr);
    // Subscribes the handlers to the bridge's listener; a second call does not double them.
    void InitListeners();

    bool HasRewardAd(const std::string& tag = "default");
    // Exactly one of the callbacks runs, once, on a later frame. Asked again before that result,
    // it does nothing: the first video keeps its callbacks.
    void ShowRewardAd(VideoEnum rewardId, RewardAdCallback succ, RewardAdCallback fail = nullptr);
    void ShowRewardAd(RewardAdCallback succ, RewardAdCallback fail = nullptr);

    bool GetRemoteConfigBoolean(const std::string& key, bool defaultValue = false);
    int GetRemoteConfigInt(const std::string& key, int defaultValue = 0);
    std::string GetRemoteConfigString(const std::string& key, const std::string& defaultValue = {});

    // False, dropping the callback, while the last interstitial was shown no more than
    // "inter_interval" seconds ago.
    bool ShowInterstitialAd(std::function<void()> closeCallback);
    void ShowInterstitialAd(float delay, std::function<void()> closeCallback);
    bool HasInterstitialAd(const std::string& tag = "default");
    void ShowLevelEndInterstitialAd();

    void ShowBanner(int pos);
    void CloseBanner();

    // Logs "[HVSDK]TrackEvent : <category>:<data>"; data is empty or "action,<value>".
    void TrackEvent(const std::string& category, const std::string& keyValueData = {});
    void RaiseRateUs();
    void OnQuitGame();

    // The bridge's callbacks.
    void OnAdResult(TarvoAdEventType type, int rewardId, const std::string& tag, TarvoAdType adType);
    void OnReceiveServerExtra(const std::string& text);
    void OnNotificationData(const std::string& text);
    void OnPaymentResult(TarvoPaymentResult result, const std::string& billId);
    void OnSNSEvent(TarvoSnsEventType type, int value);
    void OnNetworkChangedEvent(TarvoNetworkStatus status);

    // The analytics event of a finished rewarded video; empty for Default and unknown ids.
    static std::string RewardEventName(int rewardId);

protected:
    void OnDestroy() override;

private:
    // The callback to run for a result; both are cleared, so neither can run again.
    RewardAdCallback TakeRewardCallback(RewardAdCallback& which);
    Coroutine DelayedInterstitial(float delay, std::function<void()> closeCallback);
};

// The per-scene reader of A/B versions from the remote settings.
class ABTestManager : public SceneSingleton<ABTestManager> {
public:
    int GetABVersion(const std::string& key);
};
