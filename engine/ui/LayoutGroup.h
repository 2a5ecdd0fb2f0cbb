#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void VisitFields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

// Overrides what a layout group reads from an object; negative values are unset.
class LayoutElement : public MonoBehaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f, preferredHeight = -1.0f;
    float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
    void VisitFields(FieldVisitor& v) override;
};

// Arranges the active children of its object inside its rectangle (less the padding). The
// canvas update runs every group once a frame, parents before children; SetLayout runs one at
// once. Children are anchored to the group's upper-left corner.
class LayoutGroup : public MonoBehaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    void VisitFields(FieldVisitor& v) override;

protected:
    std::vector<RectTransform*> Children() const;
    // A child's wish: its layout element, else its first graphic's preferred size, else its size.
    static Vector2 Preferred(RectTransform* child);
    static Vector2 Flexible(RectTransform* child);
    // Places a child with its upper-left corner at (x, y) from the group's upper-left corner
    // (y grows downwards), `size` wide and high.
    void Place(RectTransform* child, float x, float y, Vector2 size) const;
    // 0, 0.5 or 1: where the content block sits along each axis.
    Vector2 AlignmentFraction() const;
    RectTransform* self() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;

    void SetLayout() override;
    void VisitFields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Fixed-size cells in rows and columns.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    void VisitFields(FieldVisitor& v) override;
};
