#pragma once
#include <string>
#include <vector>

// How impact speed turns into a sound. Lists run from the hardest to the softest clip: a speed at
// or above `maxSpeed` picks the first entry, slower impacts later ones.
//   index = floor(max(0, 1 - speed / maxSpeed) * count), clamped to 0 .. count - 1.
// A limit of 0 or less (or a speed that is not a number) picks the first entry instead of
// dividing by zero.
int GradedSoundIndex(float speed, float maxSpeed, int count);

// Volume of a cushion sound: min(1, speed / maxSpeed), 0 for a speed that is not a number.
float EdgeSoundVolume(float speed, float maxSpeed);

// A configured comma list as clip names; "" is one empty name, as "a,,b" has an empty middle.
std::vector<std::string> SplitSoundList(const std::string& list);
