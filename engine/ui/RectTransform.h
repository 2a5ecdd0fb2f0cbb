#pragma once

#include "engine/core/Transform.h"
#include "engine/ui/RectLayout.h"

// The transform of UI objects: a rectangle placed in the parent's rectangle by anchors, pivot and
// size delta (see RectLayout). UI world space is the screen in pixels, y up from the bottom-left
// corner; the root canvas maps its 720-unit-high rectangle onto it.
//
// The pivot's place is the Transform's local position: x and y are the anchor reference point
// plus `anchoredPosition`, z is the local z. Moving the transform directly (a tween on the local
// position, SetParent keeping the world pose) moves the anchored position with it; changing a
// parent's rectangle keeps the children's anchored positions, as anchors promise.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return layout_.anchorMin; }
    Vector2 anchorMax() const { return layout_.anchorMax; }
    Vector2 pivot() const { return layout_.pivot; }
    Vector2 sizeDelta() const { return layout_.sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle `size` long on `axis` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own space: the pivot at the origin.
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right (the engine's usual order).
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned box around the world corners (x and y).
    Rect WorldBounds() const;
    // The parent's rectangle (zero size at the origin for a root).
    Rect parentRect() const;

    // Brings the local position up to date with the anchored position and the parent's
    // rectangle, first taking over any direct move of the local position. Setters do this for
    // the subtree they change; the canvas update runs it over every canvas once a frame.
    void Sync() const;
    // Sync and rect() given the parent's rectangle, for walks that work it out once per parent:
    // each parentRect() climbs to the root.
    void SyncWithin(const Rect& parentRect) const;
    Rect RectWithin(const Rect& parentRect) const { return layout_.LocalRect(parentRect); }

    void VisitFields(FieldVisitor& v) override;

private:
    void Changed(const Rect& oldRect);
    static void SyncChildren(const Transform& t);

    RectLayout layout_;
    // What Sync last wrote into the local position; any other value there was put by someone else.
    mutable Vector3 written_{0.0f, 0.0f, 0.0f};
    mutable bool synced_ = false;
};

// Screen point conversions for UI rectangles. UI world space is screen space, so no camera is
// needed; the camera arguments of the usual engine calls are left out.
struct RectTransformUtility {
    // The point in `rect`'s local plane (z = 0) under a screen point; false when the rectangle is
    // seen edge-on (a degenerate scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
};
