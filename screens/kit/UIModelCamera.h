#pragma once
// A camera that draws 3D models placed inside a rectangle of the canvas (the cue models of a
// list, say) over the interface: each frame it looks straight at the rectangle, shows exactly
// it and draws only the layers of its culling mask there, so models scrolled out of the
// rectangle are cut off as the rectangle's mask cuts its images.
#include "engine/core/MonoBehaviour.h"

class RectTransform;

class UIModelCamera : public MonoBehaviour {
public:
    // In front of the canvas (which lies at z = 0), far enough for any model's depth.
    static constexpr float kDistance = 500;

    Ref<RectTransform> viewport;

    // Places the camera on the object for the viewport as it stands now.
    void Fit();
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};
