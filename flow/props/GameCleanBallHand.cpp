/*
 * Shows the hand over the table, drives its moves and keeps it on the ball it has grabbed. It
 * appears either through the event at a collected pickup, popping up there, or through a direct
 * call that puts it at the clear-ball button. MoveToBall then flies it from wherever it stands to
 * a ball and sets followBall, and from then on Update copies the ball's place every frame until
 * Hide drops the ball.
 */
#include "flow/props/GameCleanBallHand.h"

#include <algorithm>
#include <cmath>

#include "balls/Ball.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "flow/props/GamePropButtons.h"
#include "flow/props/SceneProp.h"
#include "physics/geometry/ScreenMath.h"

namespace Billiard {

REGISTER_COMPONENT(GameCleanBallHand);

namespace {

RectTransform* RectOf(Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }

}  // namespace

void GameCleanBallHand::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("openHand", openHand);
    v.Field("holdHand", holdHand);
    v.Field("offset", offset);
    v.Field("popTime", popTime);
    v.Field("holeOffset", holeOffset);
}

// ListenOnlyActive returns false, so the pickup event can still reach the hand while it is
// inactive.
void GameCleanBallHand::Start() { gameObject()->SetActive(false); }

void GameCleanBallHand::ShowOpen() {
    gameObject()->SetActive(true);
    if (openHand) openHand->SetActive(true);
    if (holdHand) holdHand->SetActive(false);
}

void GameCleanBallHand::OnShowCleanBallHead(SceneProp* pickup) {
    if (!pickup) return;
    ShowOpen();
    RectTransform* rect = RectOf(this);
    const Vector2 c = ScreenMath::WorldToCanvasPosition(pickup->transform()->position());
    rect->SetAnchoredPosition(c);
    rect->SetLocalScale(Vector3(0.1f, 0.1f, 0.1f));
    // The pop-up grows from a tenth of full size while sliding to its resting place, both over
    // popTime.
    TweenAnchorPos(rect, c + offset, popTime);
    TweenScale(rect, 1.0f, popTime);
}

void GameCleanBallHand::ShowCleanBallHeadFromPropButton() {
    ShowOpen();
    RectTransform* rect = RectOf(this);
    rect->SetLocalScale(Vector3::one);
    // The clear-ball button's place, taken into the hand's own parent.
    if (auto* button = GameObject::FindObjectOfType<GameClearBallButton>(true); button && rect->parent()) {
        // The button and the hand can have different parents, so the place goes through world
        // space; z is zeroed to keep the hand flat on its parent's plane.
        const Vector3 local = rect->parent()->InverseTransformPoint(button->transform()->position());
        rect->SetLocalPosition(Vector3(local.x, local.y, 0));
    }
}

float GameCleanBallHand::FlightSeconds(float canvasDistance) {
    // The square root makes long flights relatively faster: 400 canvas units take 20 / 30 = 0.67
    // s, and from 576 units on the cap of 0.8 s holds.
    return std::min(kMaxFlightSeconds, std::sqrt(canvasDistance) / kFlightSpeed);
}

Task<void> GameCleanBallHand::MoveToBall(Ball* ball) {
    Ref<GameCleanBallHand> self = this;
    Ref<Ball> target = ball;
    RectTransform* rect = RectOf(this);
    const Vector2 to = ScreenMath::WorldToCanvasPosition(ball->transform()->position()) + holeOffset;
    const float seconds = FlightSeconds((to - rect->anchoredPosition()).magnitude());
    auto flight = TweenAnchorPos(rect, to, seconds);
    flight->SetEase(Ease::OutSine);
    co_await flight->WaitForCompletion();
    // The screen may have gone during the flight, so no member is touched before this check.
    if (!self) co_return;
    // Set only after landing; earlier, Update would overwrite the tween's position each frame.
    self->followBall = target;
    if (self->openHand) self->openHand->SetActive(false);
    if (self->holdHand) self->holdHand->SetActive(true);
    if (target) target->RemoveUIView();
    co_await Delay(kGrabPauseMs);
}

void GameCleanBallHand::Update() {
    if (!followBall) return;
    const Vector2 c = ScreenMath::WorldToCanvasPosition(followBall->transform()->position()) + holeOffset;
    RectOf(this)->SetAnchoredPosition(c);
}

void GameCleanBallHand::Hide() {
    // Without this, Update would pull the hand back to the old ball at its next showing.
    followBall = nullptr;
    gameObject()->SetActive(false);
}

}  // namespace Billiard
