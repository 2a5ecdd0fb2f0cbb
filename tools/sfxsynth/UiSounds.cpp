// Interface sounds: buttons, screens, selection.
#include "tools/sfxsynth/Recipes.h"
#include "tools/sfxsynth/Voices.h"

namespace sfx {

Clip ButtonClick(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.12), 1), -20.0f, false};
    AddGlide(c.buffer, 0.0f, 0.05f, 1500.0f, 850.0f, 1.0f, 0.001f, 0.035f, 0.1f);
    AddNoise(c.buffer, rng, 0.0f, 0.01f, 0.25f, 0.0003f, 0.0015f, Biquad::HighPass(3000.0f));
    return c;
}

Clip ButtonClose(Rng&, int, int) {
    Clip c{Buffer(Samples(0.25), 1), -20.0f, false};
    AddGlide(c.buffer, 0.0f, 0.06f, MidiToHz(81), MidiToHz(80), 0.9f, 0.002f, 0.04f, 0.2f);
    // Starts 5 ms after the first note ends at 0.06 s, so the two falling notes never overlap.
    AddGlide(c.buffer, 0.065f, 0.09f, MidiToHz(76), MidiToHz(75), 0.9f, 0.002f, 0.07f, 0.2f);
    return c;
}

Clip PanelOpen(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.35), 1), -22.0f, false};
    AddSweep(c.buffer, rng, 0.0f, 0.24f, 1.0f, 600.0f, 2600.0f, 1.4f, 0.08f, 0.12f);
    // With no glideTime given, the pitch takes the full 0.2 s to rise. The tone runs from 0.02 to
    // 0.22 s, inside the 0.24 s whoosh.
    AddGlide(c.buffer, 0.02f, 0.2f, 480.0f, 900.0f, 0.25f, 0.04f, 0.12f);
    return c;
}

Clip AimBall(Rng&, int, int) {
    Clip c{Buffer(Samples(0.4), 1), -20.0f, false};
    // Whole-number modulator ratios keep the overtones harmonic, and note 88 lies an octave above
    // 76, so the two bells blend into one.
    AddBell(c.buffer, 0.0f, MidiToHz(88), 0.7f, 0.07f, 2.0f, 0.6f, 0.001f);
    AddBell(c.buffer, 0.0f, MidiToHz(76), 0.5f, 0.09f, 1.0f, 0.8f, 0.001f);
    return c;
}

Clip LevelArrow(Rng&, int, int) {
    Clip c{Buffer(Samples(0.7), 1), -19.0f, false};
    const float notes[] = {72, 76, 79};
    // Each note asks for about 0.98 s, longer than the clip; AddVoice drops the frames past 0.7 s.
    for (int i = 0; i < 3; ++i) AddPluck(c.buffer, 0.07f * i, MidiToHz(notes[i]), 0.6f, 0.14f);
    return c;
}

}  // namespace sfx
