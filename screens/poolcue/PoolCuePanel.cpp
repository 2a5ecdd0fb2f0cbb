/*
 * Points the tutorial overlay at the cue screen's buttons and closes that screen. UI events reach
 * the three focus handlers, which open the overlay with their button as its target. The close
 * component shares GlobalValue::Guide2Step with them: a plain tap closes and may show an
 * interstitial ad, while a guide click can also record the step, move it forward and open the
 * level-target dialog.
 */
#include "screens/poolcue/PoolCuePanel.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/ui/RectTransform.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(PoolCuePanel);
REGISTER_PANEL(PoolCuePanel);
REGISTER_COMPONENT(PoolCueCloseButton);

namespace {

// The overlay's parameters go by position: the target object, then a true flag added only when
// fingerOnly is set. An unassigned button opens nothing.
void Focus(const Ref<RectTransform>& target, bool fingerOnly) {
    if (!target) return;
    OpenParams params{target->gameObject()};
    if (fingerOnly) params.emplace_back(true);
    UIManager::Instance()->Open("GuideFoucsPanel", params);
}

}  // namespace

// --- PoolCuePanel ---

void PoolCuePanel::OnFoucsPoolCueLevelUpBtn() { Focus(levelUpBtn, false); }

void PoolCuePanel::OnFoucsPoolCueEquipBtn() { Focus(equipBtn, false); }

void PoolCuePanel::OnFoucsPoolCueCloseBtn() {
    Focus(backBtn, true);
    // Recorded only while this step is the current one, so a focus event during another step
    // leaves the guide record alone.
    if (GlobalValue::Guide2Step == Guide2StepEnum::ShowCloseFinger)
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::ShowCloseFinger));
}

void PoolCuePanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("levelUpBtn", levelUpBtn);
    v.Field("equipBtn", equipBtn);
    v.Field("backBtn", backBtn);
}

// --- PoolCueCloseButton ---

void PoolCueCloseButton::OnPointerClick(PointerEventData&) {
    UIManager::Instance()->Close<PoolCuePanel>(false, true);
    if (TarvoSdk::GetRemoteConfigBoolean("inter_cues_close")) HalverySDK::Instance()->ShowInterstitialAd(nullptr);
}

void PoolCueCloseButton::OnGuideClick() {
    UIManager::Instance()->Close<PoolCuePanel>(false, true);
    if (GlobalValue::Guide2Step != Guide2StepEnum::ShowCloseFinger) return;
    GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::ShowCloseFinger));
    // The level after the highest one in the player's data: 4 gives the id "5".
    GlobalValue::SetCurLevelID(std::to_string(PlayerDataManager::Instance()->GetPlayerMaxLevelID() + 1));
    GlobalValue::Guide2Step = Guide2StepEnum::ShowLevelTargetView;
    const PanelType target = PanelTypes::Find("LevelTargetPanel");
    if (!target) {
        Debug::LogError("PoolCueCloseButton: the level-target dialog LevelTargetPanel is not part of this program");
        return;
    }
    // The new step is recorded and saved from the open callback, so neither happens when the
    // lookup above fails.
    UIManager::Instance()->Open(target, [] {
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::ShowLevelTargetView));
        GuideManager::Instance()->SaveGuideData();
    }, nullptr, {});
}

bool PoolCueCloseButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnGuideClick", &PoolCueCloseButton::OnGuideClick}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}
