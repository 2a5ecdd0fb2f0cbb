/*
 * Switches a renderer to device pixels while the object lives: construction remembers the scale
 * and sets 1, destruction clears the clip and restores the scale.
 */
#include "engine/render/DeviceSpace.h"

#include <cmath>

DeviceSpace::DeviceSpace(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!renderer_) return;
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // One factor serves both axes, so the horizontal scale must equal the vertical one.
    scale_ = sx > 0.0f ? sx : 1.0f;
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
}

DeviceSpace::~DeviceSpace() {
    if (!renderer_) return;
    // A clip set in device pixels means nothing to canvas-pixel drawing after us.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, scale_, scale_);
}

SDL_Rect DeviceSpace::ToDevice(const Rect& canvas, float canvasHeight) const {
    const int x0 = static_cast<int>(std::lround(canvas.xMin() * scale_));
    const int x1 = static_cast<int>(std::lround(canvas.xMax() * scale_));
    // Flips to a top-left origin: yMax 700 on a 720-high canvas at scale 1.5 gives 30.
    const int top = static_cast<int>(std::lround((canvasHeight - canvas.yMax()) * scale_));
    const int bottom = static_cast<int>(std::lround((canvasHeight - canvas.yMin()) * scale_));
    return SDL_Rect{x0, top, x1 - x0 > 0 ? x1 - x0 : 0, bottom - top > 0 ? bottom - top : 0};
}
