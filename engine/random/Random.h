#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The one engine-wide generator (xorshift128). Seeding it with a level id makes every later
// draw of that level repeatable.
class Random {
public:
    static void InitState(int seed);

    // [a, b): the upper bound is never returned; a when b == a. With b < a the result lies in (b, a].
    static int Range(int a, int b);
    // [a, b]: both bounds can be returned.
    static float Range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    // Uniform over the disc of radius 1.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // The raw state, so a caller can draw aside and restore the sequence.
    struct State {
        uint32_t s0, s1, s2, s3;
    };
    static State state();
    static void SetState(State s);

private:
    static uint32_t NextU32();
};
