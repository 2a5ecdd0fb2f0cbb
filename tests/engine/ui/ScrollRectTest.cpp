#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

// A 400 x 400 view over a 400 x 2000 column anchored at its top.
struct ScrollSetup {
    ScrollRect* scroll;
    RectTransform* content;
};

ScrollSetup MakeScroll(RectTransform* canvas, ScrollRect::MovementType type) {
    RectTransform* view = UITest::Box("View", canvas, {400, 400});
    view->gameObject()->AddComponent<Mask>();
    RectTransform* content = UITest::MakeRect("Content", view, {0, 1}, {1, 1}, {0, 2000}, {0, 0}, {0.5f, 1});
    ScrollRect* s = view->gameObject()->AddComponent<ScrollRect>();
    s->content = content;
    s->horizontal = false;
    s->movementType = type;
    return {s, content};
}

}  // namespace

using ScrollRectTest = UITest;

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    auto [scroll, content] = MakeScroll(canvas, ScrollRect::MovementType::Elastic);
    Frame({640, 300});
    Frame({640, 300}, true);
    for (int i = 1; i <= 10; ++i) {
        Frame({640, 300.0f + 30.0f * i});
        scroll->Step(1.0f / 60.0f);
    }
    // The drag begins on the first frame past the threshold (30 px up) and follows the pointer
    // from there: 300 px of pointer travel, 270 of them dragging.
    EXPECT_NEAR(content->anchoredPosition().y, 270.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-4f) << "horizontal scrolling is off";
    EXPECT_GT(scroll->velocity().y, 1000.0f);
}

TEST_F(ScrollRectTest, InertiaCoastsAndSlowsDown) {
    auto [scroll, content] = MakeScroll(canvas, ScrollRect::MovementType::Elastic);
    content->SetAnchoredPosition({0, 600});
    scroll->SetVelocity({0, 1000});
    const float dt = 1.0f / 60.0f;
    float y = content->anchoredPosition().y;
    float previousStep = 1e9f;
    for (int frame = 1; frame <= 60; ++frame) {
        scroll->Step(dt);
        const float step = content->anchoredPosition().y - y;
        y = content->anchoredPosition().y;
        EXPECT_GT(step, 0.0f);
        EXPECT_LT(step, previousStep) << "frame " << frame;
        previousStep = step;
    }
    // v(t) = v0 * rate^t: after one second the speed has dropped to 13.5 %.
    EXPECT_NEAR(scroll->velocity().y, 1000.0f * std::pow(0.135f, 1.0f), 5.0f);
    // The distance travelled is the integral of that decay (within the frame discretisation).
    const float expected = 1000.0f * (0.135f - 1.0f) / std::log(0.135f);
    EXPECT_NEAR(y - 600.0f, expected, 10.0f);
    for (int frame = 0; frame < 600; ++frame) scroll->Step(dt);
    EXPECT_EQ(scroll->velocity().y, 0.0f) << "slow speeds stop";
}

TEST_F(ScrollRectTest, EdgesByMovementType) {
    struct Case {
        ScrollRect::MovementType type;
        float pulledTo;  // after dragging 280 px past the top, at release
        float settled;   // a second after release
    };
    const float band = (1.0f - 1.0f / (280.0f * 0.55f / 400.0f + 1.0f)) * 400.0f;  // the rubber band
    const Case cases[] = {
        {ScrollRect::MovementType::Elastic, -band, 0.0f},
        {ScrollRect::MovementType::Clamped, 0.0f, 0.0f},
        {ScrollRect::MovementType::Unrestricted, -280.0f, -280.0f},
    };
    for (const Case& c : cases) {
        auto [scroll, content] = MakeScroll(canvas, c.type);
        scroll->inertia = false;
        Frame({640, 500});
        Frame({640, 500}, true);
        Frame({640, 480});  // past the threshold: the drag begins here
        Frame({640, 200});  // 280 px further down: beyond the top edge
        EXPECT_NEAR(content->anchoredPosition().y, c.pulledTo, 0.5f) << static_cast<int>(c.type);
        Frame({640, 200}, false, true);
        for (int i = 0; i < 60; ++i) scroll->Step(1.0f / 60.0f);
        EXPECT_NEAR(content->anchoredPosition().y, c.settled, 1.0f) << static_cast<int>(c.type);
        Object::DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(ScrollRectTest, NormalizedPositionAndValueChanged) {
    auto [scroll, content] = MakeScroll(canvas, ScrollRect::MovementType::Clamped);
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2 p) { seen.push_back(p.y); });
    scroll->Step(0.016f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "at the top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 1600.0f, 1e-2f) << "the bottom of the column in view";
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 1200.0f, 1e-2f);
    scroll->Step(0.016f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4f);
    scroll->Step(0.016f);
    EXPECT_EQ(seen.size(), 1u) << "no change, no event";
}
