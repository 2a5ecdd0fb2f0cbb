#include "physics/table/Cushion.h"

#include "engine/core/ComponentType.h"

namespace Billiard {

REGISTER_COMPONENT(Cushion);

void Cushion::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("friction", friction);
    v.Field("aAcc", aAcc);
    v.Field("minAcc", minAcc);
}

}  // namespace Billiard
