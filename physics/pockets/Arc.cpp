#include "physics/pockets/Arc.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"

namespace Billiard {

REGISTER_COMPONENT(Arc);

void Arc::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("radius", radius);
    v.Field("startAngle", startAngle);
    v.Field("angle", angle);
    v.Field("segment", segment);
}

Vector3 Arc::center() const { return transform()->position(); }

}  // namespace Billiard
