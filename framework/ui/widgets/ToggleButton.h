#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UISignal.h"

// An on/off switch drawn by two optional nodes: a click flips it and raises toggleEvent with
// the new state; SetToggleActive sets it quietly.
class ToggleButton : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> nodeActive;
    Ref<GameObject> nodeDeactive;
    UISignal<bool> toggleEvent;
    bool isActive = false;

    void ToggleActive();
    void SetToggleActive(bool on);
    void OnPointerClick(PointerEventData&) override { ToggleActive(); }
    void VisitFields(FieldVisitor& v) override;

private:
    void ShowNodes();
};
