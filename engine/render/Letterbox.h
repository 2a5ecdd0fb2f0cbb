#pragma once
#include "engine/math/Vector2.h"

// Where the fixed design canvas lands in a renderer's output: scaled uniformly to fit, centred,
// bars on the sides that are left over (the same placement SDL's logical size would choose). The
// display draws the canvas there, and pointer positions are mapped back through it.
//
// Canvas points use a bottom-left origin (y up), output pixels SDL's top-left origin (y down).
struct Letterbox {
    int canvasWidth = 0;
    int canvasHeight = 0;
    float scale = 1;  // output pixels per canvas pixel
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;  // in output pixels
    int outputWidth = 0, outputHeight = 0;

    static Letterbox Fit(int canvasWidth, int canvasHeight, int outputWidth, int outputHeight);

    Vector2 OutputToCanvas(Vector2 output) const;
    Vector2 CanvasToOutput(Vector2 canvas) const;
    // A point in window coordinates (as the mouse reports it) as a canvas point, for a window of
    // `windowWidth` x `windowHeight` points: high-DPI windows have more output pixels than points.
    Vector2 WindowToCanvas(Vector2 window, int windowWidth, int windowHeight) const;
};
