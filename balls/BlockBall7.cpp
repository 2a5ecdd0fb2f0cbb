/*
 * Makes a ball hop once in every Action3 step: the start animation leads to HopWithin, and the end
 * of the stop animation leads to OnActionEnd, which clears the busy flag and continues the
 * sequence.
 */
#include "balls/BlockBall7.h"

#include "engine/log/Debug.h"

namespace Billiard {

REGISTER_COMPONENT(BlockBall7);

namespace {

// Silver hops land between these distances from where it took off.
constexpr float kHopMin = 0.4f, kHopMax = 1.1f;

}  // namespace

void BlockBall7::OnStart() {
    Ball::OnStart();
    InitAnimation();
}

void BlockBall7::OnAfterRoundAction(AfterRoundAction action) {
    if (action != AfterRoundAction::Action3) return;
    // Stays set through animation and flight until OnActionEnd clears it.
    isUpdating = true;
    PlayStartAnim();
}

void BlockBall7::PlayStartAnim() {
    SetTrigger("IsShow");
    if (ballModel) ballModel->SetLocalEulerAngles(Vector3(0, 180, 0));
}

void BlockBall7::OnStartSateExit() { HopWithin(kHopMin, kHopMax, {}); }

void BlockBall7::OnStopSateExit() { OnActionEnd(); }

void BlockBall7::OnDropInHodeStart(Hole*) { GetAward(); }

void BlockBall7::OnCleanByProp() { GetAward(); }

void BlockBall7::GetAward() { Debug::Log("获得额外奖励"); }

}  // namespace Billiard
