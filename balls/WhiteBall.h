#pragma once

#include "balls/Ball.h"
#include "engine/math/Vector2.h"

namespace Billiard {

// The cue ball. It turns the cue's strike into its velocity and spin through the solver's strike
// model, steers the first object ball it touches onto the direction the aiming line predicted,
// comes back onto the table after it was pocketed (and then hands the player a free placement),
// and follows the player's finger while placed by hand.
class WhiteBall : public Ball {
public:
    // The ball the current aiming line hits first (none when it hits no ball); cleared at the cue
    // ball's first ball contact of the shot.
    Ref<Ball> aimBall;

    void VisitFields(FieldVisitor& v) override;

    // Once per shot: F the strike speed, kickDir the cue's flat unit direction, PI the impact
    // point picked on the spin picker (components in [-1, 1]).
    void OnCueImpact(float F, Vector3 kickDir, Vector3 PI);
    // While placed by hand: the finger's screen point, and a fallback point when the finger's
    // spot overlaps a ball.
    void DragToScreenPos(Vector2 tweenPos, Vector2 jumpPos);
    // Puts a pocketed cue ball back on the table near its round-start spot.
    void Reset();

    void OnSelected() override;
    void OnPrepare() override;
    void OnDropInBlackHole(Hole* hole) override;
    void OnDropInHodeStart(Hole* hole) override;
    void OnDropInHodeAnimEnd() override;
    void OnCollideOtherBall(Ball* other) override;
    void AfterCollider() override;

private:
    Vector3 startPos;  // where the current round started; preferred spot when it comes back
};

}  // namespace Billiard
