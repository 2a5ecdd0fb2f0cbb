/*
 * Answers ray and sphere casts against the registered colliders and moves rigid bodies under
 * gravity. A cast normalises its direction, filters colliders by state and layer, rejects those
 * out of reach or overlapping the start, and keeps the nearest contact; a ray is a cast of radius
 * 0. CastBatch runs the same steps on shapes captured once, whereas Physics::SphereCast rebuilds
 * them on every call. Simulate runs by itself only after AttachToEngineLoop has hooked it to the
 * fixed update.
 */
#include "engine/query/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/query/Collider.h"
#include "engine/query/Rigidbody.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace {

Vector3 g_gravity(0, -9.81f, 0);

bool Castable(const Collider* c, int layerMask) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) return false;
    // Each layer owns one bit of the mask: layer 3 is hit when the bit with value 8 is set.
    return (layerMask & (1 << (c->gameObject()->layer() % 32))) != 0;
}

// Whether a sphere of radius r swept from `origin` along the unit `dir` over `maxDistance` can
// reach the box at all (a slab test against the box grown by r).
bool ReachesBounds(Vector3 origin, Vector3 dir, float r, float maxDistance, const ColliderShape& shape) {
    // The stretch of the path still inside the grown box, as distances from the origin. Each axis
    // narrows it, and once enter passes leave the path misses.
    float enter = 0, leave = maxDistance;
    const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
    const float lo[3] = {shape.boundsMin.x - r, shape.boundsMin.y - r, shape.boundsMin.z - r};
    const float hi[3] = {shape.boundsMax.x + r, shape.boundsMax.y + r, shape.boundsMax.z + r};
    for (int a = 0; a < 3; ++a) {
        // A path parallel to this pair of planes never crosses them, so only its start position
        // matters. Dividing by zero could also give NaN when the origin lies on a plane.
        if (d[a] == 0) {
            if (o[a] < lo[a] || o[a] > hi[a]) return false;
            continue;
        }
        float t0 = (lo[a] - o[a]) / d[a], t1 = (hi[a] - o[a]) / d[a];
        // Moving in the negative direction meets the high side first: from 10 with d = -1, a slab
        // from 4 to 6 gives 6 and 4, swapped to 4 and 6.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// One collider's answer to a cast: none when it lies out of reach or already overlaps the start.
std::optional<CastContact> CastOne(const Collider& c, const ColliderShape& shape, Vector3 origin, Vector3 dir,
                                   float r, float maxDistance) {
    // The empty check comes first because an empty shape has no meaningful bounds. The cheap
    // bounds test then spares most of the work for colliders out of reach.
    if (shape.empty || !ReachesBounds(origin, dir, r, maxDistance, shape)) return std::nullopt;
    if (c.Overlaps(shape, origin, r)) return std::nullopt;
    return c.Sweep(shape, origin, dir, r, maxDistance);
}

void KeepNearest(std::optional<RaycastHit>& best, const std::optional<CastContact>& contact, Collider* c) {
    // At equal distances the earlier collider stays, so ties follow the order of the list.
    if (!contact || (best && contact->distance >= best->distance)) return;
    best = RaycastHit{contact->point, contact->normal, contact->distance, c};
}

bool ValidCast(Vector3 dir, float radius, float maxDistance) {
    // Written as positive comparisons, so a NaN in any value fails as well as a zero direction or
    // a negative length.
    return dir.sqrMagnitude() > 0 && maxDistance >= 0 && radius >= 0;
}

}  // namespace

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }

Vector3 Physics::gravity() { return g_gravity; }
void Physics::SetGravity(Vector3 g) { g_gravity = g; }

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int layerMask) {
    const Vector3 dir = direction.normalized();
    if (!ValidCast(dir, radius, maxDistance)) return std::nullopt;
    std::optional<RaycastHit> best;
    // Copied: nothing here should create colliders, but a list change must not break the loop.
    const std::vector<Collider*> colliders = Collider::all();
    for (Collider* c : colliders) {
        if (!Castable(c, layerMask)) continue;
        KeepNearest(best, CastOne(*c, c->WorldShape(), origin, dir, radius, maxDistance), c);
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
    // SphereCast normalises d, and its length becomes the limit, so nothing past end is reported:
    // (0,0,0) to (3,0,4) searches 5 units. Equal points leave no direction and give no hit.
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
        // Position has to be updated before velocity, as the formula takes the speed at the start
        // of the step. From rest with a = -10 and dt = 0.1, the body moves -0.05 and then -0.15,
        // in total -0.2, which equals a t^2 / 2 at t = 0.2.
        t->SetPosition(t->position() + body->velocity * dt + a * (0.5f * dt * dt));
        body->velocity += a * dt;
    }
}

void Physics::AttachToEngineLoop() {
    // Makes repeated calls harmless; a second hook would advance the bodies twice per fixed step.
    static bool attached = false;
    if (attached) return;
    attached = true;
    EngineLoop::AddFrameHook(FramePhase::FixedUpdate, [] { Simulate(Time::fixedDeltaTime()); });
}

struct CastBatch::Entry {
    Collider* collider;
    ColliderShape shape;
};

CastBatch::CastBatch(int layerMask) {
    for (Collider* c : Collider::all()) {
        // State and layer are checked only here, so a collider disabled later is still hit by this
        // batch. The entry keeps a plain pointer that SphereCast dereferences, so the collider
        // must outlive the batch's use.
        if (Castable(c, layerMask)) entries_.push_back({c, c->WorldShape()});
    }
}

// Defaulted here, after Entry is complete, because destroying the entries needs its full
// definition.
CastBatch::~CastBatch() = default;

std::optional<RaycastHit> CastBatch::SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance) const {
    const Vector3 dir = direction.normalized();
    if (!ValidCast(dir, radius, maxDistance)) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Entry& e : entries_) KeepNearest(best, CastOne(*e.collider, e.shape, origin, dir, radius, maxDistance), e.collider);
    return best;
}
