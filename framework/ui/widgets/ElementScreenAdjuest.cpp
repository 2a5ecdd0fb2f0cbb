/*
 * Chooses one of two horizontal positions from the screen's proportions when the element awakes.
 * Later changes of screen size are not followed.
 */
#include "framework/ui/widgets/ElementScreenAdjuest.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(ElementScreenAdjuest);

bool ElementScreenAdjuest::IsLandscape(int screenWidth, int screenHeight) {
    // The height test comes first to avoid dividing by zero. The division drops the fraction: 2160
    // x 1080 gives 2 and passes, 2159 x 1080 gives 1 and does not.
    return screenHeight > 0 && screenWidth / screenHeight > 1;
}

bool ElementScreenAdjuest::isLandscape() { return IsLandscape(Screen::width(), Screen::height()); }

void ElementScreenAdjuest::Awake() {
    rectTransform = GetComponent<RectTransform>();
    RectTransform* rt = rectTransform.get();
    if (!rt || !adjuestAnchoredPosX) return;
    const float x = isLandscape() ? adjuestAnchoredPosXLandscape : adjuestAnchoredPosXNormal;
    // Only x is replaced; y keeps its current value.
    rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

void ElementScreenAdjuest::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("adjuestAnchoredPosX", adjuestAnchoredPosX);
    v.Field("adjuestAnchoredPosXNormal", adjuestAnchoredPosXNormal);
    v.Field("adjuestAnchoredPosXLandscape", adjuestAnchoredPosXLandscape);
    v.Field("rectTransform", rectTransform);
}
