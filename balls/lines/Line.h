#pragma once

#include "engine/core/Transform.h"
#include "engine/events/EventListener.h"

// Base of the table's two aiming lines: the straight strip (its child carries the strip's
// renderer) and the ghost ball at the contact point, both from the line's asset.
class Line : public EventListener {
    EVENT_LISTENER(Line, EventListener) {}

    Ref<Transform> line;
    Ref<Transform> ball;

    void VisitFields(FieldVisitor& v) override;
};
