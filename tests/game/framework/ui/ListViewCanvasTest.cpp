/*
 * Checks pooled list views on a real canvas: which entries are shown, where they sit, how a list
 * scrolls to an entry and which item a click hits. Entries are integers equal to their own index,
 * so a probe item that records what it was given can be compared directly with the index it claims
 * to show. The fixture builds an event system and a canvas, makes lists with a probe item as
 * template, and feeds scripted pointer input one frame at a time. Expected positions follow from
 * the pitch, which is item size plus spacing, with no spacing after the last item.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ListView.h"
#include "tests/support/LogCapture.h"

// Lists on a live canvas: rows, alignment, scrolling to an entry, clicks at any canvas scale, and
// the pointer flicking a long column through the event system.
// Writes what it was given, so the tests can read what each pooled object shows.
class ProbeItem : public ListViewItemBase {
    EVENT_LISTENER(ProbeItem, ListViewItemBase) {}
    int shown = -1;
    int fills = 0;

    // An empty entry is shown as -1. An entry of another type than int would make any_cast throw,
    // so these lists must be given ints.
    void OnSetData(const std::any& entry) override {
        shown = entry.has_value() ? std::any_cast<int>(entry) : -1;
        ++fills;
    }
};
REGISTER_COMPONENT(ProbeItem);

class ProbeSimpleList : public ListViewSimple {
public:
    // Indices in the order in which the list reported them; a click that hits no item adds
    // nothing.
    std::vector<int> clicks;
    void OnClick(int index) override { clicks.push_back(index); }
};
REGISTER_COMPONENT(ProbeSimpleList);

namespace {

// Gives 0 to count - 1, so each value is also its index.
std::vector<int> Numbers(int count) {
    std::vector<int> v(static_cast<size_t>(count));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

class ListViewOnCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { Start({1280, 720}); }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        EngineLoop::Reset();
        Canvas::SetScreenSizeOverride({0, 0});
    }

    // Also called in the middle of a test to begin again at another screen size. The engine is
    // reset first, so the earlier canvas and event system do not stay beside the new ones, and the
    // size is set before the canvas is created.
    void Start(Vector2 screen) {
        EngineLoop::Reset();
        Canvas::SetScreenSizeOverride(screen);
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* go = GameObject::Create("Canvas");
        canvas = go->AddComponent<RectTransform>();
        go->AddComponent<CanvasScaler>();
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
    }

    static RectTransform* Rect(const char* name, Transform* parent, Vector2 size) {
        RectTransform* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }

    // A list of `view` size in the middle of the screen with an item template of `item` size.
    template <class List>
    List* MakeList(ListViewBase::Layout layout, Vector2 view, Vector2 item, Vector2 spacing) {
        RectTransform* rt = Rect("List", canvas, view);
        // Invisible, but it gives the raycaster a graphic to hit, so the gaps between items also
        // react to the pointer.
        rt->gameObject()->AddComponent<Image>()->color = Color::clear;
        rt->gameObject()->AddComponent<ScrollRect>();
        List* list = rt->gameObject()->AddComponent<List>();
        list->layout = layout;
        list->spacing = spacing;
        // The template is a child of the list and carries the probe, so its pooled copies can
        // report what they show.
        RectTransform* cell = Rect("Cell", rt, item);
        cell->gameObject()->AddComponent<Image>();
        cell->gameObject()->AddComponent<ProbeItem>();
        list->itemTemplate = cell->gameObject();
        return list;
    }

    // In the order of the active cells; the tests take the front as the first shown entry and the
    // back as the last.
    static std::vector<int> ShownIndices(const ListViewBase& list) {
        std::vector<int> out;
        for (const auto& cell : list.activeItemCells) out.push_back(cell->index);
        return out;
    }

    // One frame with the pointer at `at`: hovering, held down, or just lifted.
    enum class Finger { Up, Down, Lifted };
    // Exactly one frame passes per call, so a drag is a run of calls with Finger::Down and its
    // speed depends on the distance between them.
    void Pointer(Vector2 at, Finger finger = Finger::Up) {
        if (finger == Finger::Down) script->Touch(at);
        else if (finger == Finger::Lifted) script->Release();
        else script->Hover(at);
        EngineLoop::Step(1.0f / 60.0f);
    }
    // The screen point at the centre of an item.
    static Vector2 Centre(const RectTransform* rt) {
        // Opposite corners are averaged, which gives the centre for any pivot or scale.
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    std::shared_ptr<ScriptedInputSource> script;
    RectTransform* canvas = nullptr;
    LogCapture log;
};

TEST_F(ListViewOnCanvasTest, RowGeometry) {
    using L = ListViewBase::Layout;
    // With a pitch of 100 + 20 = 120, seven items take 7 * 120 - 20 = 820. Content moved left by
    // 250 has passed two whole pitches, so the first entry shown is 2. An empty list has width 0
    // and not -20, and its window is still 6, as that depends on the view and not on the data.
    const struct {
        const char* what;
        L layout;
        Vector2 view, item, spacing;
        int count;
        Vector2 contentAt;
        int maxShow, start;
        Vector2 contentSize;
    } cases[] = {
        {"row", L::Horizontal, {500, 120}, {100, 120}, {20, 0}, 7, {-250, 0}, 6, 2, {820, 120}},
        {"empty row", L::Horizontal, {500, 120}, {100, 120}, {20, 0}, 0, {0, 0}, 6, 0, {0, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* list = MakeList<ProbeSimpleList>(c.layout, c.view, c.item, c.spacing);
        list->SetData(Numbers(c.count));
        EXPECT_EQ(list->GetMaxShowItemNum(), c.maxShow);
        EXPECT_EQ(list->GetContentSize(), c.contentSize);
        // Moved directly, without the pointer, so the start index is tested apart from any
        // scrolling motion.
        list->content->SetAnchoredPosition(c.contentAt);
        EXPECT_EQ(list->GetStartIndex(), c.start);
        Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(ListViewOnCanvasTest, ItemsAreCentredOnTheContentAndAlignedAcross) {
    using A = ListViewBase::Alignment;
    // Positions are measured from the centre of the content. In a column the first item sits at
    // 540 / 2 - 100 / 2 = 220 and the third two pitches of 110 lower, at 0. Across, a 200-wide
    // item in a 300-wide list can move (300 - 200) / 2 = 50 to either side. The row mirrors this,
    // running from -220 to the right.
    const struct {
        ListViewBase::Layout layout;
        A alignment;
        Vector2 first, third;
    } cases[] = {
        // A 300 x 500 column of 200 x 100 items: the content is 300 x 540 (5 items, spacing 10).
        {ListViewBase::Layout::Vertical, A::Left, {-50, 220}, {-50, 0}},
        {ListViewBase::Layout::Vertical, A::Right, {50, 220}, {50, 0}},
        // A 500 x 300 row of 100 x 200 items: the content is 540 x 300; Top lies above the centre line.
        {ListViewBase::Layout::Horizontal, A::Top, {-220, 50}, {0, 50}},
        {ListViewBase::Layout::Horizontal, A::Bottom, {-220, -50}, {0, -50}},
    };
    for (const auto& c : cases) {
        const bool column = c.layout == ListViewBase::Layout::Vertical;
        auto* list = MakeList<ProbeSimpleList>(c.layout, column ? Vector2{300, 500} : Vector2{500, 300},
                                               column ? Vector2{200, 100} : Vector2{100, 200},
                                               column ? Vector2{0, 10} : Vector2{10, 0});
        list->alignment = c.alignment;
        list->SetData(Numbers(5));
        EXPECT_EQ(list->GetItemAnchorPos(0), c.first) << static_cast<int>(c.alignment);
        EXPECT_EQ(list->GetItemAnchorPos(2), c.third) << static_cast<int>(c.alignment);
        // The computed position must also be the one given to the pooled object.
        EXPECT_EQ(list->activeItemCells[2]->rectTransform()->anchoredPosition(), c.third);
        Object::DestroyImmediate(list->gameObject());
    }
}

TEST_F(ListViewOnCanvasTest, FlicksKeepTheVisibleWindowFilledFromAFixedPool) {
    const Vector2 view{600, 584}, item{600, 64};
    const float step = 64 + 8;
    auto* list = MakeList<ProbeSimpleList>(ListViewBase::Layout::Vertical, view, item, {0, 8});
    list->SetData(Numbers(200));
    const int window = list->GetMaxShowItemNum();
    // Ten items at a pitch of 72 cover more than the 584-high view, so rows cut off at both edges
    // still have an object. The check is fatal because the counts below build on it.
    ASSERT_EQ(window, 10);
    // Refills happen only when the first shown entry changes, and re-fill the pooled objects.
    int moves = 0, lastStart = 0, lastFills = window;  // SetData filled the first window
    // Run after each frame of movement. It compares the total number of fills with the last
    // frame's, then works out from the scroll position which entries must be visible and looks for
    // them among the shown ones.
    auto check = [&](int frame) {
        SCOPED_TRACE(frame);
        int fills = 0;
        for (const auto& object : list->lstItems) fills += object->GetComponent<ProbeItem>()->fills;
        const int first = ShownIndices(*list).front();
        if (first != lastStart) ++moves;
        else EXPECT_EQ(fills, lastFills) << "refilled without moving";
        lastStart = first;
        lastFills = fills;
        const float y = list->content->anchoredPosition().y;
        const std::vector<int> shown = ShownIndices(*list);
        std::set<int> showing(shown.begin(), shown.end());
        for (int i = 0; i < 200; ++i) {
            const float top = step * static_cast<float>(i), bottom = top + item.y;
            // Entries that merely touch an edge do not count. At y 72 the view spans 72 to 656:
            // entry 0 ends at 64 and is out, while entry 9 starts at 648 and must be shown.
            if (bottom > y && top < y + view.y) {
                EXPECT_TRUE(showing.count(i)) << "entry " << i << " at y " << y;
            }
        }
        for (const auto& cell : list->activeItemCells) {
            auto* probe = static_cast<ProbeItem*>(cell.get());
            // Holds because each entry's value is its index; a cell moved to a new index without a
            // refill would fail here.
            EXPECT_EQ(probe->shown, probe->index);
            EXPECT_TRUE(probe->gameObject()->activeSelf());
            EXPECT_EQ(probe->rectTransform()->anchoredPosition(), list->GetItemAnchorPos(probe->index));
        }
        // Scrolling may reuse objects but never add any beyond the window.
        EXPECT_LE(list->lstItems.size(), static_cast<size_t>(window));
    };
    // Flick the list upwards hard several times; it coasts through the data and springs back.
    int frame = 0;
    // Each flick drags 6 * 90 = 540 units in six frames, lets go at 660 and then leaves 90 frames,
    // or 1.5 s, to coast.
    for (int flick = 0; flick < 4; ++flick) {
        const Vector2 from{640, 120};
        Pointer(from);
        // Pressed at the starting point for one frame, so the movement that follows is a drag from
        // there.
        Pointer(from, Finger::Down);
        for (int i = 1; i <= 6; ++i) {
            Pointer({640, 120.0f + 90.0f * i}, Finger::Down);
            check(frame++);
        }
        Pointer({640, 660}, Finger::Lifted);
        for (int i = 0; i < 90; ++i) {
            Pointer({640, 660});
            check(frame++);
        }
    }
    // 30 * 72 = 2160, which is as far as the four drags of 540 reach on their own, so going beyond
    // it takes coasting.
    EXPECT_GT(list->content->anchoredPosition().y, 30 * step) << "the flicks scrolled far";
    EXPECT_EQ(list->lstItems.size(), static_cast<size_t>(window));
    EXPECT_GT(moves, 30);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(ListViewOnCanvasTest, ClickOnTheListFindsTheItemAtAnyCanvasScale) {
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{2560, 1440}}) {
        SCOPED_TRACE(screen.x);
        // Replaces the scene made by SetUp, so each screen size begins with a canvas of its own.
        Start(screen);
        // A wide gap between the items lets a click land on the list itself.
        auto* list = MakeList<ProbeSimpleList>(ListViewBase::Layout::Horizontal, {500, 120}, {100, 120}, {60, 0});
        list->SetData(Numbers(6));
        // The corners used below are right only once layout has run.
        Canvas::ForceUpdateCanvases();
        PointerEventData click;
        click.position = Centre(list->activeItemCells[2]->rectTransform());
        // Handed straight to the list, so the list itself has to work out from the position which
        // item was hit.
        list->OnPointerClick(click);
        Vector3 corners[4];
        list->activeItemCells[2]->rectTransform()->GetWorldCorners(corners);
        // Thirty canvas units beyond the item's right edge is the middle of the 60-wide gap.
        // Pointer positions are in screen pixels, so this is 30 pixels at a width of 1280 and 60
        // at 2560.
        click.position = {corners[2].x + 30.0f * screen.x / 1280.0f, click.position.y};  // in the gap
        list->OnPointerClick(click);
        // A single entry: the click on the item was reported and the one in the gap was not.
        EXPECT_EQ(list->clicks, std::vector<int>{2});
    }
}

TEST_F(ListViewOnCanvasTest, StartIndexScrollsToTheChosenEntry) {
    // A 500-wide row of 100-wide items, spacing 10: window 6.
    auto* list = MakeList<ProbeSimpleList>(ListViewBase::Layout::Horizontal, {500, 120}, {100, 120}, {10, 0});
    list->SetDataAndStartIndex(Numbers(20), 5);
    EXPECT_EQ(list->selectIndex(), 5);
    // Entry 5 starts at 5 * 110 = 550, and a 100-wide item is centred in 500 with 200 on its left,
    // giving -350. That has passed three whole pitches, hence a first entry of 3.
    EXPECT_EQ(list->content->anchoredPosition(), Vector2(-550 + 200, 0));  // centred
    EXPECT_EQ(ShownIndices(*list).front(), 3);
    // Near the end the row shows its end.
    list->SetDataAndStartIndex(Numbers(20), 18);
    // Centring entry 18 would need -1980 + 200 = -1780, but the content ends at 2190 and can move
    // no further than 2190 - 500 = 1690.
    EXPECT_EQ(list->content->anchoredPosition(), Vector2(-(20 * 110 - 10 - 500), 0));
    EXPECT_EQ(ShownIndices(*list).back(), 19);
    // Outside the data: nothing but the scrolling stops.
    list->scrollRect->SetVelocity({300, 0});
    const Vector2 before = list->content->anchoredPosition();
    // With 20 entries, 20 is the first index past the end; selection and position must stay as
    // they were.
    list->InitStartIndex(20);
    EXPECT_EQ(list->selectIndex(), 18);
    EXPECT_EQ(list->content->anchoredPosition(), before);
    EXPECT_EQ(list->scrollRect->velocity(), Vector2::zero);
    list->InitStartIndex(0);
    EXPECT_EQ(list->selectIndex(), 0);
    // Centring entry 0 would push the content to +200 and open a gap before it, so it stays at the
    // start.
    EXPECT_EQ(list->content->anchoredPosition(), Vector2::zero);
}

}  // namespace
