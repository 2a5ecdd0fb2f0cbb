#pragma once

#include <functional>

// Steps every enabled Animation and Animator once a frame, in the engine's async phase after the
// tweens (so a tween and a clip on the same property: the clip wins). Components join and leave
// as they are enabled and disabled.
class AnimationSystem {
public:
    struct Client {
        std::function<void(float scaledDt, float unscaledDt)> step;
    };
    static int Add(std::function<void(float, float)> step);
    static void Remove(int id);
    static void Step(float scaledDt, float unscaledDt);
};
