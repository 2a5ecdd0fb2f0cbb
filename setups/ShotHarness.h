#pragma once

// The playable table the program shows until the start-up flow is part of the game: the classic
// table with a full rack, the cue with its aiming lines, and the shot controls over it. Drag on
// the table or roll the wheel to aim, tap a ball to aim at it, tap the spin indicator to pick
// spin, pull the force bar down and let go to shoot. A finished level is racked again after a
// short pause.
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace ShotHarness {

// What lies on the table when a level starts: the cue ball, the object balls by number and the
// cue's heading. By default a full rack on the foot spot.
struct Layout {
    Vector3 cueBall{-0.62f, 0, 0};
    std::vector<std::pair<int, Vector3>> balls;  // empty: the full rack
    Vector3 cueHeading{1, 0, 0};
};

// False (logged) when the table or the controls are missing.
bool Build(Layout layout = {});

}  // namespace ShotHarness
