/*
 * Steps a float towards its target once per frame through a coroutine on the owner, reporting each
 * value to the tween's callback.
 */
#include "framework/ui/dropdown/TweenRunner.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace KX::UI {

void TweenRunner::StartTween(FloatTween tween) {
    MonoBehaviour* owner = owner_.get();
    // Stopped before the checks below, so an older routine cannot overwrite a target that is
    // applied at once.
    StopTween();
    if (!owner || !owner->isActiveAndEnabled() || tween.duration <= 0.0f) {
        if (tween.onChanged) tween.onChanged(tween.targetValue);
        return;
    }
    running_ = owner->StartCoroutine(Run(std::move(tween)));
}

void TweenRunner::StopTween() {
    if (MonoBehaviour* owner = owner_.get(); owner && running_.IsRunning()) owner->StopCoroutine(running_);
    running_ = {};
}

Coroutine TweenRunner::Run(FloatTween tween) {
    if (tween.onChanged) tween.onChanged(tween.startValue);
    float elapsed = 0.0f;
    while (elapsed < tween.duration) {
        co_await NextFrame{};
        elapsed += tween.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Clamped so a long last frame cannot overshoot: with duration 0.15 and elapsed 0.2, t is
        // 1.
        const float t = std::clamp(elapsed / tween.duration, 0.0f, 1.0f);
        if (tween.onChanged) tween.onChanged(tween.startValue + (tween.targetValue - tween.startValue) * t);
    }
}

}  // namespace KX::UI
