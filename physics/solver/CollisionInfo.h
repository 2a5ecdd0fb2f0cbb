#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Billiard {

// Result of the boundary and sweep queries.
struct CollisionInfo {
    float time = 0.0f;
    Vector3 normal;
    bool embeded = false;
    Vector3 point;

    std::string ToString() const;
};

}  // namespace Billiard
