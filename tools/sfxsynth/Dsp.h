// Small, deterministic DSP kit for the sound synthesiser: a seeded generator, a sine table,
// RBJ biquads, envelopes and a mono/stereo sample buffer. Everything is single precision except
// phase accumulation, which stays in double so long notes do not drift.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace sfx {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline int Samples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
inline float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// xorshift64*: tiny, fast and identical on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    static Rng FromName(std::string_view name) {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return Rng(h);
    }
    uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 2685821657736338717ull;
    }
    float Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }  // [0,1)
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    float Noise() { return Uniform() * 2.0f - 1.0f; }

private:
    uint64_t state_;
};

// Sine by table lookup with linear interpolation; phase in cycles.
class SineTable {
public:
    static float At(double cycles) {
        static const SineTable table;
        double frac = cycles - std::floor(cycles);
        double pos = frac * kSize;
        int i = static_cast<int>(pos);
        float t = static_cast<float>(pos - i);
        return table.values_[i] + (table.values_[i + 1] - table.values_[i]) * t;
    }

private:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) values_[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSize));
    }
    std::array<float, kSize + 1> values_{};
};

// RBJ cookbook biquad, transposed direct form II.
class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.7071f) { return Make(Kind::Low, hz, q); }
    static Biquad HighPass(float hz, float q = 0.7071f) { return Make(Kind::High, hz, q); }
    static Biquad BandPass(float hz, float q) { return Make(Kind::Band, hz, q); }

    float Process(float x) {
        float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    // Retune without losing state (filter sweeps).
    void Retune(float hz, float q) { *this = Make(kind_, hz, q, z1_, z2_); }

private:
    enum class Kind { Low, High, Band };
    static Biquad Make(Kind kind, float hz, float q, float z1 = 0, float z2 = 0) {
        Biquad f;
        f.kind_ = kind;
        f.z1_ = z1;
        f.z2_ = z2;
        hz = std::fmin(hz, 0.45f * kSampleRate);
        double w = 2.0 * kPi * hz / kSampleRate;
        double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double b0, b1, b2;
        switch (kind) {
            case Kind::Low: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
            case Kind::High: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
            default: b0 = alpha; b1 = 0; b2 = -alpha; break;
        }
        double a0 = 1 + alpha;
        f.b0_ = static_cast<float>(b0 / a0);
        f.b1_ = static_cast<float>(b1 / a0);
        f.b2_ = static_cast<float>(b2 / a0);
        f.a1_ = static_cast<float>(-2 * cw / a0);
        f.a2_ = static_cast<float>((1 - alpha) / a0);
        return f;
    }
    Kind kind_ = Kind::Low;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Attack-decay shape with a raised-cosine attack: no step at the onset, so no click.
inline float AttackDecay(float t, float attack, float decayTau) {
    if (t < 0) return 0;
    if (t < attack) return 0.5f - 0.5f * std::cos(static_cast<float>(kPi) * t / attack);
    return std::exp(-(t - attack) / decayTau);
}

// Gate shape for held notes: raised-cosine attack, optional decay towards a sustain level,
// raised-cosine release after `hold` seconds.
inline float Gate(float t, float attack, float hold, float release, float sustain = 1.0f, float decayTau = 1.0f) {
    if (t < 0) return 0;
    auto level = [&](float u) {
        if (u < attack) return 0.5f - 0.5f * std::cos(static_cast<float>(kPi) * u / attack);
        return sustain + (1.0f - sustain) * std::exp(-(u - attack) / decayTau);
    };
    if (t < hold) return level(t);
    if (t >= hold + release) return 0;
    float r = (t - hold) / release;
    return level(hold) * (0.5f + 0.5f * std::cos(static_cast<float>(kPi) * r));
}

// Evaluates an envelope every 32 samples and interpolates in between: envelopes are smooth, and
// long notes then cost little more than their oscillators.
class ControlRate {
public:
    template <class Env>
    float operator()(float t, Env&& env) {
        if (count_ == 0) {
            from_ = next_valid_ ? to_ : env(t);
            to_ = env(t + kStep / static_cast<float>(kSampleRate));
            next_valid_ = true;
        }
        float v = from_ + (to_ - from_) * (static_cast<float>(count_) / kStep);
        if (++count_ == kStep) count_ = 0;
        return v;
    }

private:
    static constexpr int kStep = 32;
    int count_ = 0;
    bool next_valid_ = false;
    float from_ = 0, to_ = 0;
};

// Mono or interleaved stereo float samples.
struct Buffer {
    int channels = 1;
    std::vector<float> data;

    Buffer() = default;
    Buffer(int frames, int channelCount) : channels(channelCount), data(static_cast<size_t>(frames) * channelCount) {}
    int frames() const { return static_cast<int>(data.size()) / channels; }
    float seconds() const { return static_cast<float>(frames()) / kSampleRate; }
};

}  // namespace sfx
