// Turning a rendered buffer into a shipped clip: DC removal, edge fades, level and 16-bit WAV.
#pragma once

#include <string>

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

struct Level {
    float peakDb = 0;  // sample peak, dBFS
    float rmsDb = 0;   // RMS over the whole clip, dBFS
    float loudDb = 0;  // RMS of the loudest 100 ms window, dBFS
};

constexpr float kPeakCeilingDb = -1.0f;

Level Measure(const Buffer& b);

// One-shots: high-pass against DC, trailing silence trimmed, a short fade at the end so the last
// sample is zero, then scaled to `loudDb` (within the peak ceiling).
void FinishOneShot(Buffer& b, float loudDb);

// Loops: the mean is removed (a filter would leave a seam) and the level set; no fades, the
// recipe renders the loop with wrap-around so the end runs into the beginning.
void FinishLoop(Buffer& b, float loudDb);

// Writes 16-bit PCM; returns false (with `error` set) when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& b, std::string& error);

}  // namespace sfx
