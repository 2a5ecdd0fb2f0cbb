#pragma once
// For the tests that play the first tutorial: its two gestures made through the pointer (roll
// the aiming wheel down; pull the force bar down from its head and let go) and the tutorial steps
// reported to analytics.
#include <functional>
#include <string>
#include <vector>

#include "balls/controls/GameKickForceView.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/ui/RectTransform.h"

namespace TutorialMoves {

inline Vector2 Middle(GameObject* go) {
    const Rect b = static_cast<RectTransform*>(go->transform())->WorldBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// Presses `wheel` and drags down `steps` x 10 pixels, one step a frame; stays pressed.
inline void DragWheel(ScriptedInputSource& input, GameObject* wheel, int steps, const std::function<void()>& frame) {
    const Vector2 from = Middle(wheel);
    input.Touch(from);
    frame();
    for (int k = 1; k <= steps; ++k) {
        input.Touch(from - Vector2(0, 10.0f * k));
        frame();
    }
}

// Grips the bar's head, pulls it down 240 pixels over eight frames and lets go.
inline void PullAndRelease(ScriptedInputSource& input, Billiard::GameKickForceView* bar,
                           const std::function<void()>& frame) {
    const Rect handle = bar->head->WorldBounds();
    const Vector2 grip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    input.Touch(grip);
    frame();
    for (int k = 1; k <= 8; ++k) {
        input.Touch(grip - Vector2(0, 30.0f * k));
        frame();
    }
    input.Release();
    frame();
}

// The data of every "complete_guide" event so far, in order.
inline std::vector<std::string> GuideReports() {
    std::vector<std::string> out;
    for (const auto& e : TarvoSdk::trackedEvents())
        if (e.category == "complete_guide") out.push_back(e.data);
    return out;
}

}  // namespace TutorialMoves
