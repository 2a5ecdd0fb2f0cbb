#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

// The kit buttons' press feel: down shrinks the button to 0.94 in 0.06 s, up brings it back with
// OutBack in 0.12 s; a click plays the click sound.
class KitButtonPress : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    float pressedScale = 0.94f;
    bool clickSound = true;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnDisable() override;
};
