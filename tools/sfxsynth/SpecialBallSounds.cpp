// Sounds of the special block balls: splitting, the black hole, the soil ball, walker and flyers.
#include "tools/sfxsynth/Recipes.h"
#include "tools/sfxsynth/Voices.h"

namespace sfx {

// Both tones start in unison at 620 Hz and part: one climbs to 1250 Hz, about an octave up, while
// the other falls to 310 Hz, an octave down, so one pitch is heard becoming two.
Clip BallSplit(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.5), 1), -15.0f, false};
    AddNoise(c.buffer, rng, 0.0f, 0.03f, 0.5f, 0.0005f, 0.005f, Biquad::BandPass(2500.0f, 1.0f));
    AddGlide(c.buffer, 0.0f, 0.3f, 620.0f, 1250.0f, 0.5f, 0.003f, 0.2f, 0.2f);
    AddGlide(c.buffer, 0.0f, 0.3f, 620.0f, 310.0f, 0.5f, 0.003f, 0.2f, 0.2f);
    return c;
}

Clip BlackHoleBurst(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.3), 1), -13.0f, false};
    AddGlide(c.buffer, 0.0f, 0.9f, 300.0f, 42.0f, 0.9f, 0.01f, 0.5f, 0.3f);
    Biquad lp = Biquad::LowPass(600.0f, 1.2f);
    AddVoice(c.buffer, 0, Samples(1.1), [&](float t) {
        // Retuned on each sample while the filter state carries over. The cutoff falls from 1520
        // Hz at t = 0 to about 245 Hz at 1.1 s, and the 600 Hz given at construction is replaced
        // before any noise passes.
        lp.Retune(1400.0f * std::exp(-t * 2.2f) + 120.0f, 1.2f);
        return lp.Process(rng.Noise()) * 0.6f * Gate(t, 0.05f, 0.4f, 0.7f);
    });
    return c;
}

Clip PocketSeal(Rng& rng, int, int) {
    // Earth closing over a pocket: a dull thud with a short crumble of grit.
    Clip c{Buffer(Samples(0.8), 1), -14.0f, false};
    // The last argument ends the glide at 0.12 s; the tone then stays at 58 Hz for the rest of its
    // 0.25 s.
    AddGlide(c.buffer, 0.0f, 0.25f, 130.0f, 58.0f, 0.9f, 0.003f, 0.18f, 0.1f, 0.12f);
    AddNoise(c.buffer, rng, 0.0f, 0.3f, 0.6f, 0.002f, 0.06f, Biquad::LowPass(450.0f));
    for (int i = 0; i < 9; ++i) {
        // Grains start between 0.04 and 0.39 s and last 0.02 s, so the latest still ends well
        // inside the 0.8 s buffer.
        float at = 0.04f + rng.Range(0.0f, 0.35f);
        AddNoise(c.buffer, rng, at, 0.02f, 0.15f * rng.Range(0.4f, 1.0f), 0.0005f, 0.003f,
                 Biquad::BandPass(rng.Range(1500.0f, 3500.0f), 2.0f));
    }
    return c;
}

Clip WalkerReady(Rng&, int, int) {
    // A springy "boing" with a little wobble.
    Clip c{Buffer(Samples(0.6), 1), -16.0f, false};
    double phase = 0;
    AddVoice(c.buffer, 0, Samples(0.45), [&](float t) {
        // The pitch rises from 300 towards 600 Hz, reaching about 490 Hz after 40 ms. The 9 Hz
        // wobble deepens with time, by 100 Hz per second.
        float hz = 300.0f + 300.0f * (1.0f - std::exp(-t * 25.0f)) + 25.0f * SineTable::At(9.0 * t) * t * 4.0f;
        // Phase is summed in cycles because the pitch keeps changing; hz * t would bend the tone
        // wrongly.
        phase += hz / kSampleRate;
        return (SineTable::At(phase) + 0.2f * SineTable::At(2.0 * phase)) * Gate(t, 0.005f, 0.2f, 0.25f);
    });
    return c;
}

Clip WalkerMove(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.4), 1), -17.0f, false};
    AddSweep(c.buffer, rng, 0.0f, 0.25f, 0.8f, 700.0f, 3000.0f, 2.0f, 0.05f, 0.12f);
    AddGlide(c.buffer, 0.0f, 0.2f, 350.0f, 900.0f, 0.35f, 0.01f, 0.1f, 0.2f);
    return c;
}

Clip FlyerReady(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.0), 1), -16.0f, false};
    const float notes[] = {84, 86, 89, 93, 96};
    // The bells enter 45 ms apart, the last at 0.18 s. Each asks for about 1.6 s, and AddVoice
    // stops at the end of the buffer.
    for (int i = 0; i < 5; ++i) AddBell(c.buffer, 0.045f * i, MidiToHz(notes[i]), 0.4f, 0.2f, 3.0f, 0.8f);
    AddNoise(c.buffer, rng, 0.0f, 0.5f, 0.06f, 0.05f, 0.12f, Biquad::HighPass(6000.0f));
    return c;
}

Clip FlyerMove(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.8), 1), -19.0f, false};
    AddSweep(c.buffer, rng, 0.0f, 0.65f, 1.0f, 900.0f, 2200.0f, 1.0f, 0.2f, 0.35f);
    return c;
}

}  // namespace sfx
