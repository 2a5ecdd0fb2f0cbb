/*
 * Shows ads, a banner and the quit question as ordinary game panels. ScreenSdkPresenter opens a
 * panel through UIManager, then fetches it and hands over the callback with Play or Ask; the panel
 * holds that callback until a button is clicked, closes itself and reports the outcome. Clicks
 * arrive as method names through ReceiveMessage. If the ad or quit panel cannot be fetched after
 * opening, the presenter gives the answer itself at once.
 */
#include "framework/sdk/SdkScreens.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(SdkAdPanel);
REGISTER_PANEL(SdkAdPanel);
REGISTER_COMPONENT(SdkBannerPanel);
REGISTER_PANEL(SdkBannerPanel);
REGISTER_COMPONENT(SdkQuitPanel);
REGISTER_PANEL(SdkQuitPanel);

// --- SdkAdPanel ---

void SdkAdPanel::Play(TarvoAdType type, float seconds, std::function<void(bool)> closed) {
    // A negative length counts as 0, which makes the close button available from the start.
    left_ = std::max(0.0f, seconds);
    closed_ = std::move(closed);
    if (rewardHint) rewardHint->SetActive(type == TarvoAdType::Reward);
    if (closeBtn) closeBtn->SetActive(left_ <= 0);
    // Rounded up, so 4.2 seconds read as 5 and the label reaches 0 only when the time is over,
    // together with the close button.
    if (countdownTxt) countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(left_))));
}

void SdkAdPanel::Update() {
    // Once the countdown has ended each frame stops here, so the close button is switched on a
    // single time.
    if (left_ <= 0) return;
    // Real time: a paused game (time scale 0) still finishes its ad.
    left_ -= Time::unscaledDeltaTime();
    // The last frame can overshoot: 0.1 left minus a frame of 1.3 seconds is -1.2, which would
    // show as -1 without the clamp.
    if (countdownTxt) countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, left_)))));
    if (left_ <= 0 && closeBtn) closeBtn->SetActive(true);
}

void SdkAdPanel::OnCloseClick() {
    // The callback is moved out first and run last, after the panel has closed. It can thus start
    // another ad, whose Play stores a new callback here, without that one being cleared, and a
    // second click finds nothing to run.
    auto closed = std::move(closed_);
    closed_ = nullptr;
    // Judged by the time left, not by the button: a close message that arrives during the
    // countdown reports false.
    const bool completed = left_ <= 0;
    UIManager::Instance()->Close<SdkAdPanel>(false, false);
    if (closed) closed(completed);
}

bool SdkAdPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // The string must match the method name the button sends; a name not listed here goes on to
    // UIPanel.
    return CallByName(this, method, {{"OnCloseClick", &SdkAdPanel::OnCloseClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void SdkAdPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("countdownTxt", countdownTxt);
    v.Field("rewardHint", rewardHint);
    v.Field("closeBtn", closeBtn);
}

// --- SdkQuitPanel ---

void SdkQuitPanel::Ask(std::function<void(bool)> answer) { answer_ = std::move(answer); }

// Keeps the same order as the ad panel: the answer is taken out, the dialog closes, and only then
// does the asker hear true or false, at most once.
void SdkQuitPanel::Answer(bool quit) {
    auto answer = std::move(answer_);
    answer_ = nullptr;
    ClosePanel();
    if (answer) answer(quit);
}

void SdkQuitPanel::OnQuitClick() { Answer(true); }
void SdkQuitPanel::OnStayClick() { Answer(false); }

bool SdkQuitPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnQuitClick", &SdkQuitPanel::OnQuitClick}, {"OnStayClick", &SdkQuitPanel::OnStayClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

// --- ScreenSdkPresenter ---

void ScreenSdkPresenter::ShowAd(TarvoAdType type, float seconds, std::function<void(bool)> closed) {
    UIManager* ui = UIManager::Instance();
    ui->Open<SdkAdPanel>();
    // The callback is moved only inside this branch, so it is still intact for the failure call
    // below.
    if (auto* panel = ui->GetPanel<SdkAdPanel>()) {
        panel->Play(type, seconds, std::move(closed));
    } else if (closed) {
        closed(false);  // no overlay asset: the ad could not be shown
    }
}

void ScreenSdkPresenter::ShowBanner(int) { UIManager::Instance()->Open<SdkBannerPanel>(); }
void ScreenSdkPresenter::HideBanner() { UIManager::Instance()->Close<SdkBannerPanel>(false, false); }

void ScreenSdkPresenter::ConfirmQuit(std::function<void(bool)> answer) {
    UIManager* ui = UIManager::Instance();
    // Asked again while the question is up (the back key pressed twice): the back key dismisses
    // it, as it would any dialog.
    if (auto* open = ui->GetPanel<SdkQuitPanel>()) {
        // Counts as a click on Stay: the first asker receives false, and the answer passed with
        // this second request is not called.
        open->OnStayClick();
        return;
    }
    ui->Open<SdkQuitPanel>();
    if (auto* panel = ui->GetPanel<SdkQuitPanel>())
        panel->Ask(std::move(answer));
    else if (answer)
        answer(true);  // no dialog asset: quit as the player asked
}

void ScreenSdkPresenter::ShowRating() { UIManager::Instance()->ShowTipMessage("rate_thanks"); }
