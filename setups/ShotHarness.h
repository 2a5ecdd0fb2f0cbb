#pragma once

// The playable table the program shows until the start-up flow is part of the game: the classic
// table with a full rack, the cue with its aiming lines, and the shot controls over it. Drag on
// the table or roll the wheel to aim, tap a ball to aim at it, tap the spin indicator to pick
// spin, pull the force bar down and let go to shoot. A finished level is racked again after a
// short pause.
namespace ShotHarness {

// False (logged) when the table or the controls are missing.
bool Build();

}  // namespace ShotHarness
