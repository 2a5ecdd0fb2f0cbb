#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"

// Clips everything below it to its rectangle (the screen-aligned bounds of its rect transform),
// for drawing and for the pointer alike. Its own graphic is drawn only with `showMaskGraphic`.
class Mask : public MonoBehaviour {
public:
    bool showMaskGraphic = true;

    // The clip in screen space (y up).
    Rect ScreenRect() const;
    void VisitFields(FieldVisitor& v) override;
};

// A hit test that refines a graphic's rectangle (a polygon hit area, say). Components on a
// graphic's object that implement it must all accept a point for the graphic to be hit.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};
