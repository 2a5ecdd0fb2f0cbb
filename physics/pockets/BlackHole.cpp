/*
 * Starts as an ordinary pocket, then turns Black.
 */
#include "physics/pockets/BlackHole.h"

#include "engine/core/ComponentType.h"

namespace Billiard {

REGISTER_COMPONENT(BlackHole);

void BlackHole::OnStart() {
    Hole::OnStart();
    // Must follow the base start, which sets Normal.
    type = HoleType::Black;
}

}  // namespace Billiard
