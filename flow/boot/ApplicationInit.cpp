/*
 * Brings the game up in a fixed order: engine settings and log hook, SDK, saves, then the player,
 * audio and tutorial managers. Two stores take part: PlayerPrefs holds the wipe marker and the
 * last recorded version, DataManager the save record. The log hook stays active after start-up and
 * turns errors into analytics events, while an instance on the persistent host handles quitting.
 */
#include "flow/boot/ApplicationInit.h"

#include <algorithm>
#include <charconv>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "flow/guide/GuideManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/sdk/SdkScreens.h"
#include "framework/singletons/PersistentNode.h"
#include "framework/storage/DataManager.h"

REGISTER_COMPONENT(ApplicationInit);

namespace {

constexpr const char* kClearVersion = "clearVersion";
constexpr const char* kVersion = "version";
constexpr const char* kRecordVersion = "recordVersion";
constexpr const char* kNeverStarted = "0.0.1";  // the stored version before any start

}  // namespace

void ApplicationInit::StartApplicationInit() {
    if (isApplicationInited) return;
    isApplicationInited = true;

    Application::SetTargetFrameRate(60);
    Input::SetMultiTouchEnabled(false);

    const GlobalConfig::DebugSetting& debug = ConfigManager::Instance()->globalConfig()->debugSetting;
    Debug::SetEnabled(debug.debugLogEnable);
    Debug::SetFilter(debug.debugLogType);
    logHook_ = Debug::AddLogCallback(&ApplicationInit::OnLogMessage);

    // The quit time is recorded by the component on the host that outlives every scene.
    GameObject* host = PersistentNode::getNode()->gameObject();
    if (!host->GetComponent<ApplicationInit>()) host->AddComponent<ApplicationInit>();

    if (!TarvoSdk::presenter()) TarvoSdk::SetPresenter(std::make_shared<ScreenSdkPresenter>());
    HalverySDK::Instance()->Init();

    // The wipe must come before the save record is looked up in DataManager, so that a wiped
    // player is set up like a new one.
    WipeSavesWhenAsked();
    VersionSaveRecord();
    CheckApplicationVersion();

    PlayerDataManager::Instance()->Init();
    AudioManager::Instance()->Init();
    GuideManager::Instance()->Init();
}

void ApplicationInit::WipeSavesWhenAsked() {
    const bool asked = ConfigManager::Instance()->globalConfig()->debugSetting.clearSaveData;
    // With the debug setting on, every start wipes. Otherwise it happens once: a missing marker
    // reads as 0, the wipe sets it to 1, and later starts return here.
    if (!asked && PlayerPrefs::GetInt(kClearVersion, 0) == 1) return;
    PlayerPrefs::SetInt(kClearVersion, 1);
    PlayerPrefs::Save();
    DataManager::Instance()->Clear();
}

void ApplicationInit::VersionSaveRecord() {
    DataManager* data = DataManager::Instance();
    const std::vector<ItemData>& initial = ConfigManager::Instance()->globalConfig()->itemSetting.initItemCounts;
    ItemManager* items = ItemManager::Instance();
    if (data->HaveItem(kRecordVersion)) {
        const int v = data->GetItem(kRecordVersion);
        Debug::Log("已有存档 版本:" + std::to_string(v));
        // Initial items used up are granted again.
        for (const ItemData& item : initial)
            if (items->GetItemCount(item.item) == 0) items->AddItemCount(item, false, true);
        return;
    }
    data->SaveItem(kRecordVersion, 1);
    items->AddItemCounts(initial, false);
    Debug::Log("存档初始化");
}

void ApplicationInit::CheckApplicationVersion() {
    const std::string stored = PlayerPrefs::GetString(kVersion, kNeverStarted);
    // With nothing stored, 1.1.0 is compared with 0.0.1 and is newer, so the migration below runs
    // for new players too. An equal or older build leaves the stored version alone.
    if (CompareVersions(version, stored) <= 0) return;
    // This tests the build's own version, not the stored one, so raising `version` switches the
    // step off. The version is stored only afterwards, so a start cut short here repeats the
    // migration.
    if (version == "1.1.0") LevelConfigManager::Instance()->UpdateCueAndBallOnVersionChange();
    PlayerPrefs::SetString(kVersion, version);
    PlayerPrefs::Save();
}

// Each pass cuts one part off both strings; a part past the end or without leading digits reads as
// 0. "1.1" against "1.1.0" compares 1 with 1, 1 with 1, then 0 with 0, and gives 0.
int ApplicationInit::CompareVersions(std::string_view a, std::string_view b) {
    auto next = [](std::string_view& s) {
        int n = 0;
        const size_t dot = s.find('.');
        const std::string_view part = s.substr(0, dot);
        std::from_chars(part.data(), part.data() + part.size(), n);
        s = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
        return n;
    };
    while (!a.empty() || !b.empty()) {
        const int x = next(a), y = next(b);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void ApplicationInit::OnLogMessage(const std::string& text, const std::string& stack, LogType type) {
    if (type != LogType::Error && type != LogType::Exception) return;
    // Split as a text split does: an empty stack is one empty line.
    std::string report = text;
    // Text "E" with the stack lines a, b, c and d becomes "E#a#b#c"; with an empty stack it
    // becomes "E#".
    size_t from = 0;
    for (int line = 0; line < 3; ++line) {
        const size_t end = stack.find('\n', from);
        report += "#" + stack.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    if (std::find(exceptionCache.begin(), exceptionCache.end(), report) != exceptionCache.end()) return;
    // Remembered before it is sent, so the same report logged during the send is dropped above
    // instead of being sent again.
    exceptionCache.push_back(report);
    HalverySDK::Instance()->TrackEvent("exception", "action," + report);
}

void ApplicationInit::OnApplicationQuit() { PlayerDataManager::Instance()->UpdateOfflineTime(); }

void ApplicationInit::ResetForTests() {
    // The next start-up adds a hook and overwrites this id, so the old hook has to be removed
    // while the id is still known.
    if (logHook_) Debug::RemoveLogCallback(logHook_);
    logHook_ = 0;
    isApplicationInited = false;
    exceptionCache.clear();
    // The shipped log switch the start-up applied is undone, so later tests can read the log.
    Debug::SetEnabled(true);
    Debug::SetFilter(LogType::Log);
}
