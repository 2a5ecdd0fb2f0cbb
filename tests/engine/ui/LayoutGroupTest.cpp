/*
 * Builds boxes under the fixture's canvas, lets the layout components place them and compares the
 * result with positions worked out by hand. The group's fields are set first, then
 * Canvas::ForceUpdateCanvases runs the layout, and only then are positions read. TopLeft converts
 * those positions into distances from the parent's upper-left corner, so the expected values are
 * sums of padding, cell or child sizes and spacing.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

// Upper-left corner of a child relative to its parent's upper-left corner, y down.
Vector2 TopLeft(RectTransform* child) {
    // The cast is unchecked, so the child's parent has to be a RectTransform.
    auto* parent = static_cast<RectTransform*>(child->parent());
    const Rect pr = parent->rect();
    const Vector3 lp = child->localPosition();
    const Rect r = child->rect();
    // Both rects are relative to their own pivots, so the pivots cancel out. With a parent xMin of
    // -150, a child xMin of -50 and lp.x = -90, x is -90 - 50 + 150 = 10.
    return {lp.x + r.xMin() - pr.xMin(), pr.yMax() - (lp.y + r.yMax())};
}

}  // namespace

using LayoutGroupTest = UITest;

// Centred: three heights and two gaps make 160 of the 380 inside, so the first child starts at 10
// + (380 - 160) / 2 = 120. Expanded: the 370 left after the gaps is split in three, 123.33 each.
// Lower right: x starts at 10 + 280 - 310 = -20.
TEST_F(LayoutGroupTest, VerticalAndHorizontalGroups) {
    struct Case {
        const char* name;
        bool vertical, control, expand;
        TextAnchor align;
        Vector2 first, second;  // top-left of the first two children
        Vector2 firstSize;
    };
    // Group 300 x 400, padding 10 all round, spacing 5, children 100 x 50 (their preferred size).
    const Case cases[] = {
        {"vertical, sizes kept", true, false, false, TextAnchor::UpperLeft, {10, 10}, {10, 65}, {100, 50}},
        {"vertical, centred",
         true,
         false,
         false,
         TextAnchor::MiddleCenter,
         {100, 120},
         {100, 175},
         {100, 50}},
        {"vertical, controlled and expanded",
         true,
         true,
         true,
         TextAnchor::UpperLeft,
         {10, 10},
         {10, 10 + (380 - 10) / 3.0f + 5},
         {280, (380 - 10) / 3.0f}},
        // 310 wide in 280: the row overflows on the left, still aligned right.
        {"horizontal, lower right",
         false,
         false,
         false,
         TextAnchor::LowerRight,
         {-20, 340},
         {85, 340},
         {100, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* g = Box(c.name, canvas, {300, 400});
        std::vector<RectTransform*> kids;
        for (int i = 0; i < 3; ++i) {
            RectTransform* k = Box("k" + std::to_string(i), g, {100, 50});
            LayoutElement* le = k->gameObject()->AddComponent<LayoutElement>();
            le->preferredWidth = 100;
            le->preferredHeight = 50;
            kids.push_back(k);
        }
        // The two branches have unrelated pointer types, so one is cast to the shared base and the
        // other converts to it.
        HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                             g->gameObject()->AddComponent<VerticalLayoutGroup>())
                       : g->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->padding = {10, 10, 10, 10};
        group->spacing = 5;
        group->childAlignment = c.align;
        group->childControlWidth = group->childControlHeight = c.control;
        group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
        Canvas::ForceUpdateCanvases();
        // The third child is not measured itself, but its size counts towards the total that
        // centring and right alignment work from.
        const Vector2 a = TopLeft(kids[0]), b = TopLeft(kids[1]);
        EXPECT_NEAR(a.x, c.first.x, 1e-3f) << c.name;
        EXPECT_NEAR(a.y, c.first.y, 1e-3f) << c.name;
        EXPECT_NEAR(b.x, c.second.x, 1e-3f) << c.name;
        EXPECT_NEAR(b.y, c.second.y, 1e-3f) << c.name;
        EXPECT_NEAR(kids[0]->rect().width, c.firstSize.x, 1e-3f) << c.name;
        EXPECT_NEAR(kids[0]->rect().height, c.firstSize.y, 1e-3f) << c.name;
        // All cases share one canvas, so a finished group is switched off before the next update.
        g->gameObject()->SetActive(false);
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsSkipsInactiveChildrenAndHonoursTheCorner) {
    RectTransform* g = Box("Grid", canvas, {500, 400});
    GridLayoutGroup* grid = g->gameObject()->AddComponent<GridLayoutGroup>();
    grid->padding = {10, 10, 10, 10};
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    std::vector<RectTransform*> kids;
    // Created at 1 x 1, so the width of 100 checked below can only come from cellSize.
    for (int i = 0; i < 7; ++i) kids.push_back(Box("c" + std::to_string(i), g, {1, 1}));
    kids[1]->gameObject()->SetActive(false);
    Canvas::ForceUpdateCanvases();
    // (500 - 20 + 20) / 120 = 4 columns; the inactive child takes no cell.
    EXPECT_NEAR(TopLeft(kids[0]).x, 10.0f, 1e-3f);
    // Children 0, 2, 3 and 4 fill the first row, so child 2 is in column two at 10 + 120. Child 5
    // opens the second row at y = 10 + 80 + 10 = 100.
    EXPECT_NEAR(TopLeft(kids[2]).x, 130.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(kids[5]).x, 10.0f, 1e-3f);
    EXPECT_NEAR(TopLeft(kids[5]).y, 100.0f, 1e-3f);
    EXPECT_NEAR(kids[6]->rect().width, 100.0f, 1e-3f);
    // The first child moves to the fourth column. The columns use 460 of the 480 inside and the
    // block stays at the left padding, hence 370 and not 390.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(TopLeft(kids[0]).x, 10.0f + 3 * 120.0f, 1e-3f);
}
