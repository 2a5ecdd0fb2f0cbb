// A small stereo room (parallel damped combs into series all-passes, the classic Schroeder /
// Moorer layout). Run over a loop twice so the tail of the end rings into the beginning.
#pragma once

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

// Returns the wet signal for `in` (stereo), treating `in` as a seamless loop.
Buffer LoopReverb(const Buffer& in, float roomSize = 0.84f, float damping = 0.25f);

}  // namespace sfx
