#pragma once
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/query/ShapeCasts.h"

// A collider's shape in world space at one moment. Taken once, it answers any number of casts
// while nothing moves (see CastBatch).
struct ColliderShape {
    Vector3 centre;  // spheres
    float radius = 0;
    FaceSet faces;            // boxes and prisms
    Matrix4x4 worldToLocal;   // for the inside test of a box or prism
    Vector3 boundsMin, boundsMax;  // the world box round the whole shape
    bool empty = false;       // nothing to hit (an outline of fewer than three points)
};

// A shape the physics queries can hit, on its object's layer and with its object's tag. Disabled
// colliders and colliders on inactive objects are not hit.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    virtual ColliderShape WorldShape() const = 0;
    // First contact of a sphere of `radius` (0: a ray) swept from `origin` along the unit `dir`.
    virtual std::optional<CastContact> Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float radius,
                                             float maxDistance) const = 0;
    // True when a sphere at `centre` reaches into the solid (touching the surface from outside
    // does not count).
    virtual bool Overlaps(const ColliderShape& shape, Vector3 centre, float radius) const = 0;

    // The same against the collider as it is now.
    std::optional<CastContact> Sweep(Vector3 origin, Vector3 dir, float radius, float maxDistance) const {
        return Sweep(WorldShape(), origin, dir, radius, maxDistance);
    }
    bool Overlaps(Vector3 centre, float radius) const { return Overlaps(WorldShape(), centre, radius); }

    static const std::vector<Collider*>& all();
};

// Sphere of `radius` round `center` (local space), scaled by the largest axis of the object.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    using Collider::Overlaps;
    using Collider::Sweep;
    ColliderShape WorldShape() const override;
    std::optional<CastContact> Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float r,
                                     float maxDistance) const override;
    bool Overlaps(const ColliderShape& shape, Vector3 centre, float r) const override;
    void VisitFields(FieldVisitor& v) override;
};

// Box of `size` round `center`, in the object's local space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one;

    // The box's six faces in world space.
    FaceSet WorldFaces() const;

    using Collider::Overlaps;
    using Collider::Sweep;
    ColliderShape WorldShape() const override;
    std::optional<CastContact> Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float r,
                                     float maxDistance) const override;
    bool Overlaps(const ColliderShape& shape, Vector3 centre, float r) const override;
    void VisitFields(FieldVisitor& v) override;
};

// An outline in the object's local X-Z plane (`points`, x and z; either winding; convex or not)
// extruded from local y = `bottom` up by `height`: walls and cushions.
class PolygonPrismCollider : public Collider {
public:
    std::vector<Vector2> points;
    float bottom = 0;
    float height = 1;

    // The caps and sides in world space (empty for fewer than three points).
    FaceSet WorldFaces() const;

    using Collider::Overlaps;
    using Collider::Sweep;
    ColliderShape WorldShape() const override;
    std::optional<CastContact> Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float r,
                                     float maxDistance) const override;
    bool Overlaps(const ColliderShape& shape, Vector3 centre, float r) const override;
    void VisitFields(FieldVisitor& v) override;

private:
    // `local`: a point in the collider's own space.
    bool ContainsPoint(Vector3 local) const;
};
