#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/assets/Sprite.h"

typedef struct _TTF_Font TTF_Font;

// Painted textures for the demo table. Balls use the sphere primitive's longitude/latitude layout:
// their number discs sit on the equator at +Z and -Z of the model. Sizes are in pixels at the
// 1280 x 720 canvas; all but the balls are painted again at the size they are shown at.
namespace DemoTextures {

// The ball of that number in the usual set: 1-7 solids, 8 black, 9-15 the same colours striped,
// 0 the cue ball (white with red spots so its spin shows). `font` may be null: the number discs
// are then left blank. The shipped ball textures are painted with this (tools/balltool).
std::shared_ptr<Sprite> Ball(int number, TTF_Font* font);
std::shared_ptr<Sprite> Cloth(int width, int height);
// Grain along u, or along v with `grainAlongV`.
std::shared_ptr<Sprite> Wood(int width, int height, Color light, Color dark, bool grainAlongV = false);
// A soft round blot: opaque `color` in the middle fading out to the rim.
std::shared_ptr<Sprite> SoftDisc(int size, Color color, float hardness);
// The aiming strip: a bright dash and a gap along u.
std::shared_ptr<Sprite> Dash(int width, int height, Color color);

}  // namespace DemoTextures
