/*
 * Gives its object the "Wall" tag and layer at start, and adds eff to the fields the base class
 * visits.
 */
#include "physics/table/Wall.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"

namespace Billiard {

REGISTER_COMPONENT(Wall);

void Wall::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("eff", eff);
}

void Wall::OnStart() {
    gameObject()->SetTag("Wall");
    gameObject()->SetLayer(LayerMask::NameToLayer("Wall"));
}

}  // namespace Billiard
