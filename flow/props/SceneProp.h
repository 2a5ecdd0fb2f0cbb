#pragma once

#include "flow/scene/SceneObject.h"
#include "framework/extensions/EnumText.h"

namespace Billiard {

NAMED_ENUM(PropType, MoveStep = 0, CleanBall = 1, Star1 = 2, Star2 = 3, Star3 = 4);

// A pickup lying on a pocket; a ball other than the cue ball potted there collects it: an extra
// move (a heart flies to the move counter and adds it on landing), a ball removed after the round,
// or one to three stars.
class SceneProp : public SceneObject {
public:
    PropType prop = PropType::MoveStep;

    void VisitFields(FieldVisitor& v) override;

    // The pickup is collected: its reward is granted or set going, and it goes away.
    virtual void OnGet();
    // Destroys the pickup's object.
    void Hide();
};

}  // namespace Billiard
