#pragma once
#include <vector>

#include "engine/math/Vector2.h"

// What the pointer devices look like at the start of one frame. Positions are canvas pixels with
// the origin at the bottom-left.
struct InputSnapshot {
    struct Contact {
        int fingerId = 0;
        Vector2 position;
    };
    std::vector<Contact> contacts;  // every finger (or the held mouse button) touching now
    Vector2 pointerPosition;        // where the mouse is, pressed or not
    bool backPressed = false;       // the back key (Escape) went down since the last frame
};

// Where Input reads its frames from: the SDL devices, or a script in tests and demos.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Called once per frame by Input::Update.
    virtual InputSnapshot Poll() = 0;
};
