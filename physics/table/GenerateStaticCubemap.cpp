/*
 * Registers the component and hands its two fields to the visitor after those of the base class.
 */
#include "physics/table/GenerateStaticCubemap.h"

#include "engine/core/ComponentType.h"

namespace Billiard {

REGISTER_COMPONENT(GenerateStaticCubemap);

void GenerateStaticCubemap::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("renderPosition", renderPosition);
    v.Field("cubemap", cubemap);
}

}  // namespace Billiard
