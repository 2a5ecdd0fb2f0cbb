/*
 * Lets the player drag the cue ball to a new place and keeps two markers on it: a pointer while it
 * rests and a hand while it is held. The start event shows the object, pressing begins a drag, and
 * Update moves the ball by the pointer's movement until release. The object stays up for further
 * drags until a kick or a level reset hides it and clears WhiteBallWaitPut.
 */
#include "flow/props/GamePutBallHand.h"

#include "balls/WhiteBall.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"

namespace Billiard {

REGISTER_COMPONENT(GamePutBallHand);

namespace {

void Show(RectTransform* rect, bool show) {
    if (rect) rect->gameObject()->SetActive(show);
}

}  // namespace

void GamePutBallHand::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("ballPointer", ballPointer);
    v.Field("handTrans", handTrans);
}

void GamePutBallHand::Start() { gameObject()->SetActive(false); }

void GamePutBallHand::OnStartPutWhiteBall() {
    // Markers are placed before the object is shown, so they don't appear at the previous spot.
    InitPosition();
    gameObject()->SetActive(true);
    Show(ballPointer.get(), true);
}

void GamePutBallHand::InitPosition() {
    Show(handTrans.get(), false);
    PlaceMarkers();
    // A kick or reset can hide the object mid-drag without clearing this flag; clearing it here
    // keeps that drag from resuming at the next showing.
    isDrag = false;
}

Vector2 GamePutBallHand::GetWhiteBallScreenPosition() {
    const Camera* camera = Camera::main();
    Ball* cue = SceneObjectManager::Instance()->whiteBall.get();
    if (!camera || !cue) return Vector2(0, 0);
    const Vector3 s = camera->WorldToScreenPoint(cue->position());
    // Moves the origin from the screen corner to its centre, then scales pixels to canvas units:
    // with a half width of 540 and a factor of 0.5, pixel 810 becomes (810 - 540) * 0.5 = 135.
    // Without a camera or cue ball the result is the centre.
    return Vector2((s.x - GlobalValue::HalfScreenSize.x) * GlobalValue::ScreenPixelToCavansX,
                   (s.y - GlobalValue::HalfScreenSize.y) * GlobalValue::ScreenPixelToCavansY);
}

void GamePutBallHand::OnPointerDown(PointerEventData&) {
    Debug::Log("MouseDown");
    // Starting prePos at the press point makes the first delta count only movement since then.
    prePos = dragPos = Input::mousePosition();
    isDrag = true;
    Show(handTrans.get(), true);
    Show(ballPointer.get(), false);
    EventBus::Send(GameEventEnum::StartDragWhiteBall);
    SceneObjectManager::Instance()->HideLine();
    SceneObjectManager::Instance()->HidePoolCue();
}

void GamePutBallHand::OnPointerUp(PointerEventData&) {
    Debug::Log("MouseUp");
    Show(handTrans.get(), false);
    Show(ballPointer.get(), true);
    EventBus::Send(GameEventEnum::StopDragWhiteBall);
    // The cue comes back beside the cue ball, and the line from where it now is.
    SceneObjectManager::Instance()->ShowPoolCue();
    SceneObjectManager::Instance()->ShowLine();
}

void GamePutBallHand::Update() {
    if (!isDrag) return;
    // The drag flag ends here rather than in OnPointerUp, which only swaps the markers and brings
    // back cue and line.
    if (Input::GetMouseButtonUp(0)) {
        isDrag = false;
        return;
    }
    const Vector3 pointer = Input::mousePosition();
    const Vector3 delta = pointer - prePos;
    prePos = pointer;
    auto* cue = dynamic_cast<WhiteBall*>(SceneObjectManager::Instance()->whiteBall.get());
    const Camera* camera = Camera::main();
    if (cue && camera) {
        // The movement is added to the ball's present place, so the ball doesn't jump to the
        // finger: ball at 300, pointer from 500 to 510, target 310. Starting from the real
        // position each frame also keeps the target from drifting away from the ball.
        dragPos = camera->WorldToScreenPoint(cue->position()) + delta;
        cue->DragToScreenPos(Vector2(dragPos.x, dragPos.y), Vector2(pointer.x, pointer.y));
    }
    // Runs after the drag so the markers use the ball's new position.
    PlaceMarkers();
}

void GamePutBallHand::UpdatePosition() {
    if (ballPointer) ballPointer->SetAnchoredPosition(GetWhiteBallScreenPosition());
}

void GamePutBallHand::PlaceMarkers() {
    const Vector2 p = GetWhiteBallScreenPosition();
    if (ballPointer) ballPointer->SetAnchoredPosition(p);
    if (handTrans) handTrans->SetAnchoredPosition(p);
}

void GamePutBallHand::OnKickBall() { HideAndRelease(); }

void GamePutBallHand::OnLevelReset() { HideAndRelease(); }

void GamePutBallHand::HideAndRelease() {
    gameObject()->SetActive(false);
    GlobalValue::WhiteBallWaitPut = false;
}

}  // namespace Billiard
