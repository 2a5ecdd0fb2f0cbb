#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace Billiard {

class Ball;
class Hole;

// One candidate shot of the auto-aim: pot `ball` into `hole` by sending it along `kickDir`.
// A priority of 0 means that no candidate has been found yet; lower is better.
struct BallPriorityInfo {
    Ref<Ball> ball;
    Ref<Hole> hole;
    float priority = 0.0f;
    Vector3 kickDir;  // flat, unit length
};

}  // namespace Billiard
