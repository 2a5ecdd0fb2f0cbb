#pragma once

#include "framework/singletons/Singletons.h"

namespace Billiard {

// The state changes that the props make to the round; the prop state itself lives in
// GlobalValue. Only the operations the balls call exist so far: the prop buttons and hands add
// the rest.
class GamePropManager : public PersistentSingleton<GamePropManager> {
public:
    // The cue ball waits to be placed by hand (the placement hand shows on the event).
    void UsePutWhiteBallProp();
    // The player tapped the ball to remove: its removal by hand runs now.
    void OnClearBallByProp();
    // The removal by hand is over: a fresh round starts without a step cost.
    void AfterUseClearBallPropAnimEnd();
};

}  // namespace Billiard
