#pragma once

#include "balls/lines/Line.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventCatalogue.h"

class Material;

namespace Billiard {

// The short arrow line that shows where a ball goes when the aiming line hits it (and, with a
// fixed length, where the cue ball bounces). It stops at the walls; its strip takes the colour
// row of the ball's number from an eight-row texture.
class BallLine : public EventListener {
    EVENT_LISTENER(BallLine, EventListener) {
        bind.On(GameEventEnum::ExtendLine, &BallLine::OnExtendLine);
    }

    Ref<Transform> line;   // the strip; local x scale = length / lineSize
    Ref<GameObject> arrow; // the chevrons; their parent is stretched along z
    float lineSize = 0.084521f;
    bool fixedLength = false;

    void VisitFields(FieldVisitor& v) override;

    void SetView(Vector3 origin, Vector3 dir);
    void SetIndex(int index);
    float GetLength() const;
    // The extend-line prop was used: the shown line takes its new length at once.
    void OnExtendLine();

protected:
    void OnEnable() override;

private:
    float defaultLength = 0.3f;
    // The renderers' own material copies, taken when the line is enabled.
    Material* arrowMat = nullptr;
    Material* lineMat = nullptr;
};

}  // namespace Billiard
