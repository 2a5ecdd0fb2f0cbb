#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

NAMED_ENUM(BallType, None = 0, Normal = 1, White = 2, Block = 3);

}  // namespace Billiard
