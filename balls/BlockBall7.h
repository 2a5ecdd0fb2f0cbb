#pragma once

#include "balls/FlyingBlockBall.h"

namespace Billiard {

// The silver flyer: after every round it hops to a nearby free spot. It gives nothing but a log
// line, and the clean-random-ball prop does not count it as potted.
class BlockBall7 : public FlyingBlockBall {
public:
    void OnStart() override;
    void OnAfterRoundAction(AfterRoundAction action) override;
    void OnStartSateExit() override;
    void OnStopSateExit() override;
    void OnDropInHodeStart(Hole* hole) override;
    void OnCleanByProp() override;

private:
    void PlayStartAnim();
    void GetAward();
};

}  // namespace Billiard
