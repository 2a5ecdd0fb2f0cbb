#pragma once

#include "physics/pockets/Hole.h"

namespace Billiard {

// A pocket that swallows balls for good; it never hands out a pickup.
class BlackHole : public Hole {
public:
    void OnStart() override;
};

}  // namespace Billiard
