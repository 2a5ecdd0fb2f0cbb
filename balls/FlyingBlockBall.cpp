/*
 * Carries a ball through the air between shots and ties the flight to its animator. The end of the
 * start state lets the subclass choose a move, HopWithin flies it and raises IsStop, and the end
 * of the stop state lets the subclass call OnActionEnd. While isCustomMoving is set, the tween
 * owns the transform.
 */
#include "balls/FlyingBlockBall.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/widgets/AnimationStateControl.h"

namespace Billiard {

void FlyingBlockBall::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("moveSpeed", moveSpeed);
}

void FlyingBlockBall::InitAnimation() {
    // A second call would only bind the same callbacks again.
    if (anim) return;
    anim = GetComponentInChildren<Animator>();
    if (!anim) return;
    Ref<FlyingBlockBall> self = this;
    if (auto* start = anim->GetBehaviour<StartAnimationStateControl>()) {
        start->OnStateExitAction = [self] {
            if (self) self->OnStartSateExit();
        };
    }
    if (auto* stop = anim->GetBehaviour<StopAnimationStateControl>()) {
        stop->OnStateExitAction = [self] {
            if (self) self->OnStopSateExit();
        };
    }
}

void FlyingBlockBall::SetTrigger(const char* trigger) {
    if (anim) anim->SetTrigger(trigger);
}

void FlyingBlockBall::OnActionEnd() {
    // The flag goes down first, so the sequence resumes with this ball already idle.
    isUpdating = false;
    SceneObjectManager::Instance()->DoBallAfterRoundAction();
}

TweenPtr FlyingBlockBall::DoPathMove(Vector3 start, Vector3 target, float factor, Ease ease) {
    // At moveSpeed 0.2 a distance of 1 takes 5 s with factor 1 and 2.5 s with factor 0.5.
    // moveSpeed must not be 0.
    const float duration = Distance(start, target) / moveSpeed * factor;
    // Crossing with up gives a level direction at right angles to the flight, so the bend keeps
    // its height: from (0, 1, 0) to (1, 1, 0) the middle is (0.5, 1, z), with z between -0.4 and
    // 0.4.
    const Vector3 side = Vector3::Cross(Vector3::up, target - start).normalized();
    const Vector3 middle = (start + target) * 0.5f + side * Random::Range(-0.4f, 0.4f);
    Ref<FlyingBlockBall> self = this;
    TweenPtr path = TweenPathMove(transform(), {start, middle, target}, duration, PathType::CatmullRom,
                                  PathMode::TopDown2D, 10);
    path->SetEase(ease);
    path->OnUpdate([self] {
        if (self) self->UpdateShadow();
    });
    return path;
}

Task<void> FlyingBlockBall::HopWithin(float minDistance, float maxDistance, std::string sound) {
    Ref<FlyingBlockBall> self = this;
    const std::optional<Vector3> spot =
        SceneObjectManager::Instance()->GetRandomValidBallPos(transform()->position(), minDistance, maxDistance);
    if (!spot) {
        // Nothing has been changed yet, so the trigger alone is enough to finish the action.
        SetTrigger("IsStop");
        co_return;
    }
    if (!sound.empty()) AudioManager::Instance()->PlaySound(sound);
    isCustomMoving = true;
    const Vector3 from = transform()->position();
    const Vector3 lifted(from.x, kFlightHeight, from.z);
    transform()->SetPosition(lifted);
    const Vector3 target(spot->x, kFlightHeight, spot->z);
    co_await DoPathMove(lifted, target, 1.0f, Ease::Linear)->WaitForCompletion();
    if (!self) co_return;
    // The ball is put back at table height before custom movement ends, so ordinary work does not
    // resume in mid-air.
    self->SetPosition(Vector3(target.x, 0, target.z));
    self->isCustomMoving = false;
    self->SetTrigger("IsStop");
}

}  // namespace Billiard
