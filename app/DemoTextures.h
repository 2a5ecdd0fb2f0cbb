#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/assets/Sprite.h"

typedef struct _TTF_Font TTF_Font;

// Painted textures for the demo table. Balls use the sphere primitive's longitude/latitude layout:
// their number discs sit on the equator at +Z and -Z of the model.
namespace DemoTextures {

// A solid or striped numbered ball; number 0 is the cue ball (white with red spots so its spin
// shows). `font` may be null: the disc is then left blank.
std::shared_ptr<Sprite> Ball(int number, Color color, bool striped, TTF_Font* font);
std::shared_ptr<Sprite> Cloth(int width, int height);
// Grain along u, or along v with `grainAlongV`.
std::shared_ptr<Sprite> Wood(int width, int height, Color light, Color dark, bool grainAlongV = false);
// A soft round blot: opaque `color` in the middle fading out to the rim.
std::shared_ptr<Sprite> SoftDisc(int size, Color color, float hardness);
// The aiming strip: a bright dash and a gap along u.
std::shared_ptr<Sprite> Dash(int width, int height, Color color);

}  // namespace DemoTextures
