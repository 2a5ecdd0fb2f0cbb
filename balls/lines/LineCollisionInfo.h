#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Billiard {

class Ball;

// What the aiming line reaches first.
struct LineCollisionInfo {
    Ref<Ball> collideBall;
    // From the hit ball towards the cue ball's centre at contact: the hit ball is predicted to
    // run along -collideDirection.
    Vector3 collideDirection;
    // The ghost ball's world position (straight line only; zero from the curved one).
    Vector3 lineHeadPos;
};

}  // namespace Billiard
