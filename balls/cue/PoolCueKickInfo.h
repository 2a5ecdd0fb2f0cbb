#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Billiard {

// The record of one strike, for the log.
struct PoolCueKickInfo {
    Vector3 direction;
    Vector3 hitPoint;  // not filled
    float force = 0.0f;

    std::string Info() const {
        return "dir : " + std::to_string(direction.x) + " " + std::to_string(direction.y) + " " +
               std::to_string(direction.z) + " force : " + std::to_string(force);
    }
};

}  // namespace Billiard
