/*
 * Takes a mask's clip from the world bounds of its rect transform; with a plain transform it is a
 * default Rect.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(Mask);

Rect Mask::ScreenRect() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return {};
    return rt->WorldBounds();
}

void Mask::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("showMaskGraphic", showMaskGraphic);
}
