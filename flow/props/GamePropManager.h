#pragma once

#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"

namespace Billiard {

// The state changes that the props make to the round: the prop buttons, the hands, the balls and
// the cue ball call these. The prop state itself lives in GlobalValue (ExtendLineSteps and
// ExtendLineLength, WhiteBallWaitPut, WaitClearBall, CleanRandomBallAfterRound, PropMoveSteps).
class GamePropManager : public PersistentSingleton<GamePropManager> {
    EVENT_LISTENER(GamePropManager, PersistentSingleton<GamePropManager>) {
        bind.On(GameEventEnum::KickBall, &GamePropManager::OnKickBall);
    }

    // The object-ball line is `extendLength` long for `addValidSteps` more shots.
    void UseExtendLineProp(float extendLength, int addValidSteps);
    // The cue ball waits to be placed by hand (the placement hand shows on the event).
    void UsePutWhiteBallProp();
    // The player is to pick the ball to remove: line and cue go, the removable balls are marked.
    void UseClearBallProp();
    // The player tapped the ball to remove: its removal by hand runs now.
    void OnClearBallByProp();
    // The removal by hand is over: a fresh round starts without a step cost.
    void AfterUseClearBallPropAnimEnd();
    void UseAddMoveStepProp(int addValidSteps);

    // Each strike uses up one shot of the long line.
    void OnKickBall();
};

}  // namespace Billiard
