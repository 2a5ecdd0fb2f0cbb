#pragma once

#include <string_view>

// Easing curves for tweens. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in
// between. `Unset` stands for "the default ease", which is what assets store when they name none.
enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

// The ease of a tween that was given none (and of `Ease::Unset`): a gentle deceleration.
// Sequences default to Linear over their whole timeline instead, so their children keep their own.
inline constexpr Ease kDefault = Ease::OutQuad;

// Overshoot of the Back family; the classic 10 % overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

// The eased value of `t`; `t` is clamped to [0, 1] first.
float Evaluate(Ease ease, float t);

// "OutSine" and so on; `Unset` for an unknown name.
Ease FromName(std::string_view name);
std::string_view Name(Ease ease);

}  // namespace Easing
