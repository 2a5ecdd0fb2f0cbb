/*
 * Fits a canvas into an output of another shape and converts points between the two. Fit works out
 * one scale and the viewport corner, and the conversions use those stored values, with window
 * points first stretched to output pixels.
 */
#include "engine/render/Letterbox.h"

#include <cmath>

Letterbox Letterbox::Fit(int canvasWidth, int canvasHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    box.canvasWidth = canvasWidth;
    box.canvasHeight = canvasHeight;
    box.outputWidth = outputWidth;
    box.outputHeight = outputHeight;
    // With an empty canvas or output, the box keeps scale 1 and a zero-sized viewport, so later
    // conversions still divide by a nonzero scale.
    if (canvasWidth <= 0 || canvasHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    // Same float steps as SDL's logical-size code, so both place the viewport on the same pixels.
    const float wantAspect = (float)canvasWidth / canvasHeight;
    const float realAspect = (float)outputWidth / outputHeight;
    if (std::fabs(wantAspect - realAspect) < 0.0001f) {
        box.scale = (float)outputWidth / canvasWidth;
        box.viewportWidth = outputWidth;
        box.viewportHeight = outputHeight;
    } else if (wantAspect > realAspect) {
        // Width is the limit here: a 1000x500 canvas in an 800x600 output gets scale 0.8, an
        // 800x400 viewport and viewportY 100.
        box.scale = (float)outputWidth / canvasWidth;
        box.viewportWidth = outputWidth;
        box.viewportHeight = (int)std::floor(canvasHeight * box.scale);
        box.viewportY = (outputHeight - box.viewportHeight) / 2;
    } else {
        box.scale = (float)outputHeight / canvasHeight;
        box.viewportHeight = outputHeight;
        box.viewportWidth = (int)std::floor(canvasWidth * box.scale);
        box.viewportX = (outputWidth - box.viewportWidth) / 2;
    }
    return box;
}

Vector2 Letterbox::OutputToCanvas(Vector2 output) const {
    // Nothing is clamped, so a point on a bar gives coordinates outside the canvas.
    return Vector2((output.x - viewportX) / scale, canvasHeight - (output.y - viewportY) / scale);
}

Vector2 Letterbox::CanvasToOutput(Vector2 canvas) const {
    return Vector2(viewportX + canvas.x * scale, viewportY + (canvasHeight - canvas.y) * scale);
}

Vector2 Letterbox::WindowToCanvas(Vector2 window, int windowWidth, int windowHeight) const {
    Vector2 output = window;
    if (windowWidth > 0 && windowHeight > 0)
        output = Vector2(window.x * outputWidth / windowWidth, window.y * outputHeight / windowHeight);
    return OutputToCanvas(output);
}
