#pragma once

#include <string>

#include "balls/Ball.h"

namespace Billiard {

// The block balls whose rule is a single reaction to one of the Ball hooks. Each kind comes from
// its own asset (type Block and its BlockBallType), so none of them counts as a target. A cue
// skill can make the player immune to a kind: GlobalValue::ImmuneBallName then holds the kind's
// class name and that kind does nothing of its own; it is read at each reaction.

// A plain obstacle.
class BlockBall0 : public Ball {};

// Every contact with the cue ball costs the player one more step.
class BlockBall1 : public Ball {
public:
    void OnCollideOtherBall(Ball* other) override;
};

// Pocketed, it asks the registry for a new normal ball where it stood at the round's start.
class BlockBall2 : public Ball {
public:
    void OnPrepare() override;
    void OnDropInHodeStart(Hole* hole) override;

private:
    Vector3 startPos;
};

// Hit, it splits into two copies that leave at 17.5 degrees either side of its own course. One
// split per round over all of them, and never more split balls on the table than the tuning
// asset's SplitBallMaxCount.
class BlockBall3 : public Ball {
public:
    std::string spliceSound;

    void VisitFields(FieldVisitor& v) override;
    void OnPrepare() override;
    void OnCollideOtherBall(Ball* other) override;
    void OnDropInHodeStart(Hole* hole) override;

    // Half of the angle between the two copies' courses, in degrees.
    static constexpr float kSplitHalfAngle = 17.5f;

private:
    bool canSplice = false;  // a copy may split only from the next round on
    static inline bool IsAnyBallSplied = false;  // a split already happened this round
};

// After `lifeStep` rounds it turns into a black hole where it stands, swallowing the balls
// within the hole's reach.
class BlockBall4 : public Ball {
public:
    int lifeStep = 3;
    Ref<GameObject> blackHoleTemplate;  // carries a Hole of type Black in its asset
    std::string explorSound;

    void VisitFields(FieldVisitor& v) override;
    void OnPrepare() override;
    void OnAfterRoundAction(AfterRoundAction action) override;

    int roundsSeen() const { return rounds; }

private:
    void TurnIntoBlackHole();

    int rounds = 0;  // round starts seen
};

// Pocketed, it buries the pocket under soil: the pocket is closed for the rest of the level
// (a revive opens it again).
class BlockBall8 : public Ball {
public:
    Ref<GameObject> blockEff;  // the soil cover put on the pocket
    std::string startSound;

    void VisitFields(FieldVisitor& v) override;
    void OnDropInHodeStart(Hole* hole) override;
};

}  // namespace Billiard

// A test ball: hit, it bursts into `count` resting copies at random free spots, which burst again.
class BlockTestRandomPosition : public Billiard::Ball {
public:
    int count = 50;
    bool canSplice = true;

    void VisitFields(FieldVisitor& v) override;
    void OnPrepare() override;
    void OnCollideOtherBall(Billiard::Ball* other) override;
};
