#pragma once
#include <functional>

#include "engine/anim/Animator.h"

// An animator state's callbacks for code: whoever holds the behaviour of a state sets the
// actions. The subclasses add nothing; their class names let code find the behaviour of one
// particular state (Animator::GetBehaviour<StartAnimationStateControl>()).
class AnimationStateControl : public StateMachineBehaviour {
public:
    std::function<void()> OnStateEnterAction;
    std::function<void()> OnStateExitAction;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class StartAnimationStateControl : public AnimationStateControl {};
class StopAnimationStateControl : public AnimationStateControl {};
class MoveAnimationStateControl : public AnimationStateControl {};
class OpenAnimationStateControl : public AnimationStateControl {};
