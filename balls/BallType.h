#pragma once

#include "framework/extensions/EnumText.h"

namespace Billiard {

NAMED_ENUM(BallType, None = 0, Normal = 1, White = 2, Block = 3);

// Which special ball a Block ball is.
NAMED_ENUM(BlockBallType, None = 0, BlockBall1_CFQ1 = 1, BlockBall2_CFQ2 = 2, BlockBall3_SPLICE = 3,
           BlockBall4_BLACKHOLE = 4, BlockBall5_WALKMAN = 5, BlockBall6_GLODFLY = 6, BlockBall7_SLIVERFLY = 7,
           BlockBall8_SOIL = 8);

}  // namespace Billiard
