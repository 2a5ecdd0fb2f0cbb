#pragma once
#include <SDL.h>

class Sprite;

// The renderer-side copies of sprite sheets. A sheet is uploaded once per renderer on first draw
// and shared by every sprite cut from it; the copy goes when the last sprite of the sheet goes or
// when its renderer closes.
namespace TextureCache {

// Null (with a log line) when the upload fails.
SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite);
// True when every pixel of the sprite's sheet is fully opaque (known once it has been uploaded):
// such a sheet can be copied without blending.
bool IsOpaque(const Sprite& sprite);
// The sheet's pixels were changed: upload them again on the next draw.
void Invalidate(const Sprite& sprite);
// A renderer is closing (it frees its textures itself): forget every copy made for it.
void ForgetRenderer(SDL_Renderer* renderer);

}  // namespace TextureCache
