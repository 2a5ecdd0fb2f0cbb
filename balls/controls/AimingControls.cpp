/*
 * Turns presses and drags into aiming events and the side-angle global. Each control marks an
 * accepted press in isPress, and its Update polls the pointer while that flag is set, so the drag
 * is followed there and not in the pointer handlers. The wheel sends ScrollDirection with a turn
 * in degrees, the table area sends DragCushion or ClickCushion, and the slider writes
 * BallKickAngle before it announces the change. Wheel and table check at the press whether aiming
 * input is allowed.
 */
#include "balls/controls/AimingControls.h"

#include <algorithm>

#include "balls/Ball.h"
#include "balls/controls/Pointer.h"
#include "engine/core/ComponentType.h"
#include "engine/events/EventBus.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/table/Cushion.h"

namespace Billiard {

REGISTER_COMPONENT(GameScrollDirView);
REGISTER_COMPONENT(GamePanelPoolCueDirection);
REGISTER_COMPONENT(GameKickDirectionView);

// --- Wheel.

void GameScrollDirView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("speedDamp", speedDamp);
    v.Field("itemContainer", itemContainer);
}

void GameScrollDirView::Start() {
    items.clear();
    if (!itemContainer) return;
    for (Transform* child : itemContainer->children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) items.emplace_back(rect);
    }
    containerHeight = itemContainer->rect().height;
    if (!items.empty()) itemHeight = items.front()->rect().height;
}

// Keeps the items between -2 and +1 item heights by moving one that leaves the band three heights
// back. With a height of 100, an item at 90 moved by 20 reaches 110 and lands at -190. One shift
// is enough for steps shorter than the band.
void GameScrollDirView::UpdateItems(float dy) {
    for (const Ref<RectTransform>& item : items) {
        if (!item) continue;
        Vector2 p = item->anchoredPosition();
        p.y += dy;
        if (p.y > itemHeight) p.y -= 3.0f * itemHeight;
        if (p.y < -2.0f * itemHeight) p.y += 3.0f * itemHeight;
        item->SetAnchoredPosition(p);
    }
}

// Runs the drag conversion backwards, at 0.8 of its size: with speedDamp 0.2, a turn of 1 degree
// rolls the items by 4.
void GameScrollDirView::OnDragPoolCue(float angle) { UpdateItems(angle / speedDamp * 0.8f); }

void GameScrollDirView::SetLoopSound(bool on) {
    // Update calls this on every held frame, so the flag keeps a running loop from being started
    // again.
    if (on == isPlaySound) return;
    isPlaySound = on;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    if (!config) return;
    if (on) {
        AudioManager::Instance()->PlaySound(config->soundSetting.scrollDirSound, true);
    } else {
        AudioManager::Instance()->StopLoopSound(config->soundSetting.scrollDirSound);
    }
}

void GameScrollDirView::OnPointerDown(PointerEventData&) {
    if (GlobalValue::CanChangeScrollDirection()) {
        isPress = true;
        pressPosY = PointerPosition().y;
    }
    EventBus::Send(UIEvent::PointerDownKickAngleView);
}

void GameScrollDirView::OnPointerUp(PointerEventData&) {
    if (isPress) {
        isPress = false;
        SetLoopSound(false);
    }
    EventBus::Send(UIEvent::PointerUpKickAngleView);
}

void GameScrollDirView::Update() {
    // The tutorials freeze the wheel once the aim is right.
    if (GlobalValue::Guide1Step == Guide1StepEnum::BallFaceHole ||
        GlobalValue::Guide3Step == Guide3StepEnum::BallFaceHole || !isPress) {
        return;
    }
    const float y = PointerPosition().y;
    // The step since the last frame, not since the press. Moving up 10 pixels at speedDamp 0.2
    // sends -2 degrees; a still pointer stops the sound and sends a turn of zero.
    const float dy = y - pressPosY;
    SetLoopSound(dy != 0.0f);
    UpdateItems(dy);
    pressPosY = y;
    EventBus::Send(GamePanelEventEnum::ScrollDirection, -dy * speedDamp);
}

// A disabled wheel gets no more Update calls to silence the loop, so it is stopped here.
void GameScrollDirView::OnDisable() { SetLoopSound(false); }

// --- Table touches.

void GamePanelPoolCueDirection::CheckPointer() {
    GameManager* game = GameManager::Instance();
    if (!game->IsRunning || !game->IsState(GameState::AimBall)) return;
    isPress = true;
    preMousePos = PointerPosition();
    if (Ball* ball = SceneObjectManager::Instance()->GetSelectBall(preMousePos)) {
        pressTime = 0.0f;
        ball->OnSelected();
    } else {
        pressTime = Time::fixedTime();
    }
}

void GamePanelPoolCueDirection::OnPointerDown(PointerEventData&) { CheckPointer(); }

void GamePanelPoolCueDirection::Update() {
    if (!isPress) return;
    const Vector2 pointer = PointerPosition();
    // preMousePos moves on only when a step is sent, so slow movement adds up: two frames of 0.6
    // pixels go out as one drag of 1.2.
    if ((pointer - preMousePos).sqrMagnitude() > 1.0f) {
        EventBus::Send(GameEventEnum::DragCushion, preMousePos, pointer);
        preMousePos = pointer;
    }
}

void GamePanelPoolCueDirection::OnPointerUp(PointerEventData&) {
    // A press that selected a ball has the time 0 and so is never a tap.
    if (isPress && Time::fixedTime() - pressTime < Cushion::kClickSeconds) EventBus::Send(GameEventEnum::ClickCushion);
    isPress = false;
}

// --- Side-angle slider.

void GameKickDirectionView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("ball", ball);
    v.Field("minAngle", minAngle);
    v.Field("maxAngle", maxAngle);
}

void GameKickDirectionView::Start() {
    if (const auto* track = ball ? dynamic_cast<const RectTransform*>(ball->parent()) : nullptr) {
        width = track->rect().width;
    }
}

// Maps the pointer's clamped offset from the screen centre linearly onto the angle range. With a
// width of 400 and x at 100, the fraction is 300/400 and the angle 45 - 0.75 * 90 = -22.5. A width
// of zero gives the angle 0 instead of a division by zero.
void GameKickDirectionView::UpdateAngle() {
    const float half = width / 2.0f;
    const float x = std::clamp((PointerPosition().x - GlobalValue::ScreenSize.x * 0.5f) * GlobalValue::ScreenPixelToCavansX,
                               -half, half);
    const auto* track = ball ? dynamic_cast<const RectTransform*>(ball->parent()) : nullptr;
    if (ball) ball->SetAnchoredPosition(Vector2(x - (track ? track->anchoredPosition().x : 0.0f), 0.0f));
    GlobalValue::BallKickAngle = width > 0.0f ? minAngle + (x + half) / width * (maxAngle - minAngle) : 0.0f;
    EventBus::Send(GameEventEnum::BallKickAngleChange);
}

void GameKickDirectionView::OnPointerDown(PointerEventData&) {
    isPress = true;
    UpdateAngle();
}

void GameKickDirectionView::OnPointerUp(PointerEventData&) { isPress = false; }

void GameKickDirectionView::Update() {
    if (isPress) UpdateAngle();
}

}  // namespace Billiard
