#pragma once

#include <memory>

#include "engine/tween/Tween.h"

// Owns and steps every playing tween. The engine calls Update once per frame, in the phase after
// Update where async continuations run. A tween created before that phase gets the frame's time in
// it; one created inside the phase (from a callback) starts on the next frame.
class TweenManager {
public:
    // Hands a new tween to the manager; every factory calls this.
    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }
    static void Register(const TweenPtr& tween);

    static void Update(float deltaTime, float unscaledDeltaTime);

    // Per target: acts on top-level tweens (sequences included) whose target key equals `key` and
    // whose target is alive. Returns how many tweens were affected.
    static int Kill(const void* key, bool complete = false);
    static int Complete(const void* key);
    static bool IsTweening(const void* key);

    // Drops everything (scene teardown, tests); with `complete`, completes first.
    static void KillAll(bool complete = false);
    // Drops everything at once without callbacks; coroutines awaiting a tween are destroyed, not
    // resumed. Runs on every engine reset.
    static void Clear();
    static int ActiveCount();
};
