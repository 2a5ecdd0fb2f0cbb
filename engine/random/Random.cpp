#include "engine/random/Random.h"

#include <chrono>

namespace {

Random::State SeedState(uint32_t seed) {
    // The usual Mersenne-style spread of one 32-bit seed over four words.
    Random::State s;
    s.s0 = seed;
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static Random::State s =
        SeedState(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return s;
}

}  // namespace

void Random::InitState(int seed) { Current() = SeedState(static_cast<uint32_t>(seed)); }
Random::State Random::state() { return Current(); }
void Random::SetState(State s) { Current() = s; }

uint32_t Random::NextU32() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    // The span is computed in 64 bits so Range(INT_MIN, INT_MAX) does not overflow.
    if (a < b) {
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>(NextU32() % span));
}

float Random::value() {
    // 23 random bits over 2^23 - 1 steps, so 0 and 1 are both reachable.
    return static_cast<float>(NextU32() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vector2 Random::insideUnitCircle() {
    // Rejection keeps the distribution uniform without sqrt/trig bias.
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}
