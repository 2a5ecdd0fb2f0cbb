/*
 * Passes an animator state's enter and exit on to the assigned actions, logging a clip name first.
 * An unset action is skipped, so a state may use one, both or neither.
 */
#include "framework/ui/widgets/AnimationStateControl.h"

#include "engine/anim/AnimationClip.h"
#include "engine/log/Debug.h"

REGISTER_STATE_BEHAVIOUR(AnimationStateControl);
REGISTER_STATE_BEHAVIOUR(StartAnimationStateControl);
REGISTER_STATE_BEHAVIOUR(StopAnimationStateControl);
REGISTER_STATE_BEHAVIOUR(MoveAnimationStateControl);
REGISTER_STATE_BEHAVIOUR(OpenAnimationStateControl);

namespace {

// Reads layer 0 whatever layer the callback came from, and gives an empty name when no clip is
// playing there.
std::string ClipOnFirstLayer(const Animator& animator) {
    const std::vector<AnimatorClipInfo> clips = animator.GetCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips.front().clip ? std::string() : clips.front().clip->name;
}

}  // namespace

void AnimationStateControl::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    Debug::Log("OnStateEnter :" + ClipOnFirstLayer(animator));
    if (OnStateEnterAction) OnStateEnterAction();
}

void AnimationStateControl::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    Debug::Log("OnStateExit :" + ClipOnFirstLayer(animator));
    if (OnStateExitAction) OnStateExitAction();
}
