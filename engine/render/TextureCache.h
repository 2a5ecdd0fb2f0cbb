#pragma once
#include <SDL.h>

class Sprite;

// The renderer-side copies of sprite sheets. A sheet is uploaded per renderer on first draw and
// shared by every sprite cut from it; the copies go when the last sprite of the sheet goes or
// when their renderer closes.
//
// Each copy is made at about the size the sheet is shown at: `shown` is device pixels per sheet
// pixel. A sheet shown much smaller gets a copy halved once or more (box-filtered, so it does not
// shimmer); a painted sheet (SheetPainter: SVG files, textures our code paints) is painted again
// at about the shown size, larger or smaller. Texture coordinates are the same at every size.
namespace TextureCache {

// Null (with a log line) when the upload fails.
SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite, float shown = 1.0f);
// True when every pixel of the sprite's sheet is fully opaque (known once it has been uploaded):
// such a sheet can be copied without blending.
bool IsOpaque(const Sprite& sprite);
// The sheet's pixels were changed: upload them again on the next draw.
void Invalidate(const Sprite& sprite);
// A renderer is closing (it frees its textures itself): forget every copy made for it.
void ForgetRenderer(SDL_Renderer* renderer);

}  // namespace TextureCache
