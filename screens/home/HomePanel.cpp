/*
 * Handles taps on the home button, the audio switches, the web page buttons and the rate-us
 * dialog. The switches flip the saved value, store it, redraw, and only then announce the change.
 * Rate-us is tied to a paused level by a callback given when it opens, and to the level-target
 * dialog by a flag in GlobalValue that is read when it closes.
 */
#include "screens/home/HomePanel.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "flow/game/GameManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/ScreenParts.h"
#include "screens/kit/LevelInPlay.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"

using namespace Billiard;

REGISTER_COMPONENT(HomePanel);
REGISTER_PANEL(HomePanel);
REGISTER_COMPONENT(HomePlayButton);
REGISTER_COMPONENT(MusicButton);
REGISTER_COMPONENT(SoundButton);
REGISTER_COMPONENT(RateButton);
REGISTER_COMPONENT(RateUsPanel);
REGISTER_PANEL(RateUsPanel);
REGISTER_COMPONENT(PrivacyPolicyButton);
REGISTER_COMPONENT(PrivacyServiceButton);
REGISTER_COMPONENT(SocialButton);

namespace {

// Gives a reference into the live data, so a write changes memory only; SaveRecord has to follow
// for it to reach storage.
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
void SaveRecord() { PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage(); }

}  // namespace

// Closes only those menus that are registered at the moment, so it works from whichever of them is
// open.
void HomePanel::ReturnFromMenus() {
    UIManager* ui = UIManager::Instance();
    for (const char* menu : {"LevelMapPanel", "LevelListPanel", "LevelTargetPanel"})
        if (const PanelType type = PanelTypes::Find(menu); type && ui->GetPanel(type)) ui->Close(type, false, true);
    ui->Open<HomePanel>();
}

void HomePlayButton::OnPointerClick(PointerEventData&) {
    UIManager::Instance()->Close<HomePanel>(false, true);
    UIManager::Instance()->Open<LevelMapPanel>([] {}, nullptr, {});
}

void MusicButton::UpdateView() { screen_parts::ShowExactly(musicOn.get(), musicOff.get(), Record().musicOn); }

void MusicButton::OnMusicClick() {
    Record().musicOn = !Record().musicOn;
    SaveRecord();
}

// The event goes last, so a listener that reads the record finds the new value. A click while
// music is on stores false, shows musicOff, then sends.
void MusicButton::OnPointerClick(PointerEventData&) {
    OnMusicClick();
    UpdateView();
    EventBus::Send(GameEventEnum::MusicSettingChange);
}

void MusicButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("musicOn", musicOn);
    v.Field("musicOff", musicOff);
}

void SoundButton::UpdateView() { screen_parts::ShowExactly(soundOn.get(), soundOff.get(), Record().soundOn); }

// Flips and stores only; the redraw and the event come from OnPointerClick.
void SoundButton::OnSoundClick() {
    Record().soundOn = !Record().soundOn;
    SaveRecord();
}

void SoundButton::OnPointerClick(PointerEventData&) {
    OnSoundClick();
    UpdateView();
    EventBus::Send(GameEventEnum::SoundSettingChange);
}

void SoundButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("soundOn", soundOn);
    v.Field("soundOff", soundOff);
}

void RateButton::OnPointerClick(PointerEventData&) {
    UIManager* ui = UIManager::Instance();
    if (PanelType pause = PanelTypes::Find("PausePanel")) ui->Close(pause, false, false);
    // The pause dialog would have resumed the level; without this the level stayed paused.
    const bool resume = LevelInPlay();
    // The level is checked twice: at the click, so a dialog opened over the menus runs nothing,
    // and again at closing, because the level may be gone by then.
    ui->Open<RateUsPanel>(nullptr, [resume] {
        if (resume && LevelInPlay() && GameManager::HaveInstance()) GameManager::Instance()->Run();
    });
}

void RateUsPanel::OnOpen() {
    UIPanel::OnOpen();
    // Drops a request left from an earlier showing. Code that wants the level-target dialog to
    // follow has to set the flag after this has run.
    GlobalValue::OpenLevelTargetOnRateClose = false;
    auto* daily = PlayerDataManager::Instance()->PlayerDailyDataAccess();
    // Counts each opening, whether or not the player goes on to rate.
    daily->saveData()->showRateUSCount += 1;
    daily->SaveToStorage();
}

void RateUsPanel::OnClose() {
    UIPanel::OnClose();
    if (GlobalValue::OpenLevelTargetOnRateClose) UIManager::Instance()->Open<LevelTargetPanel>();
}

void RateUsPanel::OnCloseClick() { ClosePanel(); }

void RateUsPanel::OnRateClick() {
    ClosePanel();
    PlayerDataManager::Instance()->SetRateUsClicked(true);
    HalverySDK::Instance()->RaiseRateUs();
}

bool RateUsPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnCloseClick", &RateUsPanel::OnCloseClick}, {"OnRateClick", &RateUsPanel::OnRateClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void WebPages::Open(const char* setting) {
    // With an empty fallback, an unset setting and a blank one end the same way: a warning that
    // names the setting, and no browser.
    const std::string url = HalverySDK::Instance()->GetRemoteConfigString(setting, "");
    if (url.empty()) {
        Debug::LogWarning(std::string("no address for ") + setting);
        return;
    }
    Application::OpenURL(url);
}
