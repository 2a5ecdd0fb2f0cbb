#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace Billiard {

// Where the pointer is on the screen, in pixels from the bottom-left.
inline Vector2 PointerPosition() {
    const Vector3 p = Input::mousePosition();
    return Vector2(p.x, p.y);
}

}  // namespace Billiard
