/*
 * Runs the revive offer: the panel resets its own objects, while the button component holds the
 * countdown and the ad. Running out of time or closing leads to CancelRevive; a press stops the
 * clock, and the ad's callback leads to GrantRevive.
 */
#include "screens/failure/RevivePanel.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"
#include "screens/kit/LevelInPlay.h"

REGISTER_COMPONENT(RevivePanel);
REGISTER_PANEL(RevivePanel);
REGISTER_COMPONENT(RevivePanelADButton);

void RevivePanel::OnOpen() {
    UIPanel::OnOpen();
    if (closeBtn) closeBtn->SetActive(true);
    if (finger) finger->SetActive(false);
}

void RevivePanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("closeBtn", closeBtn);
    v.Field("finger", finger);
}

// Ad availability is sampled once here for the button's look; OnPointerClick asks again.
void RevivePanelADButton::Start() {
    pause = false;
    isFree = false;
    timer = duration;
    const bool ready = HalverySDK::Instance()->HasRewardAd("default");
    if (adValid) adValid->SetActive(ready);
    if (adInvilid) adInvilid->SetActive(!ready);
}

// The first test makes the timeout fire once. It also means that a duration of 0 never times out
// by itself.
void RevivePanelADButton::Update() {
    if (timer <= 0 || pause) return;
    timer -= Time::deltaTime();
    // With 3 of 4 seconds left the fill is 0.75. The last step can take the timer below zero,
    // hence the clamp.
    if (img) img->SetFillAmount(std::max(0.0f, duration > 0 ? timer / duration : 0.0f));
    if (timer <= 0) CancelRevive();
}

void RevivePanelADButton::CancelRevive() {
    UIManager::Instance()->Close<RevivePanel>(false, true);
    if (Billiard::GameManager::HaveInstance()) Billiard::GameManager::Instance()->CancelRevive();
}

void RevivePanelADButton::OnPointerClick() {
    // Set before the ad check, so the countdown stays stopped even if no ad is ready; the player
    // then leaves through the close button.
    pause = true;
    HalverySDK* sdk = HalverySDK::Instance();
    if (!sdk->HasRewardAd("default")) {
        UIManager::Instance()->ShowTipMessage("video_ad_invalid");
        return;
    }
    // Holds nothing of this screen: the result may come after it has gone.
    sdk->ShowRewardAd(VideoEnum::Revive, &RevivePanelADButton::GrantRevive);
}

void RevivePanelADButton::GrantRevive() {
    // Closes before the checks, so the offer disappears even when there is nothing to revive.
    UIManager::Instance()->Close<RevivePanel>(false, true);
    // A level left meanwhile has nothing to revive; one that runs again is not lost any more.
    if (!LevelInPlay() || !Billiard::GameManager::HaveInstance()) return;
    Billiard::GameManager* game = Billiard::GameManager::Instance();
    if (game->IsRunning) return;
    game->Revive();
}

bool RevivePanelADButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnPointerClick", &RevivePanelADButton::OnPointerClick},
                       {"OnCloseClick", &RevivePanelADButton::OnCloseClick}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

void RevivePanelADButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("duration", duration);
    v.Field("img", img);
    v.Field("adValid", adValid);
    v.Field("adInvilid", adInvilid);
}
