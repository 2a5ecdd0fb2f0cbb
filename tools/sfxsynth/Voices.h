// Building blocks that the recipes mix into a buffer: generic voice rendering (with wrap-around
// for seamless loops), damped modes, filtered noise bursts, bells and gliding tones.
#pragma once

#include <initializer_list>

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

// Adds `frames` samples of voice(t) starting at `start`; `t` is seconds since the voice began.
// With `wrap` the buffer is treated as a loop and tails continue at its beginning.
template <class Voice>
void AddVoice(Buffer& out, int start, int frames, Voice&& voice, float pan = 0.0f, bool wrap = false) {
    const int total = out.frames();
    if (total == 0) return;
    // Equal-power pan, -1 left ... +1 right.
    float angle = (pan + 1.0f) * 0.25f * static_cast<float>(kPi);
    float gl = out.channels == 2 ? std::cos(angle) * 1.41421356f : 1.0f;
    float gr = std::sin(angle) * 1.41421356f;
    for (int i = 0; i < frames; ++i) {
        int f = start + i;
        if (wrap) f = ((f % total) + total) % total;
        else if (f < 0) continue;
        else if (f >= total) break;
        float s = voice(static_cast<float>(i) / kSampleRate);
        if (out.channels == 2) {
            out.data[2 * f] += s * gl;
            out.data[2 * f + 1] += s * gr;
        } else {
            out.data[f] += s;
        }
    }
}

struct Mode {
    float hz;
    float gain;
    float decay;  // seconds to fall by e
};

// A struck object: a sum of exponentially decaying sinusoids with a very short smooth onset.
inline void AddModes(Buffer& out, float at, std::initializer_list<Mode> modes, float gain = 1.0f,
                     float attack = 0.0004f, float pan = 0.0f) {
    for (const Mode& m : modes) {
        int frames = Samples(attack + m.decay * 9.0f);
        double step = m.hz / kSampleRate;
        double phase = 0;
        AddVoice(out, Samples(at), frames, [&](float t) {
            float s = SineTable::At(phase) * m.gain * gain * AttackDecay(t, attack, m.decay);
            phase += step;
            return s;
        }, pan);
    }
}

// Filtered noise with an attack-decay envelope (impact grit, shakers, breath).
inline void AddNoise(Buffer& out, Rng& rng, float at, float seconds, float gain, float attack, float decay,
                     Biquad filter, float pan = 0.0f, bool wrap = false) {
    AddVoice(out, Samples(at), Samples(seconds), [&](float t) {
        return filter.Process(rng.Noise()) * gain * AttackDecay(t, attack, decay);
    }, pan, wrap);
}

// Noise through a band-pass whose centre glides exponentially from `fromHz` to `toHz` (whooshes).
inline void AddSweep(Buffer& out, Rng& rng, float at, float seconds, float gain, float fromHz, float toHz, float q,
                     float attack, float release) {
    Biquad bp = Biquad::BandPass(fromHz, q);
    int n = Samples(seconds);
    AddVoice(out, Samples(at), n, [&](float t) {
        float u = t / seconds;
        bp.Retune(fromHz * std::pow(toHz / fromHz, u), q);
        return bp.Process(rng.Noise()) * gain * Gate(t, attack, seconds - release, release);
    });
}

// Two-operator FM bell: the modulator index decays with the note, so the tone darkens as it rings.
inline void AddBell(Buffer& out, float at, float hz, float gain, float decay, float ratio = 3.5f,
                    float index = 1.2f, float attack = 0.002f, float pan = 0.0f, bool wrap = false) {
    double pc = 0, pm = 0, sc = hz / kSampleRate, sm = hz * ratio / kSampleRate;
    AddVoice(out, Samples(at), Samples(attack + decay * 8.0f), [&](float t) {
        float env = AttackDecay(t, attack, decay);
        float idx = index * std::exp(-t / (decay * 0.35f));
        float s = SineTable::At(pc + idx * SineTable::At(pm) / (2.0 * kPi)) * env * gain;
        pc += sc;
        pm += sm;
        return s;
    }, pan, wrap);
}

// A sine (plus optional second harmonic) whose pitch glides exponentially, held then released.
inline void AddGlide(Buffer& out, float at, float seconds, float fromHz, float toHz, float gain, float attack,
                     float release, float second = 0.0f, float glideTime = -1.0f) {
    double phase = 0;
    if (glideTime <= 0) glideTime = seconds;
    AddVoice(out, Samples(at), Samples(seconds), [&](float t) {
        float u = std::fmin(t / glideTime, 1.0f);
        float hz = fromHz * std::pow(toHz / fromHz, u);
        float s = SineTable::At(phase) + second * SineTable::At(2.0 * phase);
        phase += hz / kSampleRate;
        return s * gain * Gate(t, attack, seconds - release, release);
    });
}

// A plucked note: fundamental plus a few decaying overtones (kalimba, marimba-like).
inline void AddPluck(Buffer& out, float at, float hz, float gain, float decay, float pan = 0.0f, bool wrap = false,
                     float brightness = 1.0f) {
    double p = 0, step = hz / kSampleRate;
    AddVoice(out, Samples(at), Samples(0.003f + decay * 7.0f), [&](float t) {
        float s = SineTable::At(p) * AttackDecay(t, 0.003f, decay)
                + 0.30f * brightness * SineTable::At(p * 4.0) * AttackDecay(t, 0.002f, decay * 0.18f)
                + 0.12f * brightness * SineTable::At(p * 9.2) * AttackDecay(t, 0.001f, decay * 0.07f);
        p += step;
        return s * gain;
    }, pan, wrap);
}

}  // namespace sfx
