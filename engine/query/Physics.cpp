#include "engine/query/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/query/Collider.h"
#include "engine/query/Rigidbody.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace {
Vector3 g_gravity(0, -9.81f, 0);
}

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Vector3 Physics::gravity() { return g_gravity; }
void Physics::SetGravity(Vector3 g) { g_gravity = g; }

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int layerMask) {
    const Vector3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || maxDistance < 0 || radius < 0) return std::nullopt;
    std::optional<RaycastHit> best;
    // Copied: nothing here should create colliders, but a list change must not break the loop.
    const std::vector<Collider*> colliders = Collider::all();
    for (Collider* c : colliders) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if ((layerMask & (1 << (c->gameObject()->layer() % 32))) == 0) continue;
        if (c->Overlaps(origin, radius)) continue;
        const auto contact = c->Sweep(origin, dir, radius, maxDistance);
        if (!contact || (best && contact->distance >= best->distance)) continue;
        best = RaycastHit{contact->point, contact->normal, contact->distance, c};
    }
    return best;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return SphereCast(origin, 0, direction, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    return SphereCast(ray.origin, 0, ray.direction, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    const Vector3 d = end - start;
    return SphereCast(start, 0, d, d.magnitude(), layerMask);
}

void Physics::Simulate(float dt) {
    if (dt <= 0) return;
    const std::vector<Rigidbody*> bodies = Rigidbody::all();
    for (Rigidbody* body : bodies) {
        if (body->IsDestroyed() || body->isKinematic || !body->gameObject()->activeInHierarchy()) continue;
        const Vector3 a = body->useGravity ? g_gravity : Vector3::zero;
        // Exact for constant acceleration, so a fall matches s = v t + g t^2 / 2 at every step.
        Transform* t = body->transform();
        t->SetPosition(t->position() + body->velocity * dt + a * (0.5f * dt * dt));
        body->velocity += a * dt;
    }
}

void Physics::AttachToEngineLoop() {
    static bool attached = false;
    if (attached) return;
    attached = true;
    EngineLoop::AddFrameHook(FramePhase::FixedUpdate, [] { Simulate(Time::fixedDeltaTime()); });
}
