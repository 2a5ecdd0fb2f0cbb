#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

void ExpectNear(Vector3 a, Vector3 b, const std::string& what, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

}  // namespace

using RectTransformTest = UITest;

// The canvas is 720 units high at any window: a top-right badge sits 20 units in from the corner,
// so its screen position scales with the window height and follows the right edge.
TEST_F(RectTransformTest, CornersFollowTheWindow) {
    struct Case {
        float w, h;
        Vector3 badgeLowerLeft;  // screen pixels
        float canvasWidth;
    };
    const Case cases[] = {
        {1280, 720, {1280 - 20 - 100, 720 - 20 - 50, 0}, 1280},
        {1920, 1080, {1920 - 1.5f * 120, 1080 - 1.5f * 70, 0}, 1280},
        {2400, 1080, {2400 - 1.5f * 120, 1080 - 1.5f * 70, 0}, 1600},
        {1024, 768, {1024 - (768.0f / 720.0f) * 120, 768 - (768.0f / 720.0f) * 70, 0}, 960},
    };
    RectTransform* badge = MakeRect("Badge", canvas, {1, 1}, {1, 1}, {100, 50}, {-20, -20}, {1, 1});
    for (const Case& c : cases) {
        Canvas::SetScreenSizeOverride({c.w, c.h});
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->rect().width, c.canvasWidth, 1e-2f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas->rect().height, 720.0f, 1e-3f);
        Vector3 corners[4];
        badge->GetWorldCorners(corners);
        ExpectNear(corners[0], c.badgeLowerLeft, std::to_string(int(c.w)) + "x" + std::to_string(int(c.h)),
                   1e-2f);
        EXPECT_NEAR(corners[2].x, c.w - 20.0f * c.h / 720.0f, 1e-2f);
    }
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionsAndStretchesChildren) {
    RectTransform* panel = MakeRect("Panel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
    RectTransform* fill = MakeRect("Fill", panel, {0, 0}, {1, 1}, {-20, -20});
    RectTransform* corner = MakeRect("Corner", panel, {1, 0}, {1, 0}, {40, 40}, {-30, 30});
    RectTransform* inner = MakeRect("Inner", fill, {0, 1}, {0, 1}, {10, 10}, {5, -5}, {0, 1});
    panel->SetSizeDelta({600, 300});
    EXPECT_NEAR(fill->rect().width, 580.0f, 1e-3f);
    EXPECT_NEAR(fill->rect().height, 280.0f, 1e-3f);
    EXPECT_NEAR(corner->anchoredPosition().x, -30.0f, 1e-4f);
    ExpectNear(corner->localPosition(), {300 - 30, -150 + 30, 0}, "corner follows the panel's corner");
    // Two levels down: the grandchild sits at the stretched fill's upper-left corner.
    Vector3 c[4];
    inner->GetWorldCorners(c);
    ExpectNear(c[1], {640 - 290 + 5, 360 + 140 - 5, 0}, "grandchild upper-left");
}

TEST_F(RectTransformTest, DirectMovesAndReparentingKeepTheAnchoredPositionTrue) {
    RectTransform* left = MakeRect("Left", canvas, {0, 0.5f}, {0, 0.5f}, {200, 200}, {150, 0});
    RectTransform* right = MakeRect("Right", canvas, {1, 0.5f}, {1, 0.5f}, {200, 200}, {-150, 0});
    RectTransform* item = MakeRect("Item", left, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 50}, {10, 20});
    // A tween or a script moving the local position moves the anchored position with it.
    item->SetLocalPosition({-40, 60, 7});
    EXPECT_NEAR(item->anchoredPosition().x, -40.0f, 1e-4f);
    EXPECT_NEAR(item->anchoredPosition3D().z, 7.0f, 1e-4f);
    const Vector3 world = item->position();
    // Keeping the world pose under another parent gives the anchored position there.
    item->SetParent(right, true);
    ExpectNear(item->position(), world, "world pose kept");
    EXPECT_NEAR(item->anchoredPosition().x, world.x - right->position().x, 1e-3f);
    // Keeping the local values keeps the anchored position.
    item->SetAnchoredPosition({1, 2});
    item->SetParent(left, false);
    EXPECT_NEAR(item->anchoredPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(item->anchoredPosition().y, 2.0f, 1e-4f);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointThroughScaleAndRotation) {
    RectTransform* dial = MakeRect("Dial", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    dial->SetLocalEulerAngles({0, 0, 90});
    dial->SetLocalScale({2, 2, 1});
    Vector2 local;
    // 90 degrees counter-clockwise and doubled: local (+x) points up the screen at twice the size.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(dial, {640, 360 + 80}, local));
    EXPECT_NEAR(local.x, 40.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(dial, {640, 360 + 190}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(dial, {640 + 110, 360}));
}
