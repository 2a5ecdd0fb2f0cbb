/*
 * Checks animation clips as plain data, with no scene or engine loop. Curves are evaluated at
 * times inside and outside their keys, clip time is folded into the clip's length by wrap mode,
 * and EventsBetween lists the events crossed by a step in time. The last tests build clips from
 * JSON, covering how keys and events are split up and sorted, and how bad input gives a null clip
 * and a reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/anim/AnimationClip.h"

TEST(AnimationCurve, InterpolationKinds) {
    const std::vector<Keyframe> keys = {{0.0f, 0.0f}, {1.0f, 10.0f}, {2.0f, 0.0f}};
    const AnimationCurve linear = AnimationCurve::Linear(keys);
    const AnimationCurve constant = AnimationCurve::Constant(keys);
    const AnimationCurve smooth = AnimationCurve::Smooth(keys);
    struct Case {
        float t, linear, constant, smooth;
    };
    // Smooth at 0.5: Hermite with tangents 10 (first key, towards its neighbour) and 0 (the peak):
    // 0.5*0 + 0.125*10 + 0.5*10 - 0.125*0 = 6.25.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f, 0.0f},  {0.5f, 5.0f, 0.0f, 6.25f}, {1.0f, 10.0f, 10.0f, 10.0f},
        {1.5f, 5.0f, 10.0f, 6.25f}, {3.0f, 0.0f, 0.0f, 0.0f},
    };
    // Times outside the keys hold the nearest end: -1 reads the first key's 0 and 3 the last key's
    // 0. At exactly 1.0 the constant curve already gives 10, so a key's value applies from its own
    // time on.
    for (const Case& c : cases) {
        EXPECT_NEAR(linear.Evaluate(c.t), c.linear, 1e-5f) << c.t;
        EXPECT_NEAR(constant.Evaluate(c.t), c.constant, 1e-5f) << c.t;
        EXPECT_NEAR(smooth.Evaluate(c.t), c.smooth, 1e-5f) << c.t;
    }
}

TEST(AnimationClip, WrapTimeByMode) {
    AnimationClip clip;
    clip.length = 2.0f;
    struct Case {
        WrapMode mode;
        float t, expected;
    };
    // With length 2, ping-pong time 2.5 is 0.5 into the backward pass, so 2 - 0.5 = 1.5; 4.5 is
    // 0.5 into the next forward pass. Loop maps 4.0, an exact multiple, to 0 and not to the end.
    const Case cases[] = {
        {WrapMode::Once, 2.5f, 2.0f},     {WrapMode::ClampForever, 7.0f, 2.0f},
        {WrapMode::Once, -1.0f, 0.0f},    {WrapMode::Loop, 2.5f, 0.5f},
        {WrapMode::Loop, 4.0f, 0.0f},     {WrapMode::PingPong, 2.5f, 1.5f},
        {WrapMode::PingPong, 4.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(clip.WrapTime(c.t, c.mode), c.expected, 1e-5f) << static_cast<int>(c.mode) << " " << c.t;
}

TEST(AnimationClip, EventsBetweenFireOncePerPassInOrder) {
    AnimationClip clip;
    clip.length = 1.0f;
    for (auto [time, name] : {std::pair{0.0f, "Begin"}, {0.5f, "Half"}, {1.0f, "End"}}) {
        AnimationEvent e;
        e.time = time;
        e.functionName = name;
        clip.events.push_back(e);
    }
    auto names = [&](float from, float to, WrapMode mode) {
        std::string s;
        for (const AnimationEvent* e : clip.EventsBetween(from, to, mode)) s += e->functionName + " ";
        return s;
    };
    // The start of the range is excluded and its end included, so consecutive steps neither repeat
    // nor lose an event. An event at time 0 is therefore reached only from slightly below 0.
    EXPECT_EQ(names(-1e-6f, 0.0f, WrapMode::Once), "Begin ");
    EXPECT_EQ(names(0.0f, 0.5f, WrapMode::Once), "Half ");
    EXPECT_EQ(names(0.5f, 3.0f, WrapMode::Once), "End ");
    EXPECT_EQ(names(0.5f, 0.5f, WrapMode::Once), "");
    // Looping passes the end and the start of the next cycle, which count as two events.
    EXPECT_EQ(names(0.4f, 2.6f, WrapMode::Loop), "Half End Begin Half End Begin Half ");
    // Ping-pong plays the second cycle backwards; the turning points count once.
    EXPECT_EQ(names(0.9f, 1.6f, WrapMode::PingPong), "End Half ");
    // Time 1.6 is position 0.4 on the way back, already past Half. Begin follows at 2.0 and Half,
    // forwards again, at 2.5.
    EXPECT_EQ(names(1.6f, 2.6f, WrapMode::PingPong), "Begin Half ");
}

TEST(AnimationClip, ParsesOurFormat) {
    const auto json = nlohmann::json::parse(R"({
        "name": "PanelOpen", "wrapMode": "Loop",
        "curves": [
            {"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
            {"path": "Bg/Icon", "property": "localScale", "keys": [[0, 0.5, 0.5, 1], [0.25, 1, 1, 1]]},
            {"path": "Star", "property": "active", "keys": [[0, 0], [0.4, 1]]}
        ],
        "sprites": [{"path": "Bg/Icon", "keys": [[0.3, "star_1"], [0, "star_0"]]}],
        "events": [{"time": 0.6, "function": "PlaySound", "string": "ButtonClose"}, {"time": 0.1, "function": "A"}]
    })");
    std::string error;
    auto clip = AnimationClip::FromJson(json, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "PanelOpen");
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    EXPECT_FLOAT_EQ(clip->length, 0.6f);  // the last key or event
    // One alpha curve, three from the localScale vector (x, y and z at indexes 1 to 3) and one for
    // active make five.
    ASSERT_EQ(clip->curves.size(), 5u);
    EXPECT_EQ(clip->curves[1].path, "Bg/Icon");
    EXPECT_EQ(clip->curves[1].property, "localScale.x");
    EXPECT_EQ(clip->curves[3].property, "localScale.z");
    EXPECT_NEAR(clip->curves[0].curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(clip->curves[4].curve.Evaluate(0.39f), 0.0f);  // flags step, never blend
    // The file lists the 0.3 key before the 0 key, so this lookup holds only if loading sorts
    // them. The events below are out of order for the same reason.
    EXPECT_EQ(clip->sprites[0].SpriteAt(0.1f), "star_0");
    EXPECT_EQ(clip->sprites[0].SpriteAt(0.35f), "star_1");
    EXPECT_EQ(clip->events.front().functionName, "A");
    EXPECT_EQ(clip->events.back().stringParameter, "ButtonClose");
}

TEST(AnimationClip, MalformedInputIsRefusedWithAReason) {
    // One defect a row: unknown wrap mode, a single number where a scale needs a vector, unknown
    // interpolation, an event without a function, a negative length.
    const char* bad[] = {
        R"({"wrapMode": "Sometimes"})",
        R"({"curves": [{"property": "localScale", "keys": [[0, 1]]}]})",
        R"({"curves": [{"property": "alpha", "interpolation": "wobbly", "keys": [[0, 1]]}]})",
        R"({"events": [{"time": 1}]})",
        R"({"length": -1})",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_EQ(AnimationClip::FromJson(nlohmann::json::parse(text), &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
