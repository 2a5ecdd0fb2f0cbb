#pragma once
#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

// Reports a click on its control to analytics: "UI_Click" with "action," + trackName. An empty
// name is sent as it is; a component that never got a name sends nothing and logs instead.
class UIClickEvent : public MonoBehaviour, public IPointerClickHandler {
public:
    std::optional<std::string> trackName;

    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;
};
