#pragma once

#include <optional>
#include <string>

#include "balls/Ball.h"
#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class Animator;

namespace Billiard {

// What the gold and the silver flyer share: they hop between shots by path tweens over the
// table instead of rolling (their per-frame work suspended meanwhile), hold the after-round
// sequence while they act, and continue it themselves when their stop animation ends.
class FlyingBlockBall : public Ball {
public:
    float moveSpeed = 0.2f;  // a hop of flat length d lasts d / moveSpeed x a factor

    // Height of a flyer in the air.
    static constexpr float kFlightHeight = 1.0f;

    void VisitFields(FieldVisitor& v) override;

    // The animator's start state ended (the flyer is ready) / its stop state ended (it landed).
    virtual void OnStartSateExit() = 0;
    virtual void OnStopSateExit() = 0;
    // The action is over: not busy any more, and the after-round sequence goes on.
    void OnActionEnd();

protected:
    // Finds the animator and binds its start and stop states to the two exits; once.
    void InitAnimation();
    void SetTrigger(const char* trigger);
    // A path tween of the transform from `start` over a bend to `target`, the shadow following.
    TweenPtr DoPathMove(Vector3 start, Vector3 target, float factor, Ease ease);
    // A hop to a free spot between `minDistance` and `maxDistance` away; without one, only the stop
    // animation (whose end still ends the action). `sound` (may be empty) plays as it takes off.
    Task<void> HopWithin(float minDistance, float maxDistance, std::string sound);

    Ref<Animator> anim;
};

}  // namespace Billiard
