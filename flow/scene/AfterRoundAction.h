#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

// The after-round step now running; each ball's OnAfterRoundAction decides what it does in it.
NAMED_ENUM(AfterRoundAction, None = 0, CleanBall = 1, Action1 = 2, CleanBallAfterAction1 = 3, Action2 = 4,
           Action3 = 5, BlackHole = 6, Max = 7);

}  // namespace Billiard
