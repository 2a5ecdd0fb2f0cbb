/*
 * Passes ad, analytics and remote-setting calls to TarvoSdk and turns the events it sends back
 * into callbacks, analytics and log lines. Init starts the bridge and subscribes the handlers; ad
 * results then arrive through OnAdResult, not as return values of the calls that asked for them. A
 * rewarded video holds one pair of callbacks behind rewardAdPending until its result takes them
 * out. An interstitial holds one close callback, and the time it was shown spaces the next
 * request. ABTestManager reads its versions through the same remote-setting calls.
 */
#include "framework/sdk/HalverySDK.h"

#include "engine/log/Debug.h"
#include "engine/time/DateTime.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/extensions/SystemExten.h"
#include "framework/state/GlobalValue.h"

REGISTER_COMPONENT(HalverySDK);
REGISTER_COMPONENT(ABTestManager);

namespace {

constexpr const char* kTag = "default";

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Both sides of the interstitial spacing, the shown time and the present time, must come from this
// clock to be comparable.
double UtcNowSec() { return SystemExten::GetTotalTimeSec(DateTime::UtcNow().Ticks); }

}  // namespace

// Takes a plain int because that is what the bridge hands back with a result. OnAdResult reads an
// empty name as "send no event"; id 10, Revive, gives "video_revive". A new VideoEnum value needs
// a case here to be tracked.
std::string HalverySDK::RewardEventName(int rewardId) {
    switch (static_cast<VideoEnum>(rewardId)) {
        case VideoEnum::AddExtendLine: return "video_prop1";
        case VideoEnum::AddPutWhiteBall: return "video_prop2";
        case VideoEnum::AddClearBall: return "video_prop3";
        case VideoEnum::AddMoveStep: return "video_prop4";
        case VideoEnum::AddGold: return "video_stars";
        case VideoEnum::ShopStarPick: return "video_daily_stars";
        case VideoEnum::ShopPropPick: return "video_daily_2xstars";
        case VideoEnum::ShopPropsStar: return "video_prop_stars";
        case VideoEnum::ShopPropsDoubleStar: return "video_prop_2xstars";
        case VideoEnum::Revive: return "video_revive";
        default: return {};
    }
}

void HalverySDK::Init(InitCallback completeCallback) {
    Debug::Log("[HVSDK]Init");
    _initCallback = std::move(completeCallback);
    TarvoSdk::Init();
    InitListeners();
}

void HalverySDK::InitListeners() {
    TarvoSdkListener& l = TarvoSdk::listener();
    // Removing this object's earlier handler first makes a repeated call replace it, so one ad
    // result does not reach OnAdResult twice.
    l.OnAdResult.Unsubscribe(this);
    l.OnAdResult.Subscribe(this, [this](TarvoAdEventType type, int id, std::string tag, TarvoAdType adType) {
        OnAdResult(type, id, tag, adType);
    });
    l.OnPaymentResult.Unsubscribe(this);
    l.OnPaymentResult.Subscribe(this, [this](TarvoPaymentResult r, std::string id) { OnPaymentResult(r, id); });
    l.OnReceiveServerExtra.Unsubscribe(this);
    l.OnReceiveServerExtra.Subscribe(this, [this](std::string text) { OnReceiveServerExtra(text); });
    l.OnNotificationData.Unsubscribe(this);
    l.OnNotificationData.Subscribe(this, [this](std::string text) { OnNotificationData(text); });
    // These two are only ever added, as the bridge's own samples do.
    l.OnSNSEvent.Subscribe(this, [this](TarvoSnsEventType t, int v) { OnSNSEvent(t, v); });
    l.OnNetworkChangedEvent.Subscribe(this, [this](TarvoNetworkStatus s) { OnNetworkChangedEvent(s); });
}

void HalverySDK::OnDestroy() {
    // The bridge outlives the manager; its handlers must not reach a destroyed one.
    TarvoSdkListener& l = TarvoSdk::listener();
    // The handlers capture this, so each event subscribed in InitListeners needs its matching line
    // here.
    l.OnAdResult.Unsubscribe(this);
    l.OnPaymentResult.Unsubscribe(this);
    l.OnReceiveServerExtra.Unsubscribe(this);
    l.OnNotificationData.Unsubscribe(this);
    l.OnSNSEvent.Unsubscribe(this);
    l.OnNetworkChangedEvent.Unsubscribe(this);
}

bool HalverySDK::HasRewardAd(const std::string& tag) {
    const bool has = TarvoSdk::HasRewardAd(tag);
    Debug::Log(std::string("[HVSDK]HasRewardAd : ") + TrueFalse(has));
    return has;
}

void HalverySDK::ShowRewardAd(VideoEnum rewardId, RewardAdCallback succ, RewardAdCallback fail) {
    Debug::Log(std::string("[HVSDK]ShowRewardAd : ") + kTag + " " + ToEnumStr(rewardId));
    // A second tap while a video is on its way must neither replace the first one's reward nor
    // let the bridge's refusal of it cancel that reward.
    if (rewardAdPending) {
        Debug::Log("[HVSDK]ShowRewardAd ignored: a video is already playing");
        return;
    }
    // The callbacks and the flag are set before the bridge is called, so they are in place
    // whenever the result arrives.
    _rewardAdSucc = std::move(succ);
    _rewardAdFail = std::move(fail);
    rewardAdPending = true;
    TarvoSdk::ShowRewardAd(kTag, static_cast<int>(rewardId));
}

// With the Default id a finished video runs its callback but sends no reward event, since
// RewardEventName gives an empty name for 0. A failed one is still tracked, as "action,0".
void HalverySDK::ShowRewardAd(RewardAdCallback succ, RewardAdCallback fail) {
    ShowRewardAd(VideoEnum::Default, std::move(succ), std::move(fail));
}

// The argument refers to one of the two members cleared below, so it has to be moved out first;
// clearing first would return an empty callback. The pending flag also drops before the caller
// runs the result, which lets a reward callback ask for another video straight away.
HalverySDK::RewardAdCallback HalverySDK::TakeRewardCallback(RewardAdCallback& which) {
    RewardAdCallback taken = std::move(which);
    _rewardAdSucc = nullptr;
    _rewardAdFail = nullptr;
    rewardAdPending = false;
    return taken;
}

bool HalverySDK::GetRemoteConfigBoolean(const std::string& key, bool) {
    const bool v = TarvoSdk::GetRemoteConfigBoolean(key);
    Debug::Log("[HVSDK]GetRemoteConfigBoolean : " + key + " " + TrueFalse(v));
    return v;
}

int HalverySDK::GetRemoteConfigInt(const std::string& key, int) {
    const int v = TarvoSdk::GetRemoteConfigInt(key);
    Debug::Log("[HVSDK]GetRemoteConfigInt : " + key + " " + std::to_string(v));
    return v;
}

std::string HalverySDK::GetRemoteConfigString(const std::string& key, const std::string&) {
    return TarvoSdk::GetRemoteConfigString(key);
}

bool HalverySDK::ShowInterstitialAd(std::function<void()> closeCallback) {
    const double now = UtcNowSec();
    // The limit itself still refuses: with "inter_interval" at 30 and an ad shown at second 1000,
    // a request at 1030 is turned down and one at 1031 goes through. Until an ad has been reported
    // shown, the stored time is 0.
    if (now - fullAdShowTime <= GetRemoteConfigInt("inter_interval", 0)) return false;
    Debug::Log("[HVSDK]ShowInterstitialAd ");
    TarvoSdk::ShowAd(kTag);
    onFullAdClosed = std::move(closeCallback);
    // True means the bridge was asked, not that an ad appeared; the callback now waits for
    // FullAdClosed.
    return true;
}

void HalverySDK::ShowInterstitialAd(float delay, std::function<void()> closeCallback) {
    StartCoroutine(DelayedInterstitial(delay, std::move(closeCallback)));
}

Coroutine HalverySDK::DelayedInterstitial(float delay, std::function<void()> closeCallback) {
    co_await WaitForSeconds{delay};
    // The spacing is checked after the wait, against the time at that moment. The result goes
    // nowhere, so whoever started the delay is not told of a refusal, and closeCallback is then
    // dropped without running.
    ShowInterstitialAd(std::move(closeCallback));
}

bool HalverySDK::HasInterstitialAd(const std::string& tag) { return TarvoSdk::HasInterstitial(tag); }

void HalverySDK::ShowLevelEndInterstitialAd() {
    // The level is checked before the spacing: with "inter_level_start" at 5, level 4 asks for
    // nothing and level 5 goes on to the interval check.
    if (GlobalValue::CurLevelNumberID >= GetRemoteConfigInt("inter_level_start", 0)) ShowInterstitialAd(nullptr);
}

// The remote switch, the player's progress and a ready banner must all agree, and a failed check
// ends the call quietly. Nothing is queued, so a call made before the banner is ready has no later
// effect.
void HalverySDK::ShowBanner(int pos) {
    if (!GetRemoteConfigBoolean("show_banner", false)) return;
    const int passed = PlayerDataManager::Instance()->GetPlayerMaxLevelID();
    // The start level itself qualifies: with "banner_level_start" at 10, a highest level of 9 gets
    // no banner and 10 may get one.
    if (passed < GetRemoteConfigInt("banner_level_start", 0)) return;
    Debug::Log("[HVSDK]ShowBanner");
    if (TarvoSdk::HasBanner(kTag)) {
        IsBannerShow = true;
        TarvoSdk::ShowBanner(pos);
    }
}

void HalverySDK::CloseBanner() {
    Debug::Log("[HVSDK]CloseBanner");
    TarvoSdk::CloseBanner();
}

void HalverySDK::TrackEvent(const std::string& category, const std::string& keyValueData) {
    Debug::Log("[HVSDK]TrackEvent : " + category + ":" + keyValueData);
    TarvoSdk::TrackEvent(category, keyValueData);
}

void HalverySDK::RaiseRateUs() { TarvoSdk::Rate(); }
void HalverySDK::OnQuitGame() { TarvoSdk::OnExit(); }

// Reward results use up the pending callback pair, while full-screen results touch only the
// interstitial's callback and time, so the two kinds of ad keep separate state.
void HalverySDK::OnAdResult(TarvoAdEventType type, int rewardId, const std::string& tag, TarvoAdType) {
    const std::string idTag = std::to_string(rewardId) + ", " + tag;
    switch (type) {
        case TarvoAdEventType::RewardAdShowFinished: {
            Debug::Log("[HVSDK]OnAdResult: success:  " + idTag);
            // Taken out before the call: each video grants its reward once.
            RewardAdCallback succ = TakeRewardCallback(_rewardAdSucc);
            if (succ) succ();
            // The event follows the id in the result, not a stored request, and is sent even when
            // no callback was given. The reward comes first, so the game has it before the
            // analytics call is made.
            if (const std::string event = RewardEventName(rewardId); !event.empty()) TrackEvent(event);
            break;
        }
        case TarvoAdEventType::RewardAdShowFailed: {
            Debug::Log("[HVSDK]OnAdResult: fails: " + idTag);
            // Taking the failure callback discards the success one as well, so a failed video
            // leaves no reward behind to be granted.
            RewardAdCallback fail = TakeRewardCallback(_rewardAdFail);
            if (fail) fail();
            // The id travels as the action value: a failed Revive sends "action,10".
            TrackEvent("video_failure", "action," + std::to_string(rewardId));
            break;
        }
        case TarvoAdEventType::FullAdClosed: {
            Debug::Log("[HVSDK]FullAdClosed: " + idTag);
            // Cleared before the call, so a callback that asks for the next ad keeps its own.
            auto closed = std::move(onFullAdClosed);
            onFullAdClosed = nullptr;
            if (closed) closed();
            break;
        }
        case TarvoAdEventType::FullAdShown:
            Debug::Log("[HVSDK]FullAdShown: " + idTag);
            // The spacing counts from this report and not from the request, so an ad that was
            // asked for but never appeared does not hold back the next one.
            fullAdShowTime = UtcNowSec();
            break;
        default: break;
    }
}

void HalverySDK::OnReceiveServerExtra(const std::string& text) {
    // Set before the callback runs, so the callback already sees the server data as initialised.
    // The callback stays stored afterwards, and a further server reply runs it again.
    isServerDataInitialized = true;
    Debug::Log("[HVSDK]receive server result: " + text);
    if (_initCallback) _initCallback();
}

void HalverySDK::OnNotificationData(const std::string& text) {
    Debug::Log("[HVSDK]receive notification data: " + text);
}

// Only logs the outcome: no purchase is granted here, and a result other than these two leaves no
// line.
void HalverySDK::OnPaymentResult(TarvoPaymentResult result, const std::string& billId) {
    if (result == TarvoPaymentResult::Success)
        Debug::LogError("On billing success : " + billId);
    else if (result == TarvoPaymentResult::Failed)
        Debug::LogError("On billing failure : " + billId);
}

void HalverySDK::OnSNSEvent(TarvoSnsEventType type, int value) {
    Debug::Log(std::string("HVSDK: OnSNSEvent type : ") + TarvoSnsEventTypeName(type));
    Debug::Log("HVSDK: OnSNSEvent " + std::to_string(value));
}

void HalverySDK::OnNetworkChangedEvent(TarvoNetworkStatus status) {
    Debug::Log(std::string("HVSDK: OnNetworkChangedEvent ") + TarvoNetworkStatusName(status));
}

// Nothing is cached here; each call asks the remote settings again.
int ABTestManager::GetABVersion(const std::string& key) {
    return HalverySDK::Instance()->GetRemoteConfigInt(key, 1);
}
