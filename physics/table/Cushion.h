#pragma once

#include "engine/math/Vector2.h"
#include "flow/scene/SceneObject.h"

namespace Billiard {

// The cushion object: its friction feeds the table, and touches on the table aim the cue. A
// short press is a click (the cue points at the spot); a drag turns the cue.
class Cushion : public SceneObject {
public:
    static constexpr float kClickSeconds = 0.2f;

    float friction = 1.0f;
    float aAcc = 1.0f;
    float minAcc = 0.1f;
    bool isSelected = false;
    Vector2 preMousePos;
    float pressTime = 0.0f;

    void VisitFields(FieldVisitor& v) override;

    void SetSelected(bool selected, bool clickedBall);
    void OnRelease();
    void OnDrag(Vector2 from, Vector2 to);
};

}  // namespace Billiard
