/*
 * Sends an analytics event on a click, and passes the optional track name through the field
 * visitor as a plain string.
 */
#include "framework/ui/widgets/UIClickEvent.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/log/Debug.h"
#include "framework/sdk/HalverySDK.h"

REGISTER_COMPONENT(UIClickEvent);

namespace {
// Stands for "no name" while the fields are visited as plain strings.
constexpr std::string_view kNoName = "\x01<no trackName>";
}  // namespace

void UIClickEvent::OnPointerClick(PointerEventData&) {
    if (!trackName) {
        Debug::LogError("tackName is null");
        return;
    }
    HalverySDK::Instance()->TrackEvent("UI_Click", "action," + *trackName);
}

void UIClickEvent::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    std::string name = trackName ? *trackName : std::string(kNoName);
    v.Field("trackName", name);
    // If the visitor leaves the marker in place, it turns back into no name. An empty string stays
    // a set name, so the two cases remain distinct.
    trackName = name == kNoName ? std::nullopt : std::optional<std::string>(name);
}
