#pragma once

#include "engine/async/Task.h"
#include "engine/events/EventListener.h"
#include "engine/math/Vector2.h"
#include "flow/props/SceneProp.h"
#include "framework/events/EventCatalogue.h"

namespace Billiard {

class Ball;

// The game screen's hand that flies to a ball, grabs it and travels with it as the ball is carried
// off the table: for the ball-removal prop (it starts at the prop button) and for the random
// removal after a ball-removal pickup (it pops up at the pickup and waits there for the round's
// end).
class GameCleanBallHand : public EventListener {
    EVENT_LISTENER(GameCleanBallHand, EventListener) {
        bind.On(UIEvent::ShowCleanBallHead, &GameCleanBallHand::OnShowCleanBallHead);
    }

    Ref<GameObject> openHand, holdHand;
    Vector2 offset;     // where the hand settles beside a collected pickup
    float popTime = 0.6f;
    Vector2 holeOffset;  // the hand's place beside a ball it reaches or holds
    Ref<Ball> followBall;

    // The longest flight to a ball, and the flight time per square root of canvas distance.
    static constexpr float kMaxFlightSeconds = 0.8f;
    static constexpr float kFlightSpeed = 30.0f;
    static constexpr int kGrabPauseMs = 100;

    bool ListenOnlyActive() const override { return false; }
    void VisitFields(FieldVisitor& v) override;

    void OnShowCleanBallHead(SceneProp* pickup);
    void ShowCleanBallHeadFromPropButton();
    // Flies to the ball and takes hold of it.
    Task<void> MoveToBall(Ball* ball);
    void Hide();

    static float FlightSeconds(float canvasDistance);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowOpen();
};

}  // namespace Billiard
