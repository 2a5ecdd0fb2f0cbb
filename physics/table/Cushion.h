#pragma once

#include "engine/math/Vector2.h"
#include "flow/scene/SceneObject.h"

namespace Billiard {

// The cushion object: its friction feeds the table, and touches on it aim the cue.
class Cushion : public SceneObject {
public:
    float friction = 1.0f;
    float aAcc = 1.0f;
    float minAcc = 0.1f;
    bool isSelected = false;
    Vector2 preMousePos;
    float pressTime = 0.0f;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Billiard
