/*
 * Shows long data through a small pool of item objects that are rebound as the list scrolls, in a
 * row or column or in a grid; a third list fills cells that already exist as children. SetData
 * runs Init once, then RefreshListView, which asks the concrete list for the content size, the
 * first index, the window length and each position. Init must come first because those sums use
 * the sizes it measures. A click on an item goes through SetSelectIndex, which tells the active
 * cells and then the list's listeners.
 */
#include "framework/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(ListViewSimple);
REGISTER_COMPONENT(ListViewGrid);
REGISTER_COMPONENT(ListViewConstant);

// ---- IListView ----

void IListView::SetSelectIndex(int index) {
    // The index is not checked against the data; GetSelectData answers null for one outside it.
    _selectIndex = index;
    CellSelectHandle();
}

void IListView::SetData(ListData data, ListData shared) {
    // Init runs for the first data alone: a second run would add another scroll listener and
    // report each scroll twice.
    if (!initialized) {
        Init();
        initialized = true;
    }
    lstData = std::move(data);
    sharedData = std::move(shared);
    // With item 5 selected and three new items, the selection falls back to 0. A negative index is
    // kept and means that no item is selected.
    if (_selectIndex >= static_cast<int>(lstData.size())) _selectIndex = 0;
    RefreshListView();
    OnDataChange();
}

// The pointer leads into lstData, so it holds only until the data is replaced.
const std::any* IListView::GetSelectData() const {
    return _selectIndex >= 0 && _selectIndex < static_cast<int>(lstData.size()) ? &lstData[_selectIndex]
                                                                                : nullptr;
}

// ---- ListViewBase ----

RectTransform* ListViewBase::selfRect() const { return dynamic_cast<RectTransform*>(transform()); }

Vector2 ListViewBase::contentRectSize() const {
    const RectTransform* c = content.get();
    return c ? c->rect().size() : Vector2::zero;
}

void ListViewBase::Init() {
    scrollRect = GetComponent<ScrollRect>();
    ScrollRect* s = scrollRect.get();
    if (!s) {
        Debug::LogError("ListView " + gameObject()->name() + ": needs a ScrollRect on the same object");
        return;
    }
    // The listener keeps a Ref instead of a bare this: it reads as null once the list is
    // destroyed, and a late scroll event then does nothing.
    Ref<ListViewBase> self = this;
    s->onValueChanged.AddListener([self](Vector2 p) {
        if (ListViewBase* l = self.get()) l->OnValueChanged(p);
    });
    s->vertical = layout == Layout::Vertical;
    s->horizontal = layout == Layout::Horizontal;
    if (!s->content) {
        GameObject* go = GameObject::Create("content", transform());
        s->content = go->AddComponent<RectTransform>();
    }
    content = s->content;
    RectTransform* c = content.get();
    c->SetParent(transform(), false);
    // Pivot and anchors sit at the top left, so position zero shows the start of the data.
    // Scrolling down raises y and scrolling right lowers x; GetStartIndex depends on these signs.
    c->SetPivot({0.0f, 1.0f});
    c->SetAnchorMin({0.0f, 1.0f});
    c->SetAnchorMax({0.0f, 1.0f});
    c->SetAnchoredPosition(Vector2::zero);
    c->SetLocalScale(Vector3::one);
    if (RectTransform* r = selfRect()) scrollRectSize = r->rect().size();
    if (needMask) {
        // Existing components stay as they are. The added image is black with an alpha of 5/255,
        // about 0.02, so it is almost invisible.
        if (!GetComponent<Image>())
            gameObject()->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 5.0f / 255.0f};
        if (!GetComponent<Mask>()) gameObject()->AddComponent<Mask>();
    }
}

// A start outside the data becomes 0, not the nearest valid index: with 10 items both -1 and 10
// give 0. Empty data gives 0 as well.
int ListViewBase::ClampStart(int start) const { return start < 0 || start >= GetDataCount() ? 0 : start; }

int ListViewBase::GetCurrentShowItemNum() {
    // Near the end the window is cut to what is left: 10 items, a window of 6 and a start of 7
    // show 3.
    return std::max(0, std::min(GetMaxShowItemNum(), GetDataCount() - GetStartIndex()));
}

void ListViewBase::RefreshListView() {
    RectTransform* c = content.get();
    if (!c) return;
    // The size must be set before the loop, because GetItemAnchorPos measures from the centre of
    // the content rect.
    c->SetSizeDelta(GetContentSize());
    const int start = GetStartIndex();
    const int s = std::max(start, 0);
    const int n = GetCurrentShowItemNum();
    activeItemCells.clear();
    for (int k = 0; k < n; ++k) {
        // k is the slot in the pool and s + k the index in the data, so one object serves
        // different data as the list scrolls.
        GameObject* go = GetItemEntity(k);
        if (!go) continue;
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        if (!rt) continue;
        rt->SetParent(c, false);
        // Centre anchors and pivot match GetItemAnchorPos, which gives an item's centre relative
        // to the content's centre.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(GetItemAnchorPos(s + k));
        rt->SetLocalScale(Vector3::one);
        ListViewItemBase* item = go->GetComponent<ListViewItemBase>();
        if (!item) continue;
        activeItemCells.push_back(item);
        // List, index and shared data are set before SetData, which reads the list for the
        // selection and hands control to the item's own code.
        item->listView = this;
        item->index = s + k;
        item->sharedData = sharedData;
        item->SetData(lstData[static_cast<size_t>(s + k)]);
    }
    // Objects left over from a longer window would otherwise stay visible with old data.
    HideNonuseableItems();
    const int count = std::max(1, GetDataCount());
    // With 20 items and a window of 6 the divisor is 16: start 0 reports 1/16 and start 15 reports
    // 1. The inner max prevents a division by zero or less when the data is shorter than the
    // window.
    OnProgress(std::clamp(
        static_cast<float>(s + 1) / static_cast<float>(std::max(count - GetMaxShowItemNum() + 2, 1)), 0.0f,
        1.0f));
}

void ListViewBase::OnValueChanged(Vector2) {
    const int start = GetStartIndex();
    // Within one item the content just slides; the hook runs when the first shown index changes.
    if (start >= 0 && start != lastStartInex) {
        OnStartIndexChange();
        lastStartInex = start;
    }
}

void ListViewBase::CellSelectHandle() {
    for (const Ref<ListViewItemBase>& cell : activeItemCells)
        if (ListViewItemBase* c = cell.get()) c->OnListCellSelect(_selectIndex);
    if (OnSelectedCellChange) OnSelectedCellChange();
    // Gives the handler an empty value to refer to when the selection lies outside the data.
    static const std::any none;
    const std::any* data = GetSelectData();
    OnCellSelectHandle(_selectIndex, data ? *data : none);
}

void ListViewBase::HandleEachActiveCell(const std::function<void(ListViewItemBase*)>& action) {
    for (const Ref<ListViewItemBase>& cell : activeItemCells)
        if (ListViewItemBase* c = cell.get()) action(c);
}

void ListViewBase::OnPointerClick(PointerEventData& e) {
    RectTransform* self = selfRect();
    RectTransform* c = content.get();
    if (!self || !c) return;
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    // Corner 1 is the top left, the point from which the content's position is measured too.
    leftTopCorner = {corners[1].x, corners[1].y};
    // The click and the corner are screen points; the items are laid out in canvas units, so the
    // offset is scaled back by the list's scale before comparing.
    const float scale = std::max(1e-6f, std::abs(self->lossyScale().y));
    const Vector2 p{(e.position.x - leftTopCorner.x) / scale, (e.position.y - leftTopCorner.y) / scale};
    const Vector2 a = c->anchoredPosition();
    const Vector2 size = c->rect().size();
    const int s = std::max(GetStartIndex(), 0);
    const int n = GetCurrentShowItemNum();
    // Tests the shown items by arithmetic, in index order; a click in the spacing between them
    // selects nothing.
    for (int k = 0; k < n; ++k) {
        const int index = s + k;
        const Vector2 at = GetItemAnchorPos(index), sz = GetItemSize(index);
        // The item's centre is moved from the content's centre to its top left corner, then by the
        // scroll position. In a content 1000 high at position 0, an item 100 high at y 450 has its
        // centre at 0 - 500 + 450 = -50. A click 30 below the top has p.y = -30, which is 20 away
        // and within 50, so it hits.
        if (std::abs(p.x - a.x - size.x / 2 - at.x) <= sz.x / 2 &&
            std::abs(p.y - a.y + size.y / 2 - at.y) <= sz.y / 2) {
            OnClick(index);
            return;
        }
    }
}

GameObject* ListViewBase::PooledEntity(std::vector<Ref<GameObject>>& pool, GameObject* templ, int k) {
    // Destroyed objects go first, so the slots stay dense and the get() below is not null.
    std::erase_if(pool, [](const Ref<GameObject>& r) { return !r; });
    if (k < static_cast<int>(pool.size())) {
        GameObject* go = pool[static_cast<size_t>(k)].get();
        if (!go->activeSelf()) go->SetActive(true);
        return go;
    }
    // Without a template there is no object for this slot, and RefreshListView skips it.
    if (!templ) return nullptr;
    GameObject* go = GameObject::Instantiate(templ, content.get());
    // The template was switched off in Init, so a copy may start inactive.
    go->SetActive(true);
    pool.push_back(go);
    return go;
}

void ListViewBase::HidePoolFrom(std::vector<Ref<GameObject>>& pool, size_t from) {
    // Surplus objects are hidden, not destroyed, so a longer window later can reuse them.
    for (size_t i = from; i < pool.size(); ++i)
        if (GameObject* go = pool[i].get(); go && go->activeSelf()) go->SetActive(false);
}

void ListViewBase::VisitFields(FieldVisitor& v) {
    IListView::VisitFields(v);
    v.Field("layout", layout);
    v.Field("spacing", spacing);
    v.Field("needMask", needMask);
    v.Field("cellSelectHandler", cellSelectHandler);
}

// ---- ListViewItemBase ----

RectTransform* ListViewItemBase::rectTransform() {
    if (!rectTransform_) rectTransform_ = dynamic_cast<RectTransform*>(transform());
    return rectTransform_.get();
}

void ListViewItemBase::SetData(const std::any& value) {
    data = value;
    OnSetData(value);
    // Repeats the selection on each binding; otherwise a reused cell could keep the highlight of
    // the item it showed before. It needs the cell's index to be set already.
    if (IListView* l = listView.get()) OnListCellSelect(l->selectIndex());
}

Vector2 ListViewItemBase::GetItemSize(const std::any&) {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2::zero;
}

void ListViewItemBase::OnPointerClick(PointerEventData&) {
    // The selection changes first, so OnClickHandler already sees the new one. Clicking the
    // selected item announces it again.
    if (IListView* l = listView.get()) l->SetSelectIndex(index);
    OnClickHandler();
}

// ---- ListViewSimple ----

namespace {

Vector2 TemplateItemSize(GameObject* templ) {
    if (!templ) return Vector2::zero;
    // An item component may define its own size; it is asked with an empty value here, so an
    // override must cope with having no data.
    if (ListViewItemBase* item = templ->GetComponent<ListViewItemBase>()) return item->GetItemSize({});
    const auto* rt = dynamic_cast<RectTransform*>(templ->transform());
    return rt ? rt->rect().size() : Vector2::zero;
}

}  // namespace

void ListViewSimple::Init() {
    ListViewBase::Init();
    itemSize = TemplateItemSize(itemTemplate.get());
    // Switched off after measuring, so the template does not appear as an extra item.
    if (GameObject* t = itemTemplate.get(); t && t->activeSelf()) t->SetActive(false);
    lstItems.clear();
}

Vector2 ListViewSimple::GetContentSize() {
    const float c = static_cast<float>(lstData.size());
    // There is one gap fewer than items: 5 items of 100 with spacing 10 take 540. Empty data is
    // handled apart, as it would otherwise give a negative gap.
    const float gaps = lstData.empty() ? 0.0f : c - 1.0f;
    if (layout == Layout::Horizontal) return {spacing.x * gaps + itemSize.x * c, scrollRectSize.y};
    if (layout == Layout::Vertical) return {scrollRectSize.x, spacing.y * gaps + itemSize.y * c};
    return scrollRectSize;
}

int ListViewSimple::GetMaxShowItemNum() {
    if (layout == Layout::Horizontal && itemSize.x + spacing.x > 0.0f)
        return static_cast<int>(std::ceil(scrollRectSize.x / (itemSize.x + spacing.x))) + 1;
    if (layout == Layout::Vertical && itemSize.y + spacing.y > 0.0f)
        return static_cast<int>(std::ceil(scrollRectSize.y / (itemSize.y + spacing.y))) + 1;
    return 0;
}

int ListViewSimple::GetStartIndex() {
    const RectTransform* c = content.get();
    if (!c) return 0;
    const Vector2 p = c->anchoredPosition();
    int start = 0;
    if (layout == Layout::Horizontal && itemSize.x + spacing.x > 0.0f)
        start = static_cast<int>(std::trunc(-p.x / (itemSize.x + spacing.x)));
    else if (layout == Layout::Vertical && itemSize.y + spacing.y > 0.0f)
        start = static_cast<int>(std::trunc(p.y / (itemSize.y + spacing.y)));
    return ClampStart(start);
}

Vector2 ListViewSimple::GetItemAnchorPos(int i) {
    const Vector2 size = contentRectSize();
    const float fi = static_cast<float>(i);
    if (layout == Layout::Horizontal) {
        const float x = itemSize.x / 2 - size.x / 2 + (itemSize.x + spacing.x) * fi;
        float y = 0.0f;
        // y grows upwards: Top sits above the centre line, Bottom below it.
        if (alignment == Alignment::Top) y = (size.y - itemSize.y) / 2;
        if (alignment == Alignment::Bottom) y = -(size.y - itemSize.y) / 2;
        return {x, y};
    }
    float x = 0.0f;
    if (alignment == Alignment::Right) x = (size.x - itemSize.x) / 2;
    if (alignment == Alignment::Left) x = -(size.x - itemSize.x) / 2;
    // Counts down from the top edge: in a content 540 high, items of 100 with spacing 10 have
    // their centres at 220, 110, 0, -110 and -220.
    return {x, size.y / 2 - itemSize.y / 2 - (itemSize.y + spacing.y) * fi};
}

GameObject* ListViewSimple::GetItemEntity(int k) { return PooledEntity(lstItems, itemTemplate.get(), k); }

void ListViewSimple::HideNonuseableItems() {
    HidePoolFrom(lstItems, static_cast<size_t>(GetCurrentShowItemNum()));
}

void ListViewSimple::OnDataChange() {
    // With Mid the list itself shrinks or grows to its content and is anchored at its parent's
    // centre; other alignments keep the rect from the asset.
    if (alignment != Alignment::Mid) return;
    RectTransform* r = selfRect();
    if (!r) return;
    r->SetAnchorMin({0.5f, 0.5f});
    r->SetAnchorMax({0.5f, 0.5f});
    r->SetSizeDelta(GetContentSize());
}

Vector2 ListViewSimple::GetContentAnchorPos(int i, bool centre) {
    const float fi = static_cast<float>(i);
    if (layout == Layout::Horizontal) {
        float x = -(itemSize.x + spacing.x) * fi;
        // Centres the item but does not pull the content past its start. With a view of 500, items
        // of 100 and a pitch of 110, item 4 gives -440 + 250 - 50 = -240, while item 1 would give
        // 90 and is held at 0.
        if (centre) x = std::min(0.0f, x + scrollRectSize.x / 2 - itemSize.x / 2);
        return {x, 0.0f};
    }
    // A column scrolls only up and down: its content stays flush with the view across (the items
    // carry the alignment themselves).
    return {0.0f, (itemSize.y + spacing.y) * fi};
}

Vector2 ListViewSimple::GetMaxHorizentalPos() { return {-(contentRectSize().x - scrollRectSize.x), 0.0f}; }

Vector2 ListViewSimple::EndContentPos() {
    // Data shorter than the view stays at the start.
    const Vector2 size = GetContentSize();
    if (layout == Layout::Horizontal) return {std::min(0.0f, -(size.x - scrollRectSize.x)), 0.0f};
    // Content of 540 in a view of 500 ends at 40; content of 300 stays at 0.
    return {0.0f, std::max(0.0f, size.y - scrollRectSize.y)};
}

void ListViewSimple::SetDataAndStartIndex(ListData data, int select, ListData shared) {
    if (!initialized) {
        Init();
        initialized = true;
    }
    _selectIndex = select;
    lstData = std::move(data);
    sharedData = std::move(shared);
    RectTransform* c = content.get();
    if (c) {
        // Size and position are set before the refresh, so the first binding already shows the
        // wanted part of the data.
        c->SetSizeDelta(GetContentSize());
        c->SetAnchoredPosition(GetContentAnchorPos(select, true));
    }
    int start = GetStartIndex();
    const int window = GetMaxShowItemNum();
    const int count = static_cast<int>(lstData.size());
    // The window would run past the data, so the content moves to its end position. With 10 items,
    // a window of 6 and a start of 7, 10 is less than 12. The 1 taken off is the window's spare
    // item.
    if (c && count < start + window - 1) {
        c->SetAnchoredPosition(EndContentPos());
        start = count - window;
    }
    lastStartInex = start;
    RefreshListView();
    OnDataChange();
}

void ListViewSimple::InitStartIndex(int index) {
    if (index >= 0 && index < static_cast<int>(lstData.size())) {
        _selectIndex = index;
        if (RectTransform* c = content.get()) c->SetAnchoredPosition(GetContentAnchorPos(index, true));
        // The refresh comes before the announcement, so the selection reaches the cells now on
        // view.
        RefreshListView();
        CellSelectHandle();
    }
    // Done for an invalid index too. Without it, leftover scrolling could carry the content away
    // from the chosen item.
    if (ScrollRect* s = scrollRect.get()) s->StopMovement();
}

void ListViewSimple::VisitFields(FieldVisitor& v) {
    ListViewBase::VisitFields(v);
    v.Field("itemTemplate", itemTemplate);
    v.Field("alignment", alignment);
}

// ---- ListViewGrid ----

void ListViewGrid::Init() {
    ListViewBase::Init();
    itemSize = TemplateItemSize(itemTemplate.get());
    if (GameObject* t = itemTemplate.get(); t && t->activeSelf()) t->SetActive(false);
    lstItems.clear();
    // A view 500 wide with padding 10, items of 100 and spacing 10 gives 480 / 110 = 4.36, so 4
    // per row. The gap after the last item is counted as well.
    numPerRow =
        itemSize.x + spacing.x > 0.0f
            ? static_cast<int>(std::trunc((scrollRectSize.x - 2 * padding.x) / (itemSize.x + spacing.x)))
            : 0;
    numPerColumn =
        itemSize.y + spacing.y > 0.0f
            ? static_cast<int>(std::trunc((scrollRectSize.y - 2 * padding.y) / (itemSize.y + spacing.y)))
            : 0;
    if (numPerRow < 1 || numPerColumn < 1)
        Debug::LogError("ScrollRect size is too small to contain even one item");
    centerOffset = Vector2::zero;
}

Vector2 ListViewGrid::GetContentSize() {
    const int c = static_cast<int>(lstData.size());
    if (layout == Layout::Vertical) {
        // Rounds up so a partly filled row gets its full height: 10 items at 4 per row give 13 / 4
        // = 3 rows.
        const int rows = numPerRow > 0 ? (c + numPerRow - 1) / numPerRow : 0;
        const float gaps = rows > 0 ? static_cast<float>(rows - 1) : 0.0f;
        return {scrollRectSize.x, 2 * padding.y + spacing.y * gaps + itemSize.y * static_cast<float>(rows)};
    }
    const int cols = numPerColumn > 0 ? (c + numPerColumn - 1) / numPerColumn : 0;
    const float gaps = cols > 0 ? static_cast<float>(cols - 1) : 0.0f;
    return {2 * padding.x + spacing.x * gaps + itemSize.x * static_cast<float>(cols), scrollRectSize.y};
}

int ListViewGrid::GetMaxShowItemNum() {
    // Both counts are required, whichever way the grid scrolls.
    if (numPerRow < 1 || numPerColumn < 1) return 0;  // too small for one item: nothing shows
    if (layout == Layout::Vertical && itemSize.y > 0.0f)
        return numPerRow * (static_cast<int>(std::trunc(scrollRectSize.y / itemSize.y)) + 2);
    if (layout == Layout::Horizontal && itemSize.x > 0.0f)
        return numPerColumn * (static_cast<int>(std::trunc(scrollRectSize.x / itemSize.x)) + 2);
    return 0;
}

int ListViewGrid::GetStartIndex() {
    const RectTransform* c = content.get();
    if (!c || numPerRow < 1 || numPerColumn < 1) return 0;
    const Vector2 p = c->anchoredPosition();
    int start = 0;
    if (layout == Layout::Vertical)
        start = static_cast<int>(std::trunc((p.y - padding.y) / (itemSize.y + spacing.y))) * numPerRow;
    else
        start = static_cast<int>(std::trunc((-p.x - padding.x) / (itemSize.x + spacing.x))) * numPerColumn;
    return ClampStart(start);
}

Vector2 ListViewGrid::GetItemAnchorPos(int i) {
    const Vector2 size = contentRectSize();
    if (layout == Layout::Vertical) {
        // The lower limit of 1 avoids a division by zero when the view is too small for one item.
        const int r = std::max(1, numPerRow);
        // Fills row by row: index 9 with 4 per row is row 2, column 1.
        const int row = i / r, col = i - r * row;
        return {padding.x - (size.x - itemSize.x) / 2 + (itemSize.x + spacing.x) * static_cast<float>(col) +
                    centerOffset.x,
                -padding.y - (itemSize.y + spacing.y) * static_cast<float>(row) + size.y / 2 -
                    itemSize.y / 2 + centerOffset.y};
    }
    const int q = std::max(1, numPerColumn);
    // Fills column by column: index 9 with 4 per column is column 2, row 1.
    const int col = i / q, row = i - q * col;
    return {padding.x + (itemSize.x + spacing.x) * static_cast<float>(col) + itemSize.x / 2 - size.x / 2 +
                centerOffset.x,
            size.y / 2 - padding.y - itemSize.y / 2 - (itemSize.y + spacing.y) * static_cast<float>(row) +
                centerOffset.y};
}

GameObject* ListViewGrid::GetItemEntity(int k) { return PooledEntity(lstItems, itemTemplate.get(), k); }

void ListViewGrid::HideNonuseableItems() {
    HidePoolFrom(lstItems, static_cast<size_t>(GetCurrentShowItemNum()));
}

void ListViewGrid::VisitFields(FieldVisitor& v) {
    ListViewBase::VisitFields(v);
    v.Field("itemTemplate", itemTemplate);
    v.Field("padding", padding);
}

// ---- ListViewConstant ----

void ListViewConstant::Init() {
    activeItemCells.clear();
    int i = 0;
    // Takes inactive children too; a cell's place in this search is the data index it will show.
    for (ListViewItemBase* cell : GetComponentsInChildren<ListViewItemBase>(true)) {
        cell->index = i++;
        cell->listView = this;
        activeItemCells.push_back(cell);
    }
}

void ListViewConstant::RefreshListView() {
    for (size_t i = 0; i < activeItemCells.size(); ++i) {
        ListViewItemBase* cell = activeItemCells[i].get();
        if (!cell) continue;
        cell->sharedData = sharedData;
        // Each cell is bound on every refresh; with 3 cells and 2 data items the third gets an
        // empty value, which its OnSetData must accept. Data beyond the last cell is not shown.
        cell->SetData(i < lstData.size() ? lstData[i] : std::any{});
    }
}

void ListViewConstant::CellSelectHandle() {
    // Rebinding passes the selection on, because SetData ends by telling each cell the selected
    // index.
    RefreshListView();
    if (OnSelectedCellChange) OnSelectedCellChange();
}

void ListViewConstant::InitSelectIndex(int index) {
    // Sets the starting selection without calling OnSelectedCellChange.
    _selectIndex = index;
    RefreshListView();
}
