// The music: a calm loop in F major at 84 beats per minute, 24 bars (about 69 seconds).
// Three passes over one eight-bar progression: the tune (A), a higher answer with a kalimba
// line (B), and the tune again with a lighter ending that leads back into the start (A').
// Every voice is rendered with wrap-around and the reverb runs twice around the loop, so the
// end flows into the beginning without a seam.
#include <future>

#include "tools/sfxsynth/Recipes.h"
#include "tools/sfxsynth/Reverb.h"
#include "tools/sfxsynth/Voices.h"

namespace sfx {

namespace {

constexpr double kBeat = 60.0 / 84.0;
constexpr int kBars = 24;

struct Chord {
    int bass;
    int voicing[4];
    int resolved[4];  // voicing from beat 3 on (the sus chords resolve there)
};

// Fmaj7 | Dm7 | Bbmaj7 | Csus4 C7 | Am7 | Dm7 | Gm7 | C7sus4 C7
const Chord kProgression[8] = {
    {41, {53, 57, 60, 64}, {53, 57, 60, 64}},
    {38, {53, 57, 60, 62}, {53, 57, 60, 62}},
    {46, {53, 57, 58, 62}, {53, 57, 58, 62}},
    {48, {53, 55, 58, 60}, {52, 55, 58, 60}},
    {45, {52, 55, 57, 60}, {52, 55, 57, 60}},
    {38, {53, 57, 60, 62}, {53, 57, 60, 62}},
    {43, {53, 55, 58, 62}, {53, 55, 58, 62}},
    {48, {53, 55, 58, 60}, {52, 55, 58, 60}},
};

struct Note {
    int bar;     // bar within the 8-bar phrase
    int eighth;  // start, in eighths within the bar
    int midi;
    int length;  // in eighths
};

const Note kTuneA[] = {
    {0, 0, 76, 3}, {0, 3, 74, 1}, {0, 4, 72, 2}, {0, 6, 69, 2},
    {1, 0, 74, 4}, {1, 4, 77, 2}, {1, 6, 76, 2},
    {2, 0, 74, 3}, {2, 3, 72, 1}, {2, 4, 69, 4},
    {3, 0, 67, 2}, {3, 2, 69, 2}, {3, 4, 70, 2}, {3, 6, 72, 2},
    {4, 0, 76, 3}, {4, 3, 79, 1}, {4, 4, 76, 2}, {4, 6, 72, 2},
    {5, 0, 74, 3}, {5, 3, 72, 1}, {5, 4, 69, 4},
    {6, 0, 70, 2}, {6, 2, 74, 2}, {6, 4, 77, 3}, {6, 7, 76, 1},
    {7, 0, 74, 2}, {7, 2, 72, 6},
};

const Note kTuneB[] = {
    {0, 0, 81, 3}, {0, 3, 79, 1}, {0, 4, 77, 2}, {0, 6, 76, 2},
    {1, 0, 77, 2}, {1, 2, 81, 2}, {1, 4, 79, 2}, {1, 6, 77, 2},
    {2, 0, 74, 3}, {2, 3, 77, 1}, {2, 4, 81, 4},
    {3, 0, 79, 4}, {3, 4, 77, 2}, {3, 6, 76, 2},
    {4, 0, 76, 2}, {4, 2, 72, 2}, {4, 4, 76, 2}, {4, 6, 79, 2},
    {5, 0, 77, 3}, {5, 3, 76, 1}, {5, 4, 74, 2}, {5, 6, 69, 2},
    {6, 0, 70, 2}, {6, 2, 74, 2}, {6, 4, 79, 3}, {6, 7, 77, 1},
    {7, 0, 76, 4}, {7, 4, 72, 4},
};

// A' ends differently: a falling line, then a pickup that leads into the first bar.
const Note kTuneEnding[] = {
    {6, 0, 70, 2}, {6, 2, 69, 2}, {6, 4, 67, 4},
    {7, 0, 67, 2}, {7, 2, 69, 2}, {7, 4, 70, 2}, {7, 6, 74, 2},
};

// The parts render into their own buffers with their own generators, side by side, and are
// summed afterwards; the result does not depend on the order they finish in.
enum class Part { Keys, Pad, Tune, Rhythm };

class Score {
public:
    Score(Part part, uint64_t seed)
        : part_(part), rng_(seed), tonal_(Samples(kBars * 4 * kBeat), 2), drums_(tonal_.frames(), 2) {}

    void Compose() {
        for (int bar = 0; bar < kBars; ++bar) {
            int pass = bar / 8;
            const Chord& ch = kProgression[bar % 8];
            if (part_ == Part::Keys) Harmony(bar, pass, ch);
            if (part_ == Part::Pad) PadChords(bar, ch);
            if (part_ == Part::Rhythm) {
                Bass(bar, pass, ch);
                Drums(bar, pass);
                if (pass > 0) Kalimba(bar, pass, ch);
            }
        }
        if (part_ != Part::Tune) return;
        for (const Note& n : kTuneA) Melody(0, n);
        for (const Note& n : kTuneB) Melody(8, n);
        for (const Note& n : kTuneA)
            if (n.bar < 6) Melody(16, n);
        for (const Note& n : kTuneEnding) Melody(16, n);
    }

    const Buffer& tonal() const { return tonal_; }
    const Buffer& drums() const { return drums_; }

private:
    // Small timing and velocity variation keeps the parts from sounding mechanical.
    float Human(float seconds) { return seconds + rng_.Range(-0.006f, 0.006f); }
    float Vel(float v) { return v * rng_.Range(0.92f, 1.05f); }
    static float BeatTime(int bar, double beat) { return static_cast<float>((bar * 4 + beat) * kBeat); }

    void Harmony(int bar, int pass, const Chord& ch) {
        // Electric piano: a long chord on the downbeat and a softer one on the "and" of two.
        for (int k = 0; k < 4; ++k) {
            ElectricPiano(Human(BeatTime(bar, 0) + 0.012f * k), ch.voicing[k], Vel(0.8f), 2.4f * kBeat,
                          -0.3f + 0.2f * k);
            ElectricPiano(Human(BeatTime(bar, 2.5) + 0.01f * k), ch.resolved[k], Vel(pass == 1 ? 0.6f : 0.5f),
                          1.4f * kBeat, -0.3f + 0.2f * k);
        }
    }

    void PadChords(int bar, const Chord& ch) {
        // Underneath, an octave up, soft and slow; it moves only where the chord does.
        for (int k = 0; k < 4; ++k) {
            if (ch.voicing[k] == ch.resolved[k]) {
                Pad(BeatTime(bar, 0), ch.voicing[k] + 12, 4.0f * kBeat);
            } else {
                Pad(BeatTime(bar, 0), ch.voicing[k] + 12, 2.0f * kBeat);
                Pad(BeatTime(bar, 2), ch.resolved[k] + 12, 2.0f * kBeat);
            }
        }
    }

    void Bass(int bar, int pass, const Chord& ch) {
        if (pass == 0) {
            BassNote(BeatTime(bar, 0), ch.bass, 1.0f, 2.0f * kBeat);
            BassNote(Human(BeatTime(bar, 2)), ch.bass, 0.75f, 1.75f * kBeat);
        } else {
            BassNote(BeatTime(bar, 0), ch.bass, 1.0f, 1.5f * kBeat);
            BassNote(Human(BeatTime(bar, 2)), ch.bass + 7, 0.7f, 1.0f * kBeat);
            BassNote(Human(BeatTime(bar, 3.5)), ch.bass, 0.55f, 0.45f * kBeat);
        }
    }

    void Drums(int bar, int pass) {
        bool breath = bar >= 22;  // the last two bars thin out before the loop starts again
        if (!breath) {
            Kick(BeatTime(bar, 0), 1.0f);
            Kick(Human(BeatTime(bar, 2)), pass == 1 ? 0.8f : 0.65f);
            if (pass == 1 && bar % 2 == 1) Kick(Human(BeatTime(bar, 2.5)), 0.45f);
        }
        for (int e = 0; e < 8; ++e) {
            float accent = (e % 2 == 1) ? 1.0f : 0.55f;
            Shaker(Human(BeatTime(bar, e * 0.5)), Vel(accent * (breath ? 0.7f : 1.0f)));
        }
        if (pass == 1 || (pass == 2 && !breath)) {
            Rim(Human(BeatTime(bar, 1)), Vel(0.8f));
            Rim(Human(BeatTime(bar, 3)), Vel(0.8f));
        }
    }

    void Kalimba(int bar, int pass, const Chord& ch) {
        static const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int e = 0; e < 8; ++e) {
            if (pass == 1 && e % 2 == 0) continue;  // under the busier tune only the off-beats
            const int* v = e < 4 ? ch.voicing : ch.resolved;
            AddPluck(tonal_, Human(BeatTime(bar, e * 0.5)), MidiToHz(v[order[e]] + 12), Vel(0.085f), 0.32f,
                     e % 2 ? 0.45f : -0.45f, true, 0.8f);
        }
    }

    void Melody(int barOffset, const Note& n) {
        float at = Human(BeatTime(barOffset + n.bar, n.eighth * 0.5));
        float hold = static_cast<float>(n.length * 0.5 * kBeat) - 0.05f;
        float hz = MidiToHz(static_cast<float>(n.midi));
        float v = Vel(1.0f);
        Flute(at, hz, 0.19f * v, hold, 0.15f);
        // Two echoes, three and six eighths later, on the other side.
        Flute(at + static_cast<float>(1.5 * kBeat), hz, 0.07f * v, hold, -0.6f);
        Flute(at + static_cast<float>(3.0 * kBeat), hz, 0.03f * v, hold, 0.5f);
    }

    void ElectricPiano(float at, int midi, float vel, float hold, float pan) {
        // Two-operator FM at 1:1 with a brief bright bark on the attack.
        const float release = 0.3f;
        double p = 0, step = MidiToHz(static_cast<float>(midi)) / kSampleRate;
        ControlRate index, env;
        AddVoice(tonal_, Samples(at), Samples(hold + release), [&](float t) {
            float idx = index(t, [&](float u) { return 0.2f + vel * 1.1f * std::exp(-u / 0.35f); });
            float s = SineTable::At(p + idx * SineTable::At(p) / (2.0 * kPi));
            if (t < 0.4f) s += 0.06f * vel * SineTable::At(p * 7.0) * AttackDecay(t, 0.001f, 0.05f);
            p += step;
            return s * 0.15f * vel * env(t, [&](float u) { return Gate(u, 0.003f, hold, release, 0.0f, 1.8f); });
        }, pan, true);
    }

    void Pad(float at, int midi, float hold) {
        const float release = 1.4f;
        float hz = MidiToHz(static_cast<float>(midi));
        for (int side = -1; side <= 1; side += 2) {
            double p = 0, step = hz * std::pow(2.0, side * 5.0 / 1200.0) / kSampleRate;
            ControlRate env;
            AddVoice(tonal_, Samples(at), Samples(hold + release), [&](float t) {
                float s = SineTable::At(p) + 0.25f * SineTable::At(2.0 * p);
                p += step;
                return s * 0.022f * env(t, [&](float u) { return Gate(u, 0.9f, hold, release); });
            }, 0.55f * side, true);
        }
    }

    void BassNote(float at, int midi, float vel, float hold) {
        const float release = 0.09f;
        double p = 0, step = MidiToHz(static_cast<float>(midi)) / kSampleRate;
        ControlRate env;
        AddVoice(tonal_, Samples(at), Samples(hold + release), [&](float t) {
            float s = SineTable::At(p) + 0.3f * SineTable::At(2.0 * p) + 0.08f * SineTable::At(3.0 * p);
            p += step;
            return s * 0.3f * vel * env(t, [&](float u) { return Gate(u, 0.008f, hold, release, 0.35f, 0.6f); });
        }, 0.0f, true);
    }

    void Flute(float at, float hz, float gain, float hold, float pan) {
        // A soft ocarina-like voice: nearly pure, a little breath, vibrato that blooms late.
        const float release = 0.16f;
        double p = 0;
        Biquad breath = Biquad::BandPass(hz * 2.0f, 3.0f);
        ControlRate env;
        AddVoice(tonal_, Samples(at), Samples(hold + release), [&](float t) {
            float depth = 0.006f * std::fmin(1.0f, std::fmax(0.0f, (t - 0.2f) / 0.3f));
            float f = hz * (1.0f + depth * SineTable::At(5.2 * t));
            float s = SineTable::At(p) + 0.12f * SineTable::At(2.0 * p) + 0.05f * SineTable::At(3.0 * p)
                    + 0.05f * breath.Process(rng_.Noise());
            p += f / kSampleRate;
            return s * gain * env(t, [&](float u) { return Gate(u, 0.045f, hold, release, 0.78f, 0.5f); });
        }, pan, true);
    }

    void Kick(float at, float vel) {
        double p = 0;
        AddVoice(drums_, Samples(at), Samples(0.5), [&](float t) {
            float hz = 46.0f + 70.0f * std::exp(-t / 0.03f);
            p += hz / kSampleRate;
            return SineTable::At(p) * 0.32f * vel * AttackDecay(t, 0.002f, 0.14f);
        }, 0.0f, true);
    }

    void Shaker(float at, float vel) {
        Biquad hp = Biquad::HighPass(5000.0f), lp = Biquad::LowPass(11000.0f);
        AddVoice(drums_, Samples(at), Samples(0.15), [&](float t) {
            return lp.Process(hp.Process(rng_.Noise())) * 0.11f * vel * AttackDecay(t, 0.006f, 0.028f);
        }, 0.3f, true);
    }

    void Rim(float at, float vel) {
        double p1 = 0, p2 = 0;
        Biquad bp = Biquad::BandPass(2200.0f, 1.2f);
        AddVoice(drums_, Samples(at), Samples(0.2), [&](float t) {
            float s = SineTable::At(p1) * AttackDecay(t, 0.0005f, 0.016f)
                    + 0.6f * SineTable::At(p2) * AttackDecay(t, 0.0005f, 0.022f)
                    + 0.5f * bp.Process(rng_.Noise()) * AttackDecay(t, 0.0005f, 0.008f);
            p1 += 1750.0 / kSampleRate;
            p2 += 820.0 / kSampleRate;
            return s * 0.06f * vel;
        }, -0.2f, true);
    }

    Part part_;
    Rng rng_;
    Buffer tonal_;
    Buffer drums_;
};

}  // namespace

Clip MusicLoop(Rng& rng, int, int) {
    const Part parts[] = {Part::Keys, Part::Pad, Part::Tune, Part::Rhythm};
    std::vector<std::future<Score>> pending;
    for (Part part : parts) {
        uint64_t seed = rng.Next();
        pending.push_back(std::async(std::launch::async, [part, seed] {
            Score score(part, seed);
            score.Compose();
            return score;
        }));
    }
    Buffer tonal(Samples(kBars * 4 * kBeat), 2), drums(tonal.frames(), 2);
    for (auto& f : pending) {
        Score score = f.get();
        for (size_t i = 0; i < tonal.data.size(); ++i) {
            tonal.data[i] += score.tonal().data[i];
            drums.data[i] += score.drums().data[i];
        }
    }
    Buffer wetIn(tonal.frames(), 2);
    for (size_t i = 0; i < wetIn.data.size(); ++i) wetIn.data[i] = tonal.data[i] + 0.3f * drums.data[i];
    Buffer wet = LoopReverb(wetIn);
    Buffer out(tonal.frames(), 2);
    for (size_t i = 0; i < out.data.size(); ++i) out.data[i] = tonal.data[i] + drums.data[i] + 0.9f * wet.data[i];
    return {std::move(out), -18.0f, true};
}

}  // namespace sfx
