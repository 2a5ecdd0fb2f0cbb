#pragma once

#include "engine/events/EventListener.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"

class RectTransform;

namespace Billiard {

// Lets the player drag the cue ball to a new spot while it waits to be placed (the place-cue-ball
// prop, and every return of a pocketed cue ball): a press on the marker over the ball and a drag
// move the ball by the pointer's movement. Hidden again by the strike or a level restart.
class GamePutBallHand : public EventListener, public IPointerDownHandler, public IPointerUpHandler {
    EVENT_LISTENER(GamePutBallHand, EventListener) {
        bind.On(GameEventEnum::UsePutWhiteBallProp, &GamePutBallHand::OnStartPutWhiteBall);
        bind.On(GameEventEnum::KickBall, &GamePutBallHand::OnKickBall);
        bind.On(GameEventEnum::LevelResetStart, &GamePutBallHand::OnLevelReset);
    }

    Ref<RectTransform> ballPointer;  // marker over the cue ball while not dragging
    Ref<RectTransform> handTrans;    // the hand shown while dragging
    Vector3 prePos;                  // pointer position at the last frame, in pixels
    Vector3 dragPos;                 // the screen point the cue ball is dragged to
    bool isDrag = true;

    bool ListenOnlyActive() const override { return false; }
    void VisitFields(FieldVisitor& v) override;

    void OnStartPutWhiteBall();
    void InitPosition();
    // The cue ball's place on the canvas, from the canvas centre.
    static Vector2 GetWhiteBallScreenPosition();
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void UpdatePosition();
    void OnKickBall();
    void OnLevelReset();

protected:
    void Start() override;
    void Update() override;

private:
    void HideAndRelease();
    void PlaceMarkers();
};

}  // namespace Billiard
