#pragma once

#include <string>

#include "balls/Ball.h"
#include "engine/async/Task.h"

class Animator;

namespace Billiard {

// The walking block ball, a little creature. In the after-round step Action1 it plays its start
// animation, then launches itself at the nearest target ball (usually) or in a random direction;
// the physics step, which runs during Action1, moves it like a struck ball until the table is at
// rest. Walkers start one after the other, 200 ms apart.
class BlockBall5 : public Ball {
public:
    float minSpeed = 5, maxSpeed = 7;  // range of the walk's starting speed
    Ref<GameObject> moveEffect;        // shown while walking, facing the velocity; optional
    float findBallProp = 0.6f;         // chance of heading for the nearest target ball
    std::string starSound;             // as the walker gets ready
    std::string moveSound;             // as the walk starts
    // Walkers prepared so far this round; the round preparation sets it to 0 before the balls
    // prepare.
    static inline int Count = 0;

    // Gap between two walkers' start animations.
    static constexpr int kStaggerMs = 200;
    static constexpr int kSoundDelayMs = 600;

    void VisitFields(FieldVisitor& v) override;
    void OnStart() override;
    void OnPrepare() override;
    void OnAfterRoundAction(AfterRoundAction action) override;
    void OnUpdate() override;
    void UpdateRotation() override;
    void Stop() override;
    // The animator's start state has ended: the walk begins.
    void OnStartSateExit();

    int walkerIndex() const { return id; }

protected:
    bool enableRotByMove = true;  // the model spins with the ball only while set

private:
    void InitAnimation();
    Task<void> PlayStartAnim();
    void RandomMove();
    void ShowMoveEffect(bool show);

    Ref<Animator> anim;
    int id = 0;  // place among this round's walkers
};

}  // namespace Billiard
