/*
 * Formats a collision's time and normal as text; embeded and point are left out.
 */
#include "physics/solver/CollisionInfo.h"

#include "physics/solver/SolverText.h"

namespace Billiard {

std::string CollisionInfo::ToString() const {
    return "time : " + SolverText::Float(time) + " normal : " + SolverText::Float(normal.x) + " " +
           SolverText::Float(normal.y) + " " + SolverText::Float(normal.z);
}

}  // namespace Billiard
