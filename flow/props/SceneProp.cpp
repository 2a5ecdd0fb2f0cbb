#include "flow/props/SceneProp.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Billiard {

REGISTER_COMPONENT(SceneProp);

void SceneProp::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("prop", prop);
}

void SceneProp::OnGet() {
    Debug::Log("获得道具 : " + ToEnumStr(prop));
    Hide();
}

void SceneProp::Hide() { Object::Destroy(gameObject()); }

}  // namespace Billiard
