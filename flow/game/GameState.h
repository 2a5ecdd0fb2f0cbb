#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

// Where a level's round stands: aiming, the cue moving, balls rolling after the strike, the
// special balls' after-round actions, and the wait for the next shot.
NAMED_ENUM(GameState, PrepareScene = 0, AimBall = 1, PoolCueMove = 2, UpdateBallAfterKick = 3, AfterRoundAction = 4,
           WaitNextShoot = 5);

}  // namespace Billiard
