#pragma once

#include <optional>

#include "physics/solver/CollisionInfo.h"
#include "physics/solver/EventStep.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PhysicsConstants.h"
#include "physics/table/TableUtil.h"

namespace Billiard {

// The event search's cushion query against a table: where the ball's path over the next `t`
// seconds first meets the inset line (when it would leave the table) or the grown island (when
// it would touch the island), with the edge normal and the time of that contact. None for a
// ball that is no longer on the table, or whose path stays on the cloth. A path that turns back
// within `t` (a drawn ball) is followed leg by leg, so it never reports a crossing the ball does
// not make.
std::optional<CollisionInfo> CircleWallCollisionByTable(const PhysicsBall& ball, bool insideTable,
                                                        const TableUtil& table, const PhysicsConstants& k,
                                                        float t = kCushionLookAhead);

}  // namespace Billiard
