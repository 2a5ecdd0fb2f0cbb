#pragma once

#include <array>

#include "engine/math/Vector3.h"

namespace Billiard {

enum class BallState { Stationary = 0, Sliding = 1, Rolling = 2, Spinning = 3, Pocketed = 4 };

// A ball's kinematic state: [0] position (contact point on the table), [1] velocity,
// [2] angular velocity. Read as a 3 x 3 matrix whose rows are the vectors.
using StateVector = std::array<Vector3, 3>;

// The one home of these rules; the solver's state list and the extension helpers defer to them.
constexpr bool IsTranslating(BallState s) { return s == BallState::Sliding || s == BallState::Rolling; }
constexpr bool IsNontranslating(BallState s) { return !IsTranslating(s); }
constexpr bool IsMoving(BallState s) { return IsTranslating(s) || s == BallState::Spinning; }

}  // namespace Billiard
