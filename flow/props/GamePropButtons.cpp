/*
 * Runs the prop buttons of the game screen: a shared base handles the count display, the tap, the
 * video offer and the fly-in of items, while the subclasses supply the item, gate and effect. A
 * tap passes the gate and the aiming check, then spends an item and applies the effect, or shows a
 * video when nothing could be spent. Effects go through GamePropManager, except for extra moves,
 * which are added here as hearts land. Counts live in ItemManager, and its change event refreshes
 * the display.
 */
#include "flow/props/GamePropButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/game/GameManager.h"
#include "flow/items/ItemManager.h"
#include "flow/props/GamePropManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"

namespace Billiard {

REGISTER_COMPONENT(GameExtendLineButton);
REGISTER_COMPONENT(GamePutWhiteBallButton);
REGISTER_COMPONENT(GameClearBallButton);
REGISTER_COMPONENT(GameAddStepButton);

namespace {

bool Aiming() { return GameManager::Instance()->IsState(GameState::AimBall); }

void PlaySound(std::string GlobalConfig::SoundSetting::*clip) {
    if (const GlobalConfig* config = ConfigManager::Instance()->globalConfig())
        AudioManager::Instance()->PlaySound(config->soundSetting.*clip);
}

RectTransform* RectOf(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr; }

// A copy of `icon` beside it, at the world point `from`, flying to the icon's place; `arrived`
// runs when it lands (also when the screen has gone by then).
void FlyCopy(RectTransform* icon, Vector3 from, float seconds, std::function<void()> arrived) {
    GameObject* copy = GameObject::Instantiate(icon->gameObject(), icon->parent());
    RectTransform* rect = RectOf(copy);
    rect->SetPosition(from);
    const Vector3 local = rect->localPosition();
    // The world point may lie off the canvas plane; zeroing local z brings the copy back onto it
    // while keeping x and y.
    rect->SetLocalPosition(Vector3(local.x, local.y, 0));
    copy->SetActive(true);
    Ref<GameObject> flying = copy;
    TweenAnchorPos(rect, icon->anchoredPosition(), seconds)->OnComplete([flying, arrived = std::move(arrived)] {
        if (flying) Object::Destroy(flying.get());
        // Runs outside the check above, so the item or move is credited even if the copy was
        // destroyed first.
        arrived();
    });
}

}  // namespace

void GamePropButton::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("videoAddCount", videoAddCount);
    v.Field("propImg", propImg);
    v.Field("addBtn", addBtn);
    v.Field("numObj", numObj);
    v.Field("stepTxt", stepTxt);
}

bool GamePropButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnClick", &GamePropButton::OnClick}}) || EventListener::ReceiveMessage(method, arg);
}

void GamePropButton::Start() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    // Without a config the threshold is 0, which leaves the button visible. With a threshold of 5,
    // level 4 hides it and level 5 keeps it.
    const int enableLevel = config ? config->globalSetting.EnablePropLevel : 0;
    if (GlobalValue::CurLevelNumberID < enableLevel) gameObject()->SetActive(false);
}

void GamePropButton::OnEnable() {
    // A hint left over from an earlier showing is cleared, and the count catches up with whatever
    // changed while the button was inactive.
    HideFinger();
    UpdateView();
}

void GamePropButton::UpdateView() {
    const int owned = ItemManager::Instance()->GetItemCount(Item());
    if (addBtn) addBtn->SetActive(owned <= 0);
    if (numObj) numObj->SetActive(owned > 0);
    if (stepTxt && owned > 0) stepTxt->SetText(std::to_string(owned));
}

void GamePropButton::OnClick() {
    if (!Gate()) return;
    // Comes before the aiming check, so an open gate clears the extend-line hint even when the tap
    // goes no further.
    OnGateOpen();
    if (!Aiming()) return;
    // False means nothing was spent, which is the only path that leads to the video.
    if (UseProp()) return;
    Ref<GamePropButton> self = this;
    HalverySDK::Instance()->ShowRewardAd(Reason(), [self] {
        if (!self) return;
        // The grant comes before the checks, so the player keeps the items even if the prop no
        // longer fits. Starting from none with videoAddCount 3, 2 remain after immediate use, or
        // all 3 if the gate has closed.
        ItemManager::Instance()->AddItemCount(self->Item(), self->videoAddCount, false, true);
        // The video took a while: the table may have moved on, and the prop must still fit it.
        if (self->Gate() && Aiming()) self->UseProp();
    });
}

bool GamePropButton::UseProp() {
    // Spending comes first: the effect and the analytics event happen only for an item that was
    // really taken.
    if (!ItemManager::Instance()->ReduceItemCount(Item(), 1, true)) return false;
    Effect();
    HalverySDK::Instance()->TrackEvent("use_prop", Data());
    return true;
}

void GamePropButton::OnShowAddGameProp(Vector3 start, ItemData itemData) {
    if (itemData.item == Item()) ShowAddProp(start, itemData);
}

Task<void> GamePropButton::ShowAddProp(Vector3 start, ItemData itemData) {
    Ref<GamePropButton> self = this;
    const std::string item = itemData.item;
    for (int i = 0; i < itemData.count; ++i) {
        // The loop waits between launches, not for landings, so flights overlap: 3 items leave at
        // about 200, 400 and 600 ms and land at about 800, 1000 and 1200 ms.
        co_await Delay(kFlyGapMs);
        if (!self || !self->propImg) co_return;
        // The callback holds the item name instead of the button, so a copy already in the air can
        // count after the button is gone.
        FlyCopy(self->propImg.get(), start, kFlySeconds,
                [item] { ItemManager::Instance()->AddItemCount(item, 1, false, true); });
        PlaySound(&GlobalConfig::SoundSetting::gameGameProp);
    }
}

// --- GameExtendLineButton

void GameExtendLineButton::VisitFields(FieldVisitor& v) {
    GamePropButton::VisitFields(v);
    v.Field("extendLength", extendLength);
    v.Field("addValidSteps", addValidSteps);
    v.Field("finger", finger);
}

bool GameExtendLineButton::Gate() const { return GlobalValue::CanUseExtendLineProp(); }

void GameExtendLineButton::Effect() { GamePropManager::Instance()->UseExtendLineProp(extendLength, addValidSteps); }

void GameExtendLineButton::OnShowTip() {
    // No hint while lengthened shots are still left from an earlier use.
    if (finger && GlobalValue::ExtendLineSteps() <= 0) finger->SetActive(true);
}

void GameExtendLineButton::HideFinger() {
    if (finger) finger->SetActive(false);
}

// --- GamePutWhiteBallButton and GameClearBallButton

bool GamePutWhiteBallButton::Gate() const { return GlobalValue::CanUsePutWhiteBallProp(); }

void GamePutWhiteBallButton::Effect() { GamePropManager::Instance()->UsePutWhiteBallProp(); }

bool GameClearBallButton::Gate() const { return GlobalValue::CanUseClearBallProp(); }

void GameClearBallButton::Effect() { GamePropManager::Instance()->UseClearBallProp(); }

// --- GameAddStepButton

void GameAddStepButton::VisitFields(FieldVisitor& v) {
    GamePropButton::VisitFields(v);
    v.Field("addSteps", addSteps);
    v.Field("heartImg", heartImg);
    v.Field("finger", finger);
}

bool GameAddStepButton::UseProp() {
    // Done before trying to spend, so the hint also goes away when the tap ends in a video offer.
    HideFinger();
    return GamePropButton::UseProp();
}

void GameAddStepButton::OnShowTip() {
    if (finger) finger->SetActive(true);
}

void GameAddStepButton::HideFinger() {
    if (finger) finger->SetActive(false);
}

// Starts the hearts and returns at once; the "use_prop" event is therefore sent before the first
// move is added.
void GameAddStepButton::Effect() { ShowAddHeart(addSteps); }

Task<void> GameAddStepButton::ShowAddHeart(int count) {
    Ref<GameAddStepButton> self = this;
    for (int i = 0; i < count; ++i) {
        co_await Delay(kFlyGapMs);
        if (!self || !self->heartImg) co_return;
        // The limit is read when a heart lands, not when it leaves. Hearts overlap in flight, and
        // a value captured at launch would make later landings overwrite earlier ones.
        FlyCopy(self->heartImg.get(), self->transform()->position(), kFlySeconds,
                [] { GlobalValue::SetMaxMoveSteps(GlobalValue::MaxMoveSteps() + 1); });
        PlaySound(&GlobalConfig::SoundSetting::gameGetHeartProp);
    }
}

}  // namespace Billiard
