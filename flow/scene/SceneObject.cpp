/*
 * Gives table objects their simulation position at the start, harmless defaults for the virtual
 * hooks, and the distance helpers.
 */
#include "flow/scene/SceneObject.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Billiard {

bool SceneObject::ContainPoint(Vector3) { return false; }

void SceneObject::DoMove(float) {}

void SceneObject::Start() {
    // Copied before OnStart, so that a subclass can already use position() there.
    SetPosition(transform()->position());
    OnStart();
}

float SceneObject::Distance(const SceneObject& a, const SceneObject& b) { return Distance(a.position(), b.position()); }

float SceneObject::Distance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Points exactly dis apart do not collide.
bool SceneObject::IsCollide(Vector3 p1, Vector3 p2, float dis) { return (p1 - p2).sqrMagnitude() < dis * dis; }

}  // namespace Billiard
