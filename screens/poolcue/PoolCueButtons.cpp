/*
 * Draws and handles the controls that unlock, upgrade and equip the cue on show. An update hands a
 * control a cue id, which it stores and uses to redraw itself from PoolCueManager and PoolCueCost;
 * a later click acts on that stored id, so an update has to come before a click. Purchases go
 * through PoolCueCost::Upgrade, and its result decides whether the sound plays and the tutorial
 * moves on. The tutorial's position is shared through GlobalValue::Guide2Step.
 */
#include "screens/poolcue/PoolCueButtons.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/StoreActions.h"
#include "screens/poolcue/PoolCueCost.h"

REGISTER_COMPONENT(PoolCueUpgradeButton);
REGISTER_COMPONENT(PoolCueEquipButton);
REGISTER_COMPONENT(PoolCueButtons);
REGISTER_COMPONENT(PoolCueUnlockButton);

namespace {

// Unset references are skipped, so a layout may leave parts out.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The bar's mask: its parent is as wide as the filled part of the full bar.
void FillBar(const Ref<GameObject>& image, float fullWidth, float fill) {
    if (!image) return;
    if (auto* parent = dynamic_cast<RectTransform*>(image->transform()->parent()))
        parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, fill * fullWidth);
}

}  // namespace

// --- PoolCuePriceLooks ---

void PoolCuePriceLooks::ShowCost(const PoolCueCost& cost) const {
    Show(fragFull, cost.fragsOk);
    Show(fragLock, !cost.fragsOk);
    // One width, taken from the full image, scales both bars, so they stay in step whichever is
    // visible. With a 200 wide image and 3 of 12 fragments, each parent becomes 50 wide. Without
    // fragFull the width is 0.
    const auto* full = fragFull ? dynamic_cast<RectTransform*>(fragFull->transform()) : nullptr;
    const float width = full ? full->rect().width : 0.0f;
    FillBar(fragFull, width, cost.FragFill());
    FillBar(fragLock, width, cost.FragFill());
    if (fragNumTxt) fragNumTxt->SetText(cost.FragText());
    if (glodCostTxt) glodCostTxt->SetText(std::to_string(cost.StarCount()));
}

// The names go straight into the owner's visitor with no prefix, so they share one set of names
// with the owner's own fields.
void PoolCuePriceLooks::VisitFields(FieldVisitor& v) {
    v.Field("upAd", upAd);
    v.Field("upLock", upLock);
    v.Field("upFull", upFull);
    v.Field("fragLock", fragLock);
    v.Field("fragFull", fragFull);
    v.Field("fragNumTxt", fragNumTxt);
    v.Field("glodCostTxt", glodCostTxt);
}

// --- PoolCueUpgradeButton ---

void PoolCueUpgradeButton::UpdateView(std::string id) {
    curCueId = id;
    PoolCueManager* cues = PoolCueManager::Instance();
    // A cue at its top level has nothing left to sell, so the whole button goes.
    if (cues->GetPoolCueLevel(id) >= cues->GetPoolCueMaxLevel(id)) {
        gameObject()->SetActive(false);
        return;
    }
    // Turned on again because an update for another cue may have hidden it.
    gameObject()->SetActive(true);
    const bool owned = cues->IsUnlock(id);
    Show(looks.upAd, false);
    const std::optional<PoolCueCost> cost = PoolCueCost::Of(id);
    if (!cost) {
        gameObject()->SetActive(false);
        return;
    }
    const bool affordable = cost->starsOk && cost->fragsOk;
    // Ownership picks the pair and affordability picks one of the two, so one of these four shows
    // at a time. An owned cue with enough stars but too few fragments shows upLock; a cue not
    // owned in the same case shows unLockUnvalidBtn.
    Show(looks.upFull, owned && affordable);
    Show(looks.upLock, owned && !affordable);
    Show(unLockBtn, !owned && affordable);
    Show(unLockUnvalidBtn, !owned && !affordable);
    looks.ShowCost(*cost);
}

bool PoolCueUpgradeButton::OnUpgradeClick() {
    // The sound is played only after the purchase has gone through.
    if (!PoolCueCost::Upgrade(curCueId)) return false;
    store::PlaySound(ConfigManager::Instance()->globalConfig()->soundSetting.poolCueUpgradeSound);
    return true;
}

void PoolCueUpgradeButton::OnPointerClick(PointerEventData&) {
    Debug::Log("OnUpgradeClick");
    OnUpgradeClick();
}

void PoolCueUpgradeButton::OnGuideClick() {
    // A failed unlock (stars or fragments short) leaves the tutorial on this button.
    if (!OnUpgradeClick()) return;
    EventBus::Send(UIEvent::FoucsPoolCueEquipBtn);
    // The focus event above is sent after any successful purchase, but the step is recorded and
    // advanced only from FocusUnlockButton, so a tap at another step leaves the tutorial where it
    // is.
    if (GlobalValue::Guide2Step == Guide2StepEnum::FocusUnlockButton) {
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::FocusUnlockButton));
        GlobalValue::Guide2Step = Guide2StepEnum::FocusEquipButton;
    }
}

bool PoolCueUpgradeButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnGuideClick", &PoolCueUpgradeButton::OnGuideClick}}) ||
           EventListener::ReceiveMessage(method, arg);
}

void PoolCueUpgradeButton::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    looks.VisitFields(v);
    v.Field("unLockBtn", unLockBtn);
    v.Field("unLockUnvalidBtn", unLockUnvalidBtn);
}

// --- PoolCueEquipButton ---

void PoolCueEquipButton::OnSelectedChange(std::string id) {
    cueId = id;
    PoolCueManager* cues = PoolCueManager::Instance();
    // Steps are compared as numbers, so this range depends on the declared order of
    // Guide2StepEnum.
    const int step = static_cast<int>(GlobalValue::Guide2Step);
    const bool inTutorial = step >= static_cast<int>(Guide2StepEnum::ClickPoolCueButton) &&
                            step <= static_cast<int>(Guide2StepEnum::FocusEquipButton);
    // An equipped cue normally hides the button. Within the tutorial range it stays up, so an
    // owned cue that is already equipped can still be tapped at FocusEquipButton.
    gameObject()->SetActive(cues->IsUnlock(id) && (!cues->IsEquip(id) || inTutorial));
}

void PoolCueEquipButton::OnPointerClick(PointerEventData&) { PoolCueManager::Instance()->SetEquip(cueId); }

void PoolCueEquipButton::OnGuideClick() {
    PoolCueManager::Instance()->SetEquip(cueId);
    EventBus::Send(UIEvent::FoucsPoolCueCloseBtn);
    // Hidden directly because the step is still inside the tutorial range here, where
    // OnSelectedChange would keep the button up even for the equipped cue.
    gameObject()->SetActive(false);
    if (GlobalValue::Guide2Step == Guide2StepEnum::FocusEquipButton) {
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::FocusEquipButton));
        GlobalValue::Guide2Step = Guide2StepEnum::ShowCloseFinger;
    }
}

bool PoolCueEquipButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnGuideClick", &PoolCueEquipButton::OnGuideClick}}) ||
           EventListener::ReceiveMessage(method, arg);
}

// --- PoolCueButtons ---

void PoolCueButtons::UpdateView(const std::string& id) {
    curCueId = id;
    PoolCueManager* cues = PoolCueManager::Instance();
    // Unlike PoolCueUpgradeButton, this control offers nothing for a cue that is not owned, and
    // the cost is not looked up in that case.
    const bool upgradable = cues->IsUnlock(id) && cues->GetPoolCueLevel(id) < cues->GetPoolCueMaxLevel(id);
    Show(upBtn, upgradable);
    if (!upgradable) return;
    Show(looks.upAd, false);
    const std::optional<PoolCueCost> cost = PoolCueCost::Of(id);
    // A cue below its top level can still have no cost entry; the button shown above is then
    // hidden again.
    if (!cost) {
        Show(upBtn, false);
        return;
    }
    Show(looks.upFull, cost->starsOk && cost->fragsOk);
    Show(looks.upLock, !(cost->starsOk && cost->fragsOk));
    looks.ShowCost(*cost);
}

// Acts on the id last given to UpdateView.
void PoolCueButtons::OnEquipClick() { PoolCueManager::Instance()->SetEquip(curCueId); }

// No sound here; the caller gets the result of the purchase.
bool PoolCueButtons::OnUpgradeClick() { return PoolCueCost::Upgrade(curCueId); }

void PoolCueButtons::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("upBtn", upBtn);
    looks.VisitFields(v);
}
