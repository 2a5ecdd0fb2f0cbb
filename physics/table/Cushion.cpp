/*
 * Turns touches on the table into aiming events. SetSelected records a press and OnRelease sends
 * ClickCushion if it was short, while OnDrag reports drags independently of the selection. Presses
 * and drags count only while the game runs in the AimBall state.
 */
#include "physics/table/Cushion.h"

#include "engine/core/ComponentType.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "framework/events/EventCatalogue.h"

namespace Billiard {

REGISTER_COMPONENT(Cushion);

namespace {
bool Aiming() {
    if (!GameManager::HaveInstance()) return false;
    const GameManager* game = GameManager::Instance();
    return game->IsRunning && game->IsState(GameState::AimBall);
}
}  // namespace

void Cushion::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("friction", friction);
    v.Field("aAcc", aAcc);
    v.Field("minAcc", minAcc);
}

void Cushion::SetSelected(bool selected, bool clickedBall) {
    if (!Aiming()) return;
    isSelected = selected;
    const Vector3 pointer = Input::mousePosition();
    preMousePos = Vector2(pointer.x, pointer.y);
    // A press on a ball is stamped 0, so once the fixed clock has passed kClickSeconds its release
    // is too late to be a click.
    pressTime = clickedBall ? 0.0f : Time::fixedTime();
}

void Cushion::OnRelease() {
    if (isSelected && Time::fixedTime() - pressTime < kClickSeconds) EventBus::Send(GameEventEnum::ClickCushion);
    isSelected = false;
}

void Cushion::OnDrag(Vector2 from, Vector2 to) {
    if (!Aiming()) return;
    EventBus::Send(GameEventEnum::DragCushion, from, to);
}

}  // namespace Billiard
