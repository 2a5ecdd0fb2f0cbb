#pragma once

#include "physics/solver/PhysicsConstants.h"

namespace Billiard {

// The solver's constants as the shipped tuning asset sets them, read afresh on every call so a
// reloaded asset takes effect at once. All zero (the balls then do not move) when the asset is
// missing; the config layer has logged that already.
PhysicsConstants CurrentPhysicsConstants();

}  // namespace Billiard
