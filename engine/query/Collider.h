#pragma once
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/query/ShapeCasts.h"

// A shape the physics queries can hit, on its object's layer and with its object's tag. Disabled
// colliders and colliders on inactive objects are not hit.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    // First contact of a sphere of `radius` (0: a ray) swept from `origin` along the unit `dir`.
    virtual std::optional<CastContact> Sweep(Vector3 origin, Vector3 dir, float radius, float maxDistance) const = 0;
    // True when a sphere at `centre` reaches into the solid (touching the surface from outside
    // does not count).
    virtual bool Overlaps(Vector3 centre, float radius) const = 0;

    static const std::vector<Collider*>& all();
};

// Sphere of `radius` round `center` (local space), scaled by the largest axis of the object.
class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 worldCenter() const;
    float worldRadius() const;

    std::optional<CastContact> Sweep(Vector3 origin, Vector3 dir, float r, float maxDistance) const override;
    bool Overlaps(Vector3 centre, float r) const override;
    void VisitFields(FieldVisitor& v) override;
};

// Box of `size` round `center`, in the object's local space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one;

    // The box's six faces in world space.
    FaceSet WorldFaces() const;

    std::optional<CastContact> Sweep(Vector3 origin, Vector3 dir, float r, float maxDistance) const override;
    bool Overlaps(Vector3 centre, float r) const override;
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

    std::optional<CastContact> Sweep(Vector3 origin, Vector3 dir, float r, float maxDistance) const override;
    bool Overlaps(Vector3 centre, float r) const override;
    void VisitFields(FieldVisitor& v) override;

private:
    bool ContainsPoint(Vector3 world) const;
};
