/*
 * Lays out child rectangles in a row, a column or a grid. SetLayout gathers the children that take
 * part, works out sizes and positions from the group's upper-left corner with y downwards, and
 * hands each result to Place, which turns it into anchors, size delta and anchored position. Row
 * and column share one routine that picks x or y by a main and a cross axis. Nothing is cached
 * between runs, so a changed child or padding shows after the next SetLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

void LayoutElement::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
    v.Field("flexibleWidth", flexibleWidth);
    v.Field("flexibleHeight", flexibleHeight);
}

RectTransform* LayoutGroup::self() const { return dynamic_cast<RectTransform*>(transform()); }

// Keeps the order of the transform's children, which is the order of placement. Inactive objects
// leave no gap, and a disabled LayoutElement cannot take its object out of the layout.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->gameObject()->activeSelf()) continue;
        const LayoutElement* le = rt->GetComponent<LayoutElement>();
        if (le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// Each axis is overridden on its own: an element with preferredWidth 80 and preferredHeight -1
// changes the width only. Zero counts as set.
Vector2 LayoutGroup::Preferred(RectTransform* child) {
    Vector2 p = child->rect().size();
    for (Graphic* g : child->GetComponents<Graphic>())
        if (g->enabled()) {
            p = g->preferredSize();
            break;
        }
    if (const LayoutElement* le = child->GetComponent<LayoutElement>(); le && le->enabled()) {
        if (le->preferredWidth >= 0.0f) p.x = le->preferredWidth;
        if (le->preferredHeight >= 0.0f) p.y = le->preferredHeight;
    }
    return p;
}

Vector2 LayoutGroup::Flexible(RectTransform* child) {
    Vector2 f{0.0f, 0.0f};
    if (const LayoutElement* le = child->GetComponent<LayoutElement>(); le && le->enabled()) {
        f.x = std::max(0.0f, le->flexibleWidth);
        f.y = std::max(0.0f, le->flexibleHeight);
    }
    return f;
}

// Splits the anchor's number into column and row of a 3 x 3 table: 5 gives column 2 and row 1, so
// {1, 0.5}.
Vector2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// With both anchors on one point the anchored span is zero, so the size delta is the size itself.
// The anchored position is that of the pivot, y up: x 10, y 20, size 100 x 50 and a centred pivot
// give (60, -45).
void LayoutGroup::Place(RectTransform* child, float x, float y, Vector2 size) const {
    child->SetAnchorMin({0.0f, 1.0f});
    child->SetAnchorMax({0.0f, 1.0f});
    child->SetSizeDelta(size);
    const Vector2 pivot = child->pivot();
    child->SetAnchoredPosition({x + size.x * pivot.x, -y - size.y * (1.0f - pivot.y)});
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* rt = self();
    if (!rt) return;
    const std::vector<RectTransform*> kids = Children();
    const Rect r = rt->rect();
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const Vector2 inner{r.width - static_cast<float>(padding.horizontal()),
                        r.height - static_cast<float>(padding.vertical())};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const Vector2 align = AlignmentFraction();
    const float alignFrac[2] = {align.x, align.y};

    std::vector<float> sizes(kids.size()), flex(kids.size());
    float total = 0.0f, totalFlex = 0.0f;
    for (size_t i = 0; i < kids.size(); ++i) {
        sizes[i] = control[main] ? Preferred(kids[i])[main] : kids[i]->rect().size()[main];
        // Force-expand gives a controlled child a weight of at least 1. A child whose main size is
        // not controlled gets weight 0 and keeps its size.
        flex[i] = control[main] ? std::max(Flexible(kids[i])[main], expand[main] ? 1.0f : 0.0f) : 0.0f;
        total += sizes[i];
        totalFlex += flex[i];
    }
    // The empty case is separate because size() - 1 is unsigned and would wrap.
    const float gaps = kids.empty() ? 0.0f : spacing * static_cast<float>(kids.size() - 1);
    const float free = inner[main] - total - gaps;
    float pos = 0.0f;
    // Free space is shared by weight: inner size 300, children 50 and 100, spacing 10 and equal
    // weights leave 140, so they become 120 and 170 and fill the row from position 0. Without
    // weights the whole block is shifted instead. Nothing here shrinks a child on the main axis.
    if (free > 0.0f && totalFlex > 0.0f) {
        for (size_t i = 0; i < kids.size(); ++i) sizes[i] += free * flex[i] / totalFlex;
    } else {
        pos = free * alignFrac[main];  // an overflowing row still keeps its alignment
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        float crossSize = kids[i]->rect().size()[cross];
        // A controlled child that does not expand gets its preferred size, capped at the inner
        // size; an uncontrolled one keeps its own, even when larger.
        if (control[cross])
            crossSize = expand[cross] ? inner[cross] : std::min(Preferred(kids[i])[cross], inner[cross]);
        const float crossPos = (inner[cross] - crossSize) * alignFrac[cross];
        Vector2 size;
        size[main] = sizes[i];
        size[cross] = crossSize;
        const float x = static_cast<float>(padding.left) + (main == 0 ? pos : crossPos);
        const float y = static_cast<float>(padding.top) + (main == 1 ? pos : crossPos);
        Place(kids[i], x, y, size);
        pos += sizes[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = self();
    if (!rt) return;
    const std::vector<RectTransform*> kids = Children();
    if (kids.empty()) return;
    const Rect r = rt->rect();
    const int n = static_cast<int>(kids.size());
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        // At least 1, since the count is a divisor below. The other count is rounded up: 7
        // children in 3 columns need 3 rows.
        columns = std::max(1, constraintCount);
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (n + rows - 1) / rows;
    } else {
        // n cells need only n - 1 gaps, so one spacing is added before dividing: inner width 320,
        // cell 100 and spacing 10 give 330 / 110 = 3 columns. The small extra keeps rounding from
        // losing a column that just fits.
        const float w = r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f;
        columns = std::max(1, static_cast<int>(std::floor(w / (cellSize.x + spacing.x))));
        rows = (n + columns - 1) / columns;
        if (startAxis == Axis::Vertical) {
            const float h = r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f;
            rows = std::max(1, static_cast<int>(std::floor(h / (cellSize.y + spacing.y))));
            columns = (n + rows - 1) / rows;
        }
    }
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    // Fewer children than columns make a narrower block, so two children in a five-column grid are
    // aligned as two cells.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(columns, n) : columns;
    const int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    const Vector2 block{
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 align = AlignmentFraction();
    const float startX = static_cast<float>(padding.left) +
                         (r.width - static_cast<float>(padding.horizontal()) - block.x) * align.x;
    const float startY = static_cast<float>(padding.top) +
                         (r.height - static_cast<float>(padding.vertical()) - block.y) * align.y;
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        if (cornerX == 1) col = usedColumns - 1 - col;
        if (cornerY == 1) row = usedRows - 1 - row;
        Place(kids[i], startX + static_cast<float>(col) * (cellSize.x + spacing.x),
              startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("startCorner", startCorner);
    v.Field("startAxis", startAxis);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}
