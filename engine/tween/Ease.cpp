/*
 * Turns tween progress into eased progress and converts curves to and from their names. Evaluate
 * clamps its input and switches on the enum; the In and Out shapes are written out, while every
 * InOut curve except InOutSine is built from its In curve by the InOut template. All of it is
 * stateless, and the name table depends on the order of the Ease values.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at height 1. The later ones are centred on 1.5/d, 2.25/d and 2.625/d
// and dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so this arc reaches exactly 1 at t = 1/d, about 0.364.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude 1: the oscillation period is 0.3 of the tween (0.45 for InOut).
float InElastic(float t, float period) {
    // The ends are returned exactly, since the formula gives about -0.0005 at t = 0.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter-period shift puts the sine at -1 when t = 1, so the negated product lands on 1.
    const float s = period / 4.0f;
    return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * kPi / period);
}

float OutElastic(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // Here the same shift makes the sine -1 at t = 0, where adding 1 gives 0.
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

// Builds InOut from In: the first half is In compressed, the second the mirrored Out.
template <class F>
float InOut(float t, F in) {
    // With a quadratic In, t = 0.25 gives 0.5 * 0.25 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    // The halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? 0.5f * in(2.0f * t) : 1.0f - 0.5f * in(2.0f - 2.0f * t);
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }

// Indexed by the numeric value of Ease: a new curve needs its name at the same position here, and
// the array size raised.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

namespace Easing {

float Evaluate(Ease ease, float t) {
    // The clamp also keeps the Circ square roots real: t = 1.1 would give 1 - 1.21.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Unset:
            // Recurses once, because kDefault is OutQuad; it must never be Unset itself.
            return Evaluate(kDefault, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return InPower(x, 2); });
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return InPower(x, 5); });
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so the start is set to 0 by hand.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            // Likewise the power alone would stop at about 0.999.
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); });
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return InOut(t, [](float x) { return 1.0f - std::sqrt(1.0f - x * x); });
        case Ease::InElastic:
            return InElastic(t, 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, 0.3f);
        case Ease::InOutElastic:
            return InOut(t, [](float x) { return InElastic(x, 0.45f); });
        case Ease::InBack:
            // Negative until t passes s / (s + 1), about 0.63: at t = 0.5 it is about -0.088.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // InOut halves the curve and its dip with it. The larger s2, about 2.595, dips to
            // -0.2, which halves to the same -0.1 that s gives InBack.
            constexpr float s2 = s * 1.525f;
            return InOut(t, [](float x) { return x * x * ((s2 + 1.0f) * x - s2); });
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

Ease FromName(std::string_view name) {
    // Matching is exact and case-sensitive. "Unset" and an unknown name give the same result, so
    // callers cannot tell them apart.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return Ease::Unset;
}

std::string_view Name(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    // A value outside the table is named "Unset".
    return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace Easing
