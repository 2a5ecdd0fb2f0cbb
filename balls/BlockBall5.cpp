/*
 * Walks a block ball across the table once a round, paced by its animator. OnPrepare gives the
 * ball a place in line, Action1 marks it busy and starts the animation, and the end of the start
 * state launches it through RandomMove. Stop then puts model spin, animator and effect back. The
 * launch hangs on that callback, so the animator needs a StartAnimationStateControl.
 */
#include "balls/BlockBall5.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/widgets/AnimationStateControl.h"

namespace Billiard {

REGISTER_COMPONENT(BlockBall5);

void BlockBall5::VisitFields(FieldVisitor& v) {
    Ball::VisitFields(v);
    v.Field("minSpeed", minSpeed);
    v.Field("maxSpeed", maxSpeed);
    v.Field("moveEffect", moveEffect);
    v.Field("findBallProp", findBallProp);
    v.Field("starSound", starSound);
    v.Field("moveSound", moveSound);
}

void BlockBall5::OnStart() {
    Ball::OnStart();
    InitAnimation();
    ShowMoveEffect(false);
}

void BlockBall5::InitAnimation() {
    anim = GetComponentInChildren<Animator>();
    if (!anim) return;
    if (auto* start = anim->GetBehaviour<StartAnimationStateControl>()) {
        Ref<BlockBall5> self = this;
        start->OnStateExitAction = [self] {
            if (self) self->OnStartSateExit();
        };
    }
}

// The first ball to prepare takes 0, the next 1. The number sets the start delay, so Count has to
// be back at 0 before each round's prepare.
void BlockBall5::OnPrepare() { id = Count++; }

void BlockBall5::OnAfterRoundAction(AfterRoundAction action) {
    if (action != AfterRoundAction::Action1) return;
    isUpdating = true;
    PlayStartAnim();
}

Task<void> BlockBall5::PlayStartAnim() {
    Ref<BlockBall5> self = this;
    // The third walker (id 2) waits 400 ms, and its sound comes 600 ms later, at 1000 ms.
    co_await Delay(id * kStaggerMs);
    if (!self) co_return;
    if (self->anim) {
        // Evaluate applies the first frame of Idle at once, so the show animation starts from a
        // known pose.
        self->anim->Play("Idle", -1, 0.0f);
        self->anim->Evaluate(0.0f);
        self->anim->SetTrigger("IsShow");
    }
    if (self->ballModel) self->ballModel->SetLocalEulerAngles(Vector3(0, 180, 0));
    co_await Delay(kSoundDelayMs);
    if (self) AudioManager::Instance()->PlaySound(self->starSound);
}

void BlockBall5::OnStartSateExit() { RandomMove(); }

void BlockBall5::RandomMove() {
    enableRotByMove = false;
    const float speed = Random::Range(minSpeed, maxSpeed);
    Vector3 v;
    Ball* target = nullptr;
    // At 0.6 about six walks in ten look for a target; a null answer falls back to the random
    // direction.
    if (Random::value() < findBallProp)
        target = SceneObjectManager::Instance()->GetNearestNormalBall(position(), BallType::Normal);
    if (target) {
        const Vector3 d = target->position() - position();
        v = Vector3(d.x, 0, d.z).normalized() * speed;
    } else {
        const float angle = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        v = Vector3(std::cos(angle), 0, std::sin(angle)) * speed;
    }
    SetVelocity(v);
    m_state = BallState::Sliding;
    Move();
    ShowMoveEffect(true);
    AudioManager::Instance()->PlaySound(moveSound);
    // Cleared only after the launch, so there is no gap in which the ball is neither busy nor
    // under way.
    isUpdating = false;
}

void BlockBall5::OnUpdate() {
    Ball::OnUpdate();
    if (!moving || !moveEffect) return;
    const Vector3 v = velocity();
    // At rest the effect keeps facing the way the walk went.
    if (v.x != 0 || v.z != 0) moveEffect->transform()->SetRotation(Quaternion::LookRotation(Vector3(v.x, 0, v.z)));
}

void BlockBall5::UpdateRotation() {
    if (enableRotByMove) Ball::UpdateRotation();
}

void BlockBall5::Stop() {
    enableRotByMove = true;
    moving = false;
    if (anim) anim->SetTrigger("IsIdle");
    ShowMoveEffect(false);
}

void BlockBall5::ShowMoveEffect(bool show) {
    if (moveEffect) moveEffect->SetActive(show);
}

}  // namespace Billiard
