/*
 * Checks the easing curves in two ways: against hand-computed values at chosen times, and through
 * properties that whole families share. The property tests walk kAll, whose order they depend on,
 * while the value test walks the separate table of cases. Names and the unset value are checked
 * last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace {

// One point on one curve: at time t, evaluating ease must give expected.
struct EaseCase {
    Ease ease;
    float t;
    float expected;  // worked out by hand from the curve's definition
};

// One or two telling points per curve; the symmetry tests below cover the rest of each family.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Linear comes first, followed by ten families of In, Out and InOut, 31 entries in all. The
// symmetry test steps through in threes, so a new family must be added as a complete triple in
// that order.
constexpr Ease kAll[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

}  // namespace

// For example, OutBounce at 0.2 is 7.5625 * 0.04 = 0.3025, and InOutQuad at 0.75 is 1 - 2 * 0.25 *
// 0.25 = 0.875. The tolerance allows for float rounding.
TEST(Ease, ValuesAtChosenTimes) {
    for (const EaseCase& c : kCases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 2e-6f)
            << Easing::Name(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    for (Ease e : kAll) {
        const std::string name(Easing::Name(e));
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6f) << name;
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6f) << name;
        // Compared with the curve's own end value and not with 0 or 1, so this checks the clamping
        // alone.
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, -0.5f), Easing::Evaluate(e, 0.0f)) << name;
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1.5f), Easing::Evaluate(e, 1.0f)) << name;
    }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    // The families come in threes: In, Out, InOut (Linear excluded).
    for (size_t i = 1; i + 2 < std::size(kAll); i += 3) {
        // i runs 1, 4, ... 28, and the last triple ends at index 30.
        const Ease in = kAll[i], out = kAll[i + 1], inOut = kAll[i + 2];
        // Adding 0.05 repeatedly gathers rounding error, so the comparisons below use a wider
        // tolerance than the end-point test.
        for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
            // Out is In turned half a circle: OutQuad at 0.5 is 1 - 0.25 = 0.75.
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-5f)
                << Easing::Name(out) << " at " << t;
            // InOut is its own mirror around the midpoint: InOutQuad gives 0.125 at 0.25 and 0.875
            // at 0.75, which add up to 1.
            EXPECT_NEAR(Easing::Evaluate(inOut, t), 1.0f - Easing::Evaluate(inOut, 1.0f - t), 1e-5f)
                << Easing::Name(inOut) << " at " << t;
        }
    }
}

TEST(Ease, UnsetMeansTheDefaultAndNamesRoundTrip) {
    for (float t : {0.1f, 0.5f, 0.9f})
        EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, t), Easing::Evaluate(Easing::kDefault, t));
    // Also fails if two curves share a name, since one of them would come back as the other.
    for (Ease e : kAll) EXPECT_EQ(Easing::FromName(Easing::Name(e)), e);
    // An unknown name gives Unset, which evaluates as the default curve, so a misspelt name still
    // eases.
    EXPECT_EQ(Easing::FromName("NoSuchEase"), Ease::Unset);
}
