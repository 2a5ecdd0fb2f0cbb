#pragma once

#include <string>

#include "balls/FlyingBlockBall.h"

namespace Billiard {

// The gold flyer. It may fly in from outside the table during a level, hops to a new free spot
// after each of its first `lifeRound` rounds and then flies away. Potting it or removing it with
// a prop gives a random cue fragment.
class BlockBall6 : public FlyingBlockBall {
public:
    enum class MoveType : int { None = 0, MoveIn = 1, MoveOut = 2, MoveToRandomPos = 3 };

    int lifeRound = 2;  // hops before it flies away
    std::string starSound;
    std::string moveSound;
    Ref<GameObject> tail;  // trail effect, optional
    MoveType moveType = MoveType::None;  // the pending move

    // Where a flyer coming in starts, round the table's middle.
    static constexpr float kBornDistance = 1.5f;

    void VisitFields(FieldVisitor& v) override;
    void OnStart() override;
    void OnPrepare() override;
    void OnAfterRoundAction(AfterRoundAction action) override;
    void OnStartSateExit() override;
    void OnStopSateExit() override;
    void OnDropInHodeStart(Hole* hole) override;
    void OnCleanByProp() override;
    void GetReward() override;
    void OnPutInPipe() override;
    // The flight onto the table; the registry lists the ball once it has landed.
    Task<void> MoveIn();

    int actionsSeen() const { return _lifeRound; }
    Vector3 bornPositionForTest() const { return bornPosition; }

private:
    Task<void> PlayStartAnim();
    Task<void> MoveOut();

    int _lifeRound = 0;  // after-round steps Action2 seen
    Vector3 bornPosition;
};

}  // namespace Billiard
