#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

// The anchor arithmetic of rect transforms, free of any object: a child rectangle is placed in its
// parent's rectangle by two anchors (fractions of the parent), a size delta added to the anchored
// span, a pivot (fraction of the child) and the pivot's offset from the anchor reference point.
// All rectangles are in the owner's local space, y up, with the pivot at the local origin.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};

    // Width and height: the anchored span of the parent plus the size delta.
    Vector2 Size(const Rect& parentRect) const {
        const Vector2 span = Vector2::Scale(parentRect.size(), anchorMax - anchorMin);
        return span + sizeDelta;
    }

    // The child's rectangle in its own space.
    Rect LocalRect(const Rect& parentRect) const {
        const Vector2 size = Size(parentRect);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    // Where the pivot sits when the anchored position is zero, in the parent's space.
    Vector2 AnchorReference(const Rect& parentRect) const {
        const Vector2 anchorAtPivot{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
        return parentRect.position() + Vector2::Scale(parentRect.size(), anchorAtPivot);
    }

    // The child's local position (x, y) in its parent's space.
    Vector2 LocalPosition(const Rect& parentRect) const {
        return AnchorReference(parentRect) + anchoredPosition;
    }

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one - pivot); }

    void SetOffsetMin(Vector2 value) {
        const Vector2 d = value - offsetMin();
        sizeDelta -= d;
        anchoredPosition += Vector2::Scale(d, Vector2::one - pivot);
    }
    void SetOffsetMax(Vector2 value) {
        const Vector2 d = value - offsetMax();
        sizeDelta += d;
        anchoredPosition += Vector2::Scale(d, pivot);
    }

    // Changes the pivot while keeping the rectangle where it is.
    void SetPivotKeepingRect(Vector2 value) {
        anchoredPosition += Vector2::Scale(sizeDelta, value - pivot);
        pivot = value;
    }
};

// The root canvas is 720 units high at every window size; its width follows the window's aspect,
// so a 1280 x 720 window maps one unit to one pixel and a wider one shows more canvas at the sides.
struct CanvasMetrics {
    static constexpr float kDesignHeight = 720.0f;
    static constexpr float kDesignWidth = 1280.0f;

    float scaleFactor = 1.0f;  // pixels per canvas unit
    Vector2 size{kDesignWidth, kDesignHeight};

    static CanvasMetrics ForScreen(int widthPixels, int heightPixels) {
        CanvasMetrics m;
        if (widthPixels <= 0 || heightPixels <= 0) return m;
        m.scaleFactor = static_cast<float>(heightPixels) / kDesignHeight;
        m.size = {kDesignHeight / static_cast<float>(heightPixels) * static_cast<float>(widthPixels),
                  kDesignHeight};
        return m;
    }
};
