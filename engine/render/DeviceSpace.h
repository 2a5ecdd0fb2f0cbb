#pragma once
#include <SDL.h>

#include "engine/math/Rect.h"

// Drawing at the output's real pixel size. The display puts the canvas in the renderer's viewport
// and sets the renderer's scale to device pixels per canvas pixel, so that code drawing in canvas
// pixels (top-left origin, as SDL counts) lands where it should. The engine's own drawers want
// the device pixels themselves, to place and size what they draw at the scale it is shown: while
// a DeviceSpace lives the renderer's scale is 1, and `scale` says how large a canvas pixel is.
class DeviceSpace {
public:
    explicit DeviceSpace(SDL_Renderer* renderer);
    ~DeviceSpace();
    DeviceSpace(const DeviceSpace&) = delete;
    DeviceSpace& operator=(const DeviceSpace&) = delete;

    float scale() const { return scale_; }
    // A canvas rectangle (bottom-left origin, `canvasHeight` high) as whole device pixels from the
    // viewport's top-left; edges are rounded on their own, so rectangles that share an edge in the
    // canvas share it on the device.
    SDL_Rect ToDevice(const Rect& canvas, float canvasHeight) const;

private:
    SDL_Renderer* renderer_;
    float scale_ = 1.0f;
};
