#pragma once

// The demo table shown by the program (and photographed with --screenshot): shaded, numbered
// balls on green cloth inside wooden rails, a cue aiming at a ball with a curved aiming line.
// `busy` builds the heavier frame the render benchmark measures: a full rack of 16 balls, the
// cue, two aiming ribbons and 30 sprites (ball shadows, pockets, rail sights).
namespace DemoScene {

void Build(bool busy = false);

}  // namespace DemoScene
