#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Billiard {

// Conversions between the table's world, the screen in pixels and the game canvas (origin at the
// screen centre, 720 units high). They read the main camera and the screen metrics of GlobalValue,
// which is why they live beside the solver's geometry rather than inside it.
class ScreenMath {
public:
    static Vector2 ScreenToCanvasPosition(Vector2 screen);
    static Vector2 CanvasToScreenPosition(Vector2 canvas);
    // The canvas point over `world`; the canvas centre when there is no main camera.
    static Vector2 WorldToCanvasPosition(Vector3 world);
};

}  // namespace Billiard
