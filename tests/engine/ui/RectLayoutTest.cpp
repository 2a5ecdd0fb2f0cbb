/*
 * Checks the anchor arithmetic of RectLayout and the scaling of CanvasMetrics on plain values,
 * without a scene or a canvas. RectLayout takes the parent's rectangle as an argument of each
 * query, while its offset and pivot setters work without it. A rectangle's place in the parent is
 * therefore LocalPosition plus the corner from LocalRect, which is relative to the pivot.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"

namespace {

void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

}  // namespace

// A 400 x 200 parent whose pivot is its centre: its local rectangle is (-200, -100, 400, 200).
TEST(RectLayout, AnchorAndPivotCombinations) {
    const Rect parent{-200.0f, -100.0f, 400.0f, 200.0f};
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Size is sizeDelta plus the anchor span times the parent size. The position is the point
        // at the pivot's fraction of the anchor span, plus anchoredPosition, and rectMin is minus
        // pivot times size. For "left half, pivot right" the span is 200 wide and its right end is
        // at x = 0, so the position is 5 and rectMin.x is -200.
        Vector2 localPosition, size, rectMin;  // rectMin: lower-left corner in the child's space
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {0, 0},
         {100, 50},
         {-50, -25}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -20},
         {-190, 80},
         {100, 50},
         {0, -50}},
        {"bottom-right, pivot centre",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {40, 40},
         {-30, 30},
         {170, -70},
         {40, 40},
         {-20, -20}},
        {"stretch all, inset 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -20},
         {0, 0},
         {0, 0},
         {380, 180},
         {-190, -90}},
        {"stretch all, pivot lower-left",
         {0, 0},
         {1, 1},
         {0, 0},
         {0, 0},
         {0, 0},
         {-200, -100},
         {400, 200},
         {0, 0}},
        {"top strip 60 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {0, 100}, {400, 60}, {-200, -60}},
        {"left half, pivot right",
         {0, 0},
         {0.5f, 1},
         {1, 0.5f},
         {0, 0},
         {5, 0},
         {5, 0},
         {200, 200},
         {-200, -100}},
    };
    for (const Case& c : cases) {
        RectLayout r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.sizeDelta = c.sizeDelta;
        r.anchoredPosition = c.anchoredPosition;
        ExpectVec(r.LocalPosition(parent), c.localPosition, std::string(c.name) + " position");
        ExpectVec(r.Size(parent), c.size, std::string(c.name) + " size");
        ExpectVec(r.LocalRect(parent).min(), c.rectMin, std::string(c.name) + " rect");
    }
}

TEST(RectLayout, OffsetsMoveCornersAndPivotChangeKeepsTheRect) {
    // With the parent's lower-left corner at the origin, offsetMin of a fully stretched rectangle
    // equals its corner in the parent.
    const Rect parent{0.0f, 0.0f, 400.0f, 200.0f};
    RectLayout r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // An off-centre pivot, different on each axis, exposes an offset setter that ignores the pivot
    // or mixes up the axes.
    r.pivot = {0.25f, 0.75f};
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    // Read after both setters, so this also shows that moving the upper corner left the lower one
    // alone.
    ExpectVec(r.offsetMin(), {10, 20}, "offsetMin");
    ExpectVec(r.offsetMax(), {-30, -40}, "offsetMax");
    ExpectVec(r.Size(parent), {360, 140}, "size");
    // The pivot is at (100, 125) in the parent and the corner at (-90, -105) from it, which gives
    // (10, 20).
    const Vector2 lowerLeft = r.LocalPosition(parent) + r.LocalRect(parent).min();
    ExpectVec(lowerLeft, {10, 20}, "lower-left in the parent");
    // The corner is now (-360, 0) from the pivot, so the position has to become (370, 20) for the
    // rectangle to stay put.
    r.SetPivotKeepingRect({1, 0});
    ExpectVec(r.LocalPosition(parent) + r.LocalRect(parent).min(), lowerLeft, "same rect after pivot change");
}

// The scale is h / 720 and the width is w / scale: 1024 x 768 gives 1.0667 and 960. A zero height
// would give scale 0 and a division by it, so that input has its own result.
TEST(CanvasMetrics, HeightIs720UnitsAtEveryWindowSize) {
    struct Case {
        int w, h;
        float scale, width;
    };
    const Case cases[] = {
        {1280, 720, 1.0f, 1280.0f},      {1920, 1080, 1.5f, 1280.0f},
        {2400, 1080, 1.5f, 1600.0f},     {1024, 768, 1.0666667f, 960.0f},
        {720, 1280, 1.7777778f, 405.0f}, {0, 0, 1.0f, 1280.0f},  // no window yet: the design size
    };
    for (const Case& c : cases) {
        const CanvasMetrics m = CanvasMetrics::ForScreen(c.w, c.h);
        EXPECT_NEAR(m.scaleFactor, c.scale, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(m.size.x, c.width, 1e-3f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(m.size.y, 720.0f);
    }
}
