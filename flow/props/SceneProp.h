#pragma once

#include "flow/scene/SceneObject.h"
#include "framework/extensions/EnumText.h"

namespace Billiard {

NAMED_ENUM(PropType, MoveStep = 0, CleanBall = 1, Star1 = 2, Star2 = 3, Star3 = 4);

// A pickup lying on a pocket; a ball potted there collects it.
class SceneProp : public SceneObject {
public:
    PropType prop = PropType::MoveStep;

    void VisitFields(FieldVisitor& v) override;

    // The pickup is collected: logs it and goes away. What each kind grants is added by the
    // props of the round flow.
    virtual void OnGet();
    // Destroys the pickup's object.
    void Hide();
};

}  // namespace Billiard
