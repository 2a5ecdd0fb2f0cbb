/*
 * Stores the new state before repainting through ShowNodes, on the click path and the quiet path
 * alike. ToggleActive raises toggleEvent last, so its listeners already find isActive and the two
 * nodes agreeing with the value they receive.
 */
#include "framework/ui/widgets/ToggleButton.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::ShowNodes() {
    if (GameObject* n = nodeActive.get()) n->SetActive(isActive);
    if (GameObject* n = nodeDeactive.get()) n->SetActive(!isActive);
}

void ToggleButton::ToggleActive() {
    isActive = !isActive;
    ShowNodes();
    toggleEvent.Invoke(isActive);
}

void ToggleButton::SetToggleActive(bool on) {
    isActive = on;
    ShowNodes();
}

void ToggleButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("nodeActive", nodeActive);
    v.Field("nodeDeactive", nodeDeactive);
    v.Field("toggleEvent", toggleEvent);
    v.Field("isActive", isActive);
}
