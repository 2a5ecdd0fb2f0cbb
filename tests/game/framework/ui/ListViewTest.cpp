/*
 * Checks a scrolling list that shows a long data set through a small set of recycled cells,
 * together with its grid and fixed-cell variants. Each test builds a list under a 1280 x 720 root,
 * hands it integers with SetData and compares the window, content size, cell contents or selection
 * with numbers worked out by hand. Numbers() puts the value i in row i, so a cell that shows the
 * wrong row is noticed at once. Selection messages from the cells go into the trace of the screen
 * fixture, where Take() picks them up.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/ListView.h"
#include "tests/game/framework/ui/ScreenFixture.h"

namespace {

std::vector<std::string>& Log() { return ScreenTrace(); }

// Cell that remembers the last entry it was given. The entry must hold an int, since any_cast
// throws on another type; an empty entry sets shown back to -1, a value that no row of Numbers()
// has.
class NumberItem : public ListViewItemBase {
    EVENT_LISTENER(NumberItem, ListViewItemBase) {}
    int shown = -1;
    void OnSetData(const std::any& v) override { shown = v.has_value() ? std::any_cast<int>(v) : -1; }
    // index is the row the cell stands for at this moment, so a recycled cell logs its current row
    // and not the one it was created for.
    void OnListCellSelect(int s) override {
        if (logSelect) Log().push_back("cell " + std::to_string(index) + " sees " + std::to_string(s));
    }
    // Shared by all cells and kept from one test to the next, which is why SetUp turns it off
    // again.
    static inline bool logSelect = false;
};

// Keeps the last progress reported. -1 means that no report has come yet, as 0 could be a real
// value.
class ProgressList : public ListViewSimple {
public:
    float progress = -1.0f;
    void OnProgress(float p) override { progress = p; }
};

RectTransform* Node(const char* name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// Builds the view, its ScrollRect, the list and the cell template, and leaves the list without
// data until the test calls SetData. The template sits directly under the view and carries the
// NumberItem to which the tests later cast the cells.
template <class List>
List* MakeList(Transform* parent, Vector2 viewSize, Vector2 itemSize, Vector2 spacing) {
    RectTransform* view = Node("List", parent, viewSize);
    view->gameObject()->AddComponent<ScrollRect>();
    List* list = view->gameObject()->AddComponent<List>();
    list->spacing = spacing;
    RectTransform* templ = Node("Item", view, itemSize);
    templ->gameObject()->AddComponent<NumberItem>();
    list->itemTemplate = templ->gameObject();
    return list;
}

std::vector<int> Numbers(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i;
    return v;
}

class ListViewTest : public ScreenTest {
protected:
    // The base goes first because it resets the engine loop; root is then created in the fresh
    // state.
    void SetUp() override {
        ScreenTest::SetUp();
        NumberItem::logSelect = false;
        root = Node("Root", nullptr, {1280, 720});
    }
    RectTransform* root = nullptr;
};

}  // namespace

TEST_F(ListViewTest, SimpleListWindowStartAndProgress) {
    auto* list = MakeList<ProgressList>(root, {400, 500}, {400, 100}, {0, 10});
    list->SetData(Numbers(10));
    // Rows repeat every 100 + 10 = 110 units. 500 / 110 is about 4.5 and rounds up to 5; one more
    // row is needed when the view cuts through a row at both ends.
    EXPECT_EQ(list->GetMaxShowItemNum(), 6);  // ceil(500 / 110) + 1
    EXPECT_FLOAT_EQ(list->GetContentSize().y, 10 * 100 + 9 * 10);
    struct Case {
        float contentY;
        int start;
    };
    // 230 / 110 is 2.09, so rows 0 and 1 are out of view. A content pulled below its top gives 0,
    // and so does 5000, which lies far beyond the 1090 units of content.
    for (const Case& c : {Case{230, 2}, Case{-50, 0}, Case{5000, 0}}) {
        list->content->SetAnchoredPosition({0, c.contentY});
        EXPECT_EQ(list->GetStartIndex(), c.start) << c.contentY;
    }
    // The loop left the content at 5000, so it is put back before the refresh. Start 2 with six
    // cells covers rows 2 to 7.
    list->content->SetAnchoredPosition({0, 230});
    list->RefreshListView();
    EXPECT_FLOAT_EQ(list->progress, 0.5f);  // (2 + 1) / (10 - 6 + 2)
    EXPECT_EQ(list->activeItemCells.size(), 6u);
    EXPECT_EQ(static_cast<NumberItem*>(list->activeItemCells[0].get())->shown, 2);
}

TEST_F(ListViewTest, RecyclingKeepsTheWindowRightWhileScrollingFast) {
    auto* list = MakeList<ListViewSimple>(root, {400, 500}, {400, 100}, {0, 10});
    list->alignment = ListViewBase::Alignment::Left;  // Mid would shrink the view to the content
    list->SetData(Numbers(200));
    ScrollRect* scroll = list->scrollRect.get();
    // 200 rows take 200 * 100 + 199 * 10 = 21990 units, so the largest offset is 21490.
    const float maxY = list->GetContentSize().y - 500.0f;
    // A fixed seed repeats the same jumps in each run, so a failing frame number can be
    // reproduced.
    Random::InitState(7);
    size_t poolMax = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Jumps of up to twenty rows a frame, both ways, and now and then to either end.
        float y = list->content->anchoredPosition().y + Random::Range(-2200.0f, 2200.0f);
        // Frames 0, 100 and 200 go to the top and 50, 150 and 250 to the bottom, so both ends are
        // visited whatever the random jumps do.
        if (frame % 50 == 0) y = frame % 100 ? maxY : 0.0f;
        list->content->SetAnchoredPosition({0, std::clamp(y, 0.0f, maxY)});
        scroll->Step(1.0f / 60.0f);
        // Computed from the position read back after the step, not from y, so any movement made by
        // the step itself is included.
        const int start = static_cast<int>(list->content->anchoredPosition().y / 110.0f);
        ASSERT_EQ(list->lastStartInex, start) << "frame " << frame;
        const size_t n = list->activeItemCells.size();
        // The window gets shorter at the end: at offset 21490 the start is 195, and rows 195 to
        // 199 fill five cells instead of six.
        ASSERT_EQ(n, static_cast<size_t>(std::min(6, 200 - start)));
        for (size_t k = 0; k < n; ++k) {
            auto* item = static_cast<NumberItem*>(list->activeItemCells[k].get());
            ASSERT_EQ(item->index, start + static_cast<int>(k));
            ASSERT_EQ(item->shown, start + static_cast<int>(k));
            // Each item sits where its data row is in the content.
            const Vector2 p = item->rectTransform()->anchoredPosition();
            // Positions count from the centre of the content, upwards. Row 0 has its centre 50
            // below the top edge, at 10995 - 50 = 10945, and row 3 lies 330 lower, at 10615.
            ASSERT_NEAR(p.y, list->GetContentSize().y / 2 - 50 - 110.0f * (start + k), 1e-2f);
        }
        // Sampled in every frame, because a pool that grew for a moment and shrank again would
        // pass a single check at the end.
        poolMax = std::max(poolMax, list->lstItems.size());
    }
    EXPECT_EQ(poolMax, 6u) << "the pool only holds the window";
}

TEST_F(ListViewTest, SelectionRules) {
    auto* list = MakeList<ListViewSimple>(root, {400, 500}, {400, 100}, {0, 10});
    std::vector<std::string> events;
    list->cellSelectHandler.AddListener([&](int i, std::any d) {
        events.push_back("select " + std::to_string(i) + " data " + std::to_string(std::any_cast<int>(d)));
    });
    list->SetData(Numbers(10));
    list->SetSelectIndex(7);
    // Drops whatever the selection of row 7 reported, so that the check below sees only events
    // caused by the new data.
    events.clear();
    list->SetData(Numbers(5));  // fewer entries than the selection: back to 0, quietly
    EXPECT_EQ(list->selectIndex(), 0);
    EXPECT_TRUE(events.empty());
    // Out of range: selection and content stay, only the scrolling stops.
    list->content->SetAnchoredPosition({0, 30});
    list->scrollRect->SetVelocity({0, 500});
    list->InitStartIndex(9);
    EXPECT_EQ(list->selectIndex(), 0);
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 30.0f);
    EXPECT_EQ(list->scrollRect->velocity(), Vector2::zero);
    // A click on an item: every shown item hears the selection first, then the event.
    NumberItem::logSelect = true;
    Take();
    PointerEventData click;
    // The window starts at row 0, so cell 3 is row 3 and its value is 3 too. All five rows fit
    // into the window of six, hence five messages.
    list->activeItemCells[3]->OnPointerClick(click);
    std::vector<std::string> expected;
    for (int i = 0; i < 5; ++i) expected.push_back("cell " + std::to_string(i) + " sees 3");
    EXPECT_EQ(Take(), expected);
    EXPECT_EQ(events, std::vector<std::string>{"select 3 data 3"});
}

// New data keeps the selection while its row still exists; with as many rows as the selected
// index or fewer it goes back to the first row.
TEST_F(ListViewTest, NewDataKeepsTheSelectionOnlyWhileItsRowExists) {
    struct Case {
        int rows;
        int selected;
    } cases[] = {{8, 7}, {7, 0}, {5, 0}};
    // Row 7 is the last of eight rows and survives; seven rows end at index 6, so the selection
    // falls back. Each case gets its own list, so no selection carries over.
    for (const Case& c : cases) {
        auto* list = MakeList<ListViewSimple>(root, {400, 500}, {400, 100}, {0, 10});
        list->SetData(Numbers(10));
        list->SetSelectIndex(7);
        list->SetData(Numbers(c.rows));
        EXPECT_EQ(list->selectIndex(), c.selected) << c.rows << " rows";
    }
}

TEST_F(ListViewTest, GridCountsAndTooSmallViews) {
    auto* grid = MakeList<ListViewGrid>(root, {500, 400}, {100, 100}, {20, 20});
    grid->padding = {10, 10};
    grid->SetData(Numbers(30));
    EXPECT_EQ(grid->numPerRow, 4);     // trunc(480 / 120)
    EXPECT_EQ(grid->numPerColumn, 3);  // trunc(380 / 120)
    EXPECT_EQ(grid->GetMaxShowItemNum(), 4 * (4 + 2));
    // 30 cells at four per row need eight rows, the last one half full: 20 + 140 + 800 = 960.
    EXPECT_FLOAT_EQ(grid->GetContentSize().y, 2 * 10 + 20 * 7 + 100 * 8);
    const Vector2 fifth = grid->GetItemAnchorPos(5);  // row 1, column 1
    // 5 / 4 gives row 1 and 5 % 4 gives column 1. x counts from the centre of the view: the first
    // column is at 10 - 200 = -190, and one step of 120 further is -70.
    EXPECT_FLOAT_EQ(fifth.x, 10 - (500 - 100) / 2.0f + 120);
    LogCapture log;
    // A view of 50 holds no whole cell of 100, so the list must log that and show nothing.
    auto* tiny = MakeList<ListViewGrid>(root, {50, 50}, {100, 100}, {0, 0});
    tiny->SetData(Numbers(3));
    EXPECT_TRUE(log.AnyContains("ScrollRect size is too small to contain even one item"));
    EXPECT_TRUE(tiny->activeItemCells.empty());
}

TEST_F(ListViewTest, ConstantListHandsEachCellItsEntry) {
    RectTransform* listRt = Node("Tabs", root, {300, 100});
    // This list gets neither a ScrollRect nor a template: its cells are the children that exist
    // when SetData runs, so the tabs have to be added before it.
    ListViewConstant* list = listRt->gameObject()->AddComponent<ListViewConstant>();
    for (int i = 0; i < 3; ++i) Node("Tab", listRt, {100, 100})->gameObject()->AddComponent<NumberItem>();
    // The values differ from the indices, so a cell that got its index instead of its entry would
    // fail below.
    list->SetData(std::vector<int>{10, 11, 12});
    ASSERT_EQ(list->activeItemCells.size(), 3u);
    EXPECT_EQ(static_cast<NumberItem*>(list->activeItemCells[2].get())->shown, 12);
    PointerEventData click;
    list->activeItemCells[1]->OnPointerClick(click);
    EXPECT_EQ(list->selectIndex(), 1);
    EXPECT_EQ(list->GetSelectNodeComponent<NumberItem>(), list->activeItemCells[1].get());
}
