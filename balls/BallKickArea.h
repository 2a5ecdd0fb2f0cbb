#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

// Where the spin marker lies on the spin picker's disc; 0 (no name) when it lies in no area.
NAMED_ENUM(BallKickArea, Up = 1, Center = 2, Down = 3, Bottom = 4, Left = 5, Right = 6);

}  // namespace Billiard
