#pragma once
#include <functional>

#include "engine/async/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace KX::UI {

// A float going from one value to another over a duration, in game or real time.
struct FloatTween {
    float startValue = 0.0f;
    float targetValue = 0.0f;
    float duration = 0.0f;
    bool ignoreTimeScale = true;
    std::function<void(float)> onChanged;
};

// Runs one FloatTween at a time as a frame-stepped routine on its owner: starting another
// stops the one running; a tween of no duration lands on its target at once. The routine goes
// with its owner when the owner is deactivated or destroyed.
class TweenRunner {
public:
    void Init(MonoBehaviour* owner) { owner_ = owner; }
    void StartTween(FloatTween tween);
    void StopTween();

private:
    static Coroutine Run(FloatTween tween);
    Ref<MonoBehaviour> owner_;
    CoroutineHandle running_;
};

}  // namespace KX::UI
