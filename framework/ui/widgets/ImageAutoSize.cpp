/*
 * Registers the component and hands its fitting box and growth switch to field visitors.
 */
#include "framework/ui/widgets/ImageAutoSize.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"

REGISTER_COMPONENT(ImageAutoSize);

void ImageAutoSize::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("scaleToFit", scaleToFit);
    v.Field("size", size);
}
