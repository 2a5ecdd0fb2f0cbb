/*
 * Answers the ad, analytics and remote-settings calls locally, out of the single State behind S().
 * Init reads the settings and remote values and schedules the server data. An ad request goes
 * through PlayAd, which numbers the ad and hands it to the presenter or to a timer; its outcome
 * returns through Later and RaiseAd to the listener's handlers. Later ties each delivery to the
 * current generation, so whatever is still waiting at a Reset is dropped. Nothing here locks, so
 * calls must stay on one thread.
 */
#include "engine/sdk/TarvoSdk.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/async/Task.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

namespace {

// Reset replaces this as a whole, so a new field needs only a correct default value to be reset
// with the rest.
struct State {
    TarvoSdk::Settings settings;
    TarvoSdkListener listener;
    std::shared_ptr<TarvoSdkPresenter> presenter;
    std::vector<TarvoSdk::TrackedEvent> tracked;
    nlohmann::json remote = nlohmann::json::object();
    bool initialized = false;
    bool bannerShown = false;
    // The ad on screen: its number, so that a second close of the same ad does nothing.
    int adPlaying = 0;
    // Starts at 1 because an adPlaying of 0 means that no ad is on.
    int nextAd = 1;
    // Bumped by Reset: deliveries scheduled before it are dropped.
    int generation = 0;
};

State& S() {
    static State s;
    return s;
}

void Log(const std::string& line) { Debug::Log("[TarvoSdk] " + line); }

// Runs `fn` on a later frame (after `seconds` of real time, at least one frame), unless the
// bridge was reset meanwhile.
Task<void> Later(float seconds, std::function<void()> fn) {
    // Read before the wait and compared after it. `fn` is taken by value so that it lives in the
    // coroutine across the wait; a reference could outlast the caller's object.
    const int generation = S().generation;
    if (seconds > 0)
        co_await Delay{static_cast<int>(std::lround(seconds * 1000.0f))};
    else
        co_await NextFrame{};
    if (generation == S().generation) fn();
}

void RaiseAd(TarvoAdEventType type, int rewardId, const std::string& tag, TarvoAdType adType) {
    S().listener.OnAdResult.Raise(type, rewardId, tag, adType);
}

// A value that is not a string falls back silently; an unknown word falls back with a log line.
TarvoSdk::AdState ParseAdState(const nlohmann::json& j, TarvoSdk::AdState fallback) {
    if (!j.is_string()) return fallback;
    const std::string v = j.get<std::string>();
    if (v == "ready") return TarvoSdk::AdState::Ready;
    if (v == "unavailable") return TarvoSdk::AdState::Unavailable;
    if (v == "failing") return TarvoSdk::AdState::Failing;
    Log("unknown ad state \"" + v + "\" in sdk_settings.json");
    return fallback;
}

// A JSON object from a file in the data folder; empty when the file is missing or unreadable.
nlohmann::json ReadDataFile(const std::string& name) {
    const std::string dir = Application::persistentDataPath();
    if (dir.empty()) return nlohmann::json::object();
    // The name is appended without a separator, so the data path has to end with one.
    std::optional<std::string> text = ReadWholeFile(dir + name);
    if (!text) return nlohmann::json::object();
    std::optional<nlohmann::json> j = Json::Parse(*text);
    // A missing file passes silently, but broken JSON, or valid JSON such as a list, gets a
    // warning.
    if (!j || !j->is_object()) {
        Debug::LogWarning("[TarvoSdk] " + name + " is not a JSON object; ignored");
        return nlohmann::json::object();
    }
    return std::move(*j);
}

void LoadSettings() {
    const nlohmann::json j = ReadDataFile("sdk_settings.json");
    // Only keys that are present with the right type are written, so the other settings keep the
    // values they had before Init.
    TarvoSdk::Settings& s = S().settings;
    if (j.contains("rewarded")) s.rewarded = ParseAdState(j["rewarded"], s.rewarded);
    if (j.contains("interstitial")) s.interstitial = ParseAdState(j["interstitial"], s.interstitial);
    if (j.contains("banner") && j["banner"].is_boolean()) s.banner = j["banner"].get<bool>();
    if (j.contains("adSeconds") && j["adSeconds"].is_number()) s.adSeconds = j["adSeconds"].get<float>();
    if (j.contains("interstitialSeconds") && j["interstitialSeconds"].is_number())
        s.interstitialSeconds = j["interstitialSeconds"].get<float>();
}

constexpr std::string_view kJson[] = {".json"};

void LoadRemoteConfig() {
    nlohmann::json remote = nlohmann::json::object();
    const std::string file = Resources::FindFile("Configs/RemoteConfig", kJson);
    if (!file.empty()) {
        std::string error;
        if (auto j = Resources::ReadJsonFile(file, error); j && j->is_object())
            remote = *j;
        else
            Debug::LogWarning("[TarvoSdk] Configs/RemoteConfig is unreadable: " + error);
    }
    const nlohmann::json overrides = ReadDataFile("remote_config.json");
    // Overrides replace whole top-level values and do not merge nested objects: shipped {"a": 1,
    // "b": 2} with a local {"b": 5} gives a = 1 and b = 5.
    for (const auto& [key, value] : overrides.items()) remote[key] = value;
    S().remote = std::move(remote);
}

// The pointer leads into the stored object and holds only until Init or Reset replaces it, so
// callers read it at once and do not keep it.
const nlohmann::json* Remote(const std::string& key) {
    auto it = S().remote.find(key);
    return it == S().remote.end() ? nullptr : &*it;
}

// Plays one simulated ad; `done(completed)` runs once when it ends.
void PlayAd(TarvoAdType type, float seconds, std::function<void(bool)> done) {
    State& s = S();
    const int ad = s.nextAd++;
    s.adPlaying = ad;
    // The number tells a repeated close from the first: when ad 3 closes, adPlaying becomes 0, and
    // a second close finds 0 instead of 3 and returns.
    auto finish = [ad, done = std::move(done)](bool completed) {
        if (S().adPlaying != ad) return;  // already closed
        // Cleared before `done`, so a handler of the result may already start the next ad.
        S().adPlaying = 0;
        done(completed);
    };
    if (s.presenter) {
        // The overlay's close may come within the frame that showed it; results still wait a frame.
        s.presenter->ShowAd(type, seconds, [finish](bool completed) { Later(0, [=] { finish(completed); }); });
    } else {
        // With no presenter nobody can close early, so the ad counts as completed once the time is
        // up.
        Later(seconds, [finish] { finish(true); });
    }
}

}  // namespace

const char* TarvoSnsEventTypeName(TarvoSnsEventType t) {
    switch (t) {
        case TarvoSnsEventType::LoginSuccess: return "LoginSuccess";
        case TarvoSnsEventType::LoginFailed: return "LoginFailed";
        case TarvoSnsEventType::ShareSuccess: return "ShareSuccess";
        case TarvoSnsEventType::ShareFailed: return "ShareFailed";
    }
    // Reached for a number cast to the enum that matches none of its values.
    return "Unknown";
}

const char* TarvoNetworkStatusName(TarvoNetworkStatus s) {
    switch (s) {
        case TarvoNetworkStatus::NotReachable: return "NotReachable";
        case TarvoNetworkStatus::ViaWifi: return "ViaWifi";
        case TarvoNetworkStatus::ViaMobile: return "ViaMobile";
    }
    return "Unknown";
}

void TarvoSdk::Init() {
    // The settings and remote values are in place before `initialized` is set and before the
    // server data is scheduled; that data is dumped at delivery time, not here.
    State& s = S();
    LoadSettings();
    LoadRemoteConfig();
    s.initialized = true;
    Log("initialised (local stand-in)");
    // A real bridge answers with its server data once it has reached the server.
    Later(0, [] { S().listener.OnReceiveServerExtra.Raise(S().remote.dump()); });
}

bool TarvoSdk::isInitialized() { return S().initialized; }
TarvoSdkListener& TarvoSdk::listener() { return S().listener; }

bool TarvoSdk::HasRewardAd(const std::string&) {
    // A Failing ad counts as available, so that callers go on to show it and meet the failure
    // there. An ad of either type on screen makes both kinds unavailable.
    return S().settings.rewarded != AdState::Unavailable && S().adPlaying == 0;
}

void TarvoSdk::ShowRewardAd(const std::string& tag, int rewardId) {
    State& s = S();
    if (s.settings.rewarded != AdState::Ready || s.adPlaying != 0) {
        Log("rewarded video " + std::to_string(rewardId) + " failed to play");
        // The capture copies `tag`, because the caller's string may be gone by the next frame. A
        // refused request reports only the failure, with no closed event after it.
        Later(0, [=] { RaiseAd(TarvoAdEventType::RewardAdShowFailed, rewardId, tag, TarvoAdType::Reward); });
        return;
    }
    // Queued ahead of PlayAd, so that the shown event is scheduled before any result.
    Later(0, [=] { RaiseAd(TarvoAdEventType::RewardAdShown, rewardId, tag, TarvoAdType::Reward); });
    // An ad that did start reports two events in a fixed order: finished or failed first, then
    // closed. Handlers can therefore grant the reward before they react to the close.
    PlayAd(TarvoAdType::Reward, s.settings.adSeconds, [=](bool completed) {
        // Closing before the countdown ran out earns nothing.
        RaiseAd(completed ? TarvoAdEventType::RewardAdShowFinished : TarvoAdEventType::RewardAdShowFailed, rewardId,
                tag, TarvoAdType::Reward);
        RaiseAd(TarvoAdEventType::RewardAdClosed, rewardId, tag, TarvoAdType::Reward);
    });
}

bool TarvoSdk::HasInterstitial(const std::string&) {
    return S().settings.interstitial != AdState::Unavailable && S().adPlaying == 0;
}

void TarvoSdk::ShowAd(const std::string& tag) {
    State& s = S();
    if (s.settings.interstitial != AdState::Ready || s.adPlaying != 0) {
        Log("interstitial failed to play");
        Later(0, [=] { RaiseAd(TarvoAdEventType::FullAdShowFailed, 0, tag, TarvoAdType::Interstitial); });
        return;
    }
    Later(0, [=] { RaiseAd(TarvoAdEventType::FullAdShown, 0, tag, TarvoAdType::Interstitial); });
    // Whether the countdown ran out makes no difference to an interstitial: it ends with the
    // closed event alone. The reward id is 0 in all its events.
    PlayAd(TarvoAdType::Interstitial, s.settings.interstitialSeconds,
           [=](bool) { RaiseAd(TarvoAdEventType::FullAdClosed, 0, tag, TarvoAdType::Interstitial); });
}

bool TarvoSdk::HasBanner(const std::string&) { return S().settings.banner; }

void TarvoSdk::ShowBanner(int position) {
    State& s = S();
    if (!s.settings.banner) return;
    // Set even without a presenter, so isBannerShown reports what was asked for and not what is
    // drawn.
    s.bannerShown = true;
    if (s.presenter) s.presenter->ShowBanner(position);
}

void TarvoSdk::CloseBanner() {
    State& s = S();
    s.bannerShown = false;
    // Sent whether or not a banner was up, so a presenter must accept HideBanner without an
    // earlier ShowBanner.
    if (s.presenter) s.presenter->HideBanner();
}

bool TarvoSdk::isBannerShown() { return S().bannerShown; }
bool TarvoSdk::isAdPlaying() { return S().adPlaying != 0; }

void TarvoSdk::TrackEvent(const std::string& category, const std::string& data) {
    // Recorded before any early return, so trackedEvents also holds events that never reach the
    // file.
    S().tracked.push_back({category, data});
    // Before Init the bridge has no session: events stay in memory only.
    const std::string dir = S().initialized ? Application::persistentDataPath() : std::string();
    if (dir.empty()) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {{"time", std::chrono::duration_cast<std::chrono::seconds>(now).count()},
                           {"event", category},
                           {"data", data}};
    // Opened for appending and closed again for each event, so a line does not wait in a buffer
    // for later ones. If the file cannot be opened, the event stays in memory only.
    std::ofstream out(dir + "analytics.jsonl", std::ios::app);
    // By default dump throws on invalid UTF-8; with `replace` the bad bytes become replacement
    // characters. Line breaks inside the data are escaped, so one event stays one line.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

const std::vector<TarvoSdk::TrackedEvent>& TarvoSdk::trackedEvents() { return S().tracked; }

bool TarvoSdk::GetRemoteConfigBoolean(const std::string& key) {
    const nlohmann::json* v = Remote(key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) return v->get<double>() != 0;
    // Only the exact text "true" counts; "True" and "1" read as false.
    if (v->is_string()) return v->get<std::string>() == "true";
    return false;
}

int TarvoSdk::GetRemoteConfigInt(const std::string& key) {
    const nlohmann::json* v = Remote(key);
    if (!v) return 0;
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (v->is_number()) return static_cast<int>(v->get<double>());
    if (v->is_string()) {
        try {
            // Leading digits are enough, so "12abc" gives 12. Text without a number, or with one
            // too large for an int, throws and gives 0.
            return std::stoi(v->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

std::string TarvoSdk::GetRemoteConfigString(const std::string& key) {
    const nlohmann::json* v = Remote(key);
    if (!v) return {};
    // Strings come back without quotes and other values as JSON text, so the number 5 gives "5"
    // and an object its compact form.
    return v->is_string() ? v->get<std::string>() : v->dump();
}

void TarvoSdk::Rate() {
    Log("store rating requested");
    if (S().presenter) S().presenter->ShowRating();
}

void TarvoSdk::OnExit() {
    if (!S().presenter) {
        Application::Quit();
        return;
    }
    // The answer may come after this call has returned, so the lambda captures nothing; a refusal
    // leaves the game running.
    S().presenter->ConfirmQuit([](bool quit) {
        if (quit) Application::Quit();
    });
}

// This is the live object: changes count from the next call on, but an ad already playing keeps
// the length it was started with.
TarvoSdk::Settings& TarvoSdk::settings() { return S().settings; }
void TarvoSdk::SetPresenter(std::shared_ptr<TarvoSdkPresenter> presenter) { S().presenter = std::move(presenter); }
TarvoSdkPresenter* TarvoSdk::presenter() { return S().presenter.get(); }

void TarvoSdk::Reset() {
    // Saved first because State{} would set the counter back to 0, and a delivery scheduled under
    // generation 0 would then match again. The assignment also drops the presenter and all
    // handlers, while references from listener() and settings() still point at the same objects.
    const int generation = S().generation + 1;
    S() = State{};
    S().generation = generation;
}

// TrackEvent builds the same path itself, so a change of the file name has to be made in both
// places.
std::string TarvoSdk::AnalyticsFilePath() { return Application::persistentDataPath() + "analytics.jsonl"; }
