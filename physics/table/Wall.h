#pragma once

#include "flow/scene/SceneObject.h"

namespace Billiard {

// A side of the table; its collider stops the aiming casts.
class Wall : public SceneObject {
public:
    float eff = 0.6f;

    void VisitFields(FieldVisitor& v) override;
    void OnStart() override;
};

}  // namespace Billiard
