#pragma once
#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/query/Ray.h"

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point;         // where the cast touched the collider's surface
    Vector3 normal;        // the collider's surface normal there
    float distance = 0;    // how far the ray or the swept sphere's centre travelled
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
};

// Collision queries against the colliders of active objects, and the world gravity for rigid
// bodies. A cast returns the nearest hit within `maxDistance` on the layers of `layerMask`, and
// ignores colliders that already overlap its start (a cast from inside a ball's own collider
// sees past it).
class Physics {
public:
    static constexpr int AllLayers = -1;
    // Every layer except "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                             int layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);
    // A ray from start to end.
    static std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end, int layerMask = DefaultRaycastLayers);

    // Advances every non-kinematic rigid body by one fixed step.
    static void Simulate(float dt);
    // Runs Simulate on every fixed step of the engine loop, after the FixedUpdates. Once is enough.
    static void AttachToEngineLoop();
};

struct ColliderShape;

// Many sphere casts against colliders that do not move in between (an aiming line sweeping a ball
// along a curve step by step): the colliders a cast may hit and their world shapes are taken once,
// and each cast tests only the shapes whose bounds it reaches. A cast answers as Physics::SphereCast
// would have at the moment the batch was made. Keep a batch no longer than that moment lasts.
class CastBatch {
public:
    explicit CastBatch(int layerMask = Physics::DefaultRaycastLayers);
    ~CastBatch();
    CastBatch(const CastBatch&) = delete;
    CastBatch& operator=(const CastBatch&) = delete;

    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                         float maxDistance = Mathf::Infinity) const;

private:
    struct Entry;
    std::vector<Entry> entries_;
};
