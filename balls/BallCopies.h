#pragma once

#include "engine/math/Vector3.h"

namespace Billiard {

class Ball;

// The ball leaves play at once to make way for copies of itself: deactivated, off the registry's
// list, and destroyed at the end of the frame (the copies are made from it before then).
void LeavePlayForCopies(Ball& ball);

// A live copy of `original` (its public state: number, type, kinematic state) under the same
// parent at `spot`, with the original's name and a transition record of its own. Not registered.
Ball* CopyBallAt(Ball& original, Vector3 spot);

}  // namespace Billiard
