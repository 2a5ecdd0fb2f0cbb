// Sounds of the table itself: balls, cue tip, cushions, pockets, the aiming wheel.
#include "tools/sfxsynth/Recipes.h"
#include "tools/sfxsynth/Voices.h"

namespace sfx {

Clip BallClick(Rng& rng, int index, int count) {
    // Two resin balls: a bright, very short clack. Softer hits excite fewer high modes and
    // start less abruptly.
    float h = Hardness(index, count);
    float d = rng.Range(0.97f, 1.03f);
    Clip c{Buffer(Samples(0.25), 1), -20.5f - (1.0f - h) * 12.0f, false};
    float attack = 0.0002f + (1.0f - h) * 0.0009f;
    AddModes(c.buffer, 0.0f, {{2650 * d, 1.0f, 0.016f},
                              {4120 * d, 0.75f * h, 0.010f},
                              {5870 * d, 0.5f * h * h, 0.006f},
                              {1580 * d, 0.35f, 0.020f},
                              {8300 * d, 0.25f * h * h, 0.0035f}},
             1.0f, attack);
    AddNoise(c.buffer, rng, 0.0f, 0.02f, 0.5f * h, 0.0002f, 0.0012f + (1.0f - h) * 0.001f,
             Biquad::HighPass(2500.0f));
    return c;
}

Clip CueStrike(Rng& rng, int index, int count) {
    // Leather tip on the cue ball: a rounder "tock" than ball on ball, with a woody body.
    float h = Hardness(index, count);
    float d = rng.Range(0.98f, 1.02f);
    Clip c{Buffer(Samples(0.3), 1), -18.5f - (1.0f - h) * 11.0f, false};
    float attack = 0.0005f + (1.0f - h) * 0.0012f;
    AddModes(c.buffer, 0.0f, {{1150 * d, 1.0f, 0.028f},
                              {2310 * d, 0.5f * h, 0.014f},
                              {3420 * d, 0.3f * h * h, 0.007f},
                              {520 * d, 0.55f, 0.038f},
                              {260 * d, 0.3f, 0.05f}},
             1.0f, attack);
    AddNoise(c.buffer, rng, 0.0f, 0.03f, 0.45f * h, 0.0004f, 0.003f, Biquad::LowPass(3500.0f));
    return c;
}

Clip CushionThud(Rng& rng, int, int) {
    // Rubber cushion: a low, damped thump with a faint wooden knock from the rail and the
    // ball's own tick.
    Clip c{Buffer(Samples(0.45), 1), -19.0f, false};
    AddGlide(c.buffer, 0.0f, 0.32f, 165.0f, 72.0f, 1.0f, 0.002f, 0.22f, 0.15f, 0.09f);
    AddNoise(c.buffer, rng, 0.0f, 0.12f, 0.45f, 0.001f, 0.025f, Biquad::LowPass(900.0f));
    AddModes(c.buffer, 0.0f, {{420, 0.35f, 0.03f}, {790, 0.18f, 0.02f}, {2600, 0.12f, 0.005f}}, 1.0f, 0.0006f);
    return c;
}

Clip PocketDrop(Rng& rng, int index, int count) {
    // The ball knocks the pocket liner, bounces once or twice and rolls away into the gully.
    float h = Hardness(index, count);
    Clip c{Buffer(Samples(0.9), 1), -16.0f - (1.0f - h) * 9.0f, false};
    auto knock = [&](float at, float g) {
        AddModes(c.buffer, at, {{225, 1.0f, 0.06f}, {530, 0.5f, 0.04f}, {1310, 0.35f * h, 0.02f},
                                {2750, 0.25f * h, 0.007f}}, g, 0.0008f);
        AddNoise(c.buffer, rng, at, 0.05f, 0.25f * g, 0.0005f, 0.006f, Biquad::LowPass(2000.0f));
    };
    knock(0.0f, 1.0f);
    int bounces = 1 + static_cast<int>(std::lround(2.0f * h));
    float at = 0.0f, gap = 0.075f + 0.03f * (1.0f - h), g = 0.45f;
    for (int i = 0; i < bounces; ++i) {
        at += gap;
        knock(at, g);
        gap *= 0.7f;
        g *= 0.5f;
    }
    // Rumble of the roll away: low noise with a slow flutter.
    Biquad lp = Biquad::LowPass(420.0f, 0.9f);
    AddVoice(c.buffer, Samples(0.08), Samples(0.7), [&](float t) {
        float flutter = 0.6f + 0.4f * SineTable::At(17.0 * t);
        return lp.Process(rng.Noise()) * 0.55f * h * flutter * Gate(t, 0.06f, 0.25f, 0.4f);
    });
    return c;
}

Clip BallRollLoop(Rng& rng, int, int) {
    // A soft rolling rumble. The noise is one loop long and filtered twice around, so the
    // filter state at the end matches the start and the loop has no seam.
    const int n = Samples(2.0);
    std::vector<float> noise(n);
    for (float& s : noise) s = rng.Noise();
    Clip c{Buffer(n, 1), -26.0f, true};
    Biquad lp = Biquad::LowPass(320.0f, 0.8f), bp = Biquad::BandPass(140.0f, 1.5f);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            float x = noise[i];
            float y = lp.Process(x) * 0.7f + bp.Process(x) * 0.6f;
            if (pass == 1) {
                float t = static_cast<float>(i) / n;  // whole cycles per loop keep the seam smooth
                c.buffer.data[i] = y * (0.8f + 0.2f * SineTable::At(3.0 * t));
            }
        }
    return c;
}

Clip WheelLoop(Rng& rng, int, int) {
    // The aiming wheel's detents: evenly spaced soft ticks, rendered with wrap-around.
    const int ticks = 8;
    const float period = 0.5f / ticks;
    Clip c{Buffer(Samples(0.5), 1), -24.0f, true};
    for (int k = 0; k < ticks; ++k) {
        float v = rng.Range(0.85f, 1.0f), d = rng.Range(0.97f, 1.03f);
        int start = Samples(k * period);
        double p1 = 0, p2 = 0, p3 = 0;
        AddVoice(c.buffer, start, Samples(0.03), [&](float t) {
            float s = 0.6f * SineTable::At(p1) * AttackDecay(t, 0.0003f, 0.0035f)
                    + 0.5f * SineTable::At(p2) * AttackDecay(t, 0.0004f, 0.0055f)
                    + 0.3f * SineTable::At(p3) * AttackDecay(t, 0.0006f, 0.009f);
            p1 += 3200.0 * d / kSampleRate;
            p2 += 1800.0 * d / kSampleRate;
            p3 += 900.0 * d / kSampleRate;
            return s * v;
        }, 0.0f, true);
    }
    return c;
}

Clip CueBallPocketed(Rng&, int, int) {
    // A gentle "uh-oh": two soft falling notes.
    Clip c{Buffer(Samples(0.8), 1), -17.0f, false};
    AddGlide(c.buffer, 0.0f, 0.2f, MidiToHz(76), MidiToHz(75.5f), 0.8f, 0.01f, 0.08f, 0.25f);
    AddGlide(c.buffer, 0.18f, 0.5f, MidiToHz(72), MidiToHz(70.5f), 0.8f, 0.01f, 0.3f, 0.25f);
    return c;
}

Clip LastBallChord(Rng& rng, int, int) {
    // The last target ball: a bright rising sparkle chord.
    Clip c{Buffer(Samples(1.6), 1), -15.0f, false};
    const float notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i) AddBell(c.buffer, 0.05f * i, MidiToHz(notes[i]), 0.5f, 0.35f, 3.0f, 0.9f);
    AddNoise(c.buffer, rng, 0.0f, 0.6f, 0.05f, 0.05f, 0.15f, Biquad::HighPass(7000.0f));
    return c;
}

}  // namespace sfx
