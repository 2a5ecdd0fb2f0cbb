#pragma once

#include <memory>

#include "engine/assets/Sprite.h"

namespace balltool {

// The number of block-ball kinds, BlockBall0 to BlockBall8.
inline constexpr int kBlockBallKinds = 9;

// The texture of block ball `kind` in the sphere primitive's longitude/latitude layout.
std::shared_ptr<Sprite> BlockBallTexture(int kind);

}  // namespace balltool
