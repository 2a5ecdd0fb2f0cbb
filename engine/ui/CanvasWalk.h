#pragma once

#include <vector>

#include "engine/math/Rect.h"

class Canvas;
class Graphic;

// The order UI is drawn and hit in, shared by the renderer and the raycaster: drawing units
// (root canvases and canvases that override sorting) by sorting layer, sorting order and the
// order they were enabled; inside a unit, objects depth first in sibling order.
namespace CanvasWalk {

struct State {
    float alpha = 1.0f;          // canvas group alpha above and at the object
    bool blocksRaycasts = true;  // no canvas group above lets the pointer pass
    bool clipped = false;        // inside a mask
    Rect clip;                   // the masks' intersection, screen space
    bool drawn = true;           // false for the graphic of a mask that hides itself
};

std::vector<Canvas*> SortedUnits();

// Calls `visit(graphic, state)` for every active, enabled graphic of the unit, in drawing order.
template <class F>
void Unit(Canvas* unit, F&& visit);

}  // namespace CanvasWalk

#include "engine/ui/CanvasWalk.inl"
