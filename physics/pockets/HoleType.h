/*
 * Names the pocket kinds; only Normal lets OnBallEnter hand over a pickup.
 */
#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

NAMED_ENUM(HoleType, Normal = 0, Black = 1);

}  // namespace Billiard
