/*
 * Gives spheres, boxes and extruded outlines their world-space shape and answers sweeps and
 * overlap tests against it. Each collider enters a shared list when constructed and leaves it when
 * destroyed. WorldShape takes a snapshot through the object's transform, and Sweep and Overlaps
 * then read that snapshot, so it must come from the same collider and be retaken after a move.
 * Boxes and prisms sweep against world-space faces, but test for a point inside in local space.
 */
#include "engine/query/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(PolygonPrismCollider);

namespace {
std::vector<Collider*>& Registry() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* all = new std::vector<Collider*>();
    return *all;
}

// The world box round a set of faces.
void BoundFaces(ColliderShape& shape) {
    if (shape.faces.points.empty()) return;
    // Starting from a real point matters: starting from zero would stretch the box of a distant
    // shape to the world origin.
    shape.boundsMin = shape.boundsMax = shape.faces.points.front();
    for (Vector3 p : shape.faces.points) {
        shape.boundsMin = Vector3::Min(shape.boundsMin, p);
        shape.boundsMax = Vector3::Max(shape.boundsMax, p);
    }
}

// Determinant of the upper-left 3x3 part, which holds rotation and scale. Its callers use only the
// sign: a scale of (-1, 1, 1) gives -1, meaning the object is mirrored.
float Determinant3(const Matrix4x4& m) {
    const auto& a = m.m;
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}
}  // namespace

// Registration does not depend on being enabled, so users of all() have to filter out disabled
// colliders themselves.
Collider::Collider() { Registry().push_back(this); }

Collider::~Collider() {
    auto& r = Registry();
    // Erasing shifts the later entries, so a loop running directly over all() must not destroy
    // colliders.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Collider*>& Collider::all() { return Registry(); }

// --- SphereCollider

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

float SphereCollider::worldRadius() const {
    const Vector3 s = transform()->lossyScale();
    // The absolute values keep the radius positive under mirroring: radius 0.5 with scale (1, -3,
    // 2) gives 1.5. Uneven scale still yields a sphere, sized by the largest axis.
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

ColliderShape SphereCollider::WorldShape() const {
    ColliderShape shape;
    shape.centre = worldCenter();
    shape.radius = worldRadius();
    const Vector3 extent(shape.radius, shape.radius, shape.radius);
    shape.boundsMin = shape.centre - extent;
    shape.boundsMax = shape.centre + extent;
    return shape;
}

std::optional<CastContact> SphereCollider::Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float r,
                                                 float maxDistance) const {
    return ShapeCasts::SweepSphereVsSphere(origin, dir, r, maxDistance, shape.centre, shape.radius);
}

bool SphereCollider::Overlaps(const ColliderShape& shape, Vector3 centre, float r) const {
    const float reach = r + shape.radius;
    // Squared lengths avoid a square root. The strict comparison leaves out mere touching: radii 1
    // and 0.5 at distance 1.5 compare 2.25 < 2.25, which is false.
    return (centre - shape.centre).sqrMagnitude() < reach * reach;
}

void SphereCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center);
    v.Field("radius", radius);
}

// --- BoxCollider

FaceSet BoxCollider::WorldFaces() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector3 h = size * 0.5f;
    // The arguments are signs that pick a corner: with size (2, 4, 6) and center at zero,
    // corner(1, -1, 1) is local (1, -2, 3) before the transform.
    auto corner = [&](float sx, float sy, float sz) {
        return m.MultiplyPoint3x4(center + Vector3(sx * h.x, sy * h.y, sz * h.z));
    };
    // Each face clockwise seen from outside.
    FaceSet faces;
    const Vector3 top[4] = {corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1)};
    const Vector3 bottom[4] = {corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1)};
    const Vector3 right[4] = {corner(1, -1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1)};
    const Vector3 left[4] = {corner(-1, -1, -1), corner(-1, -1, 1), corner(-1, 1, 1), corner(-1, 1, -1)};
    const Vector3 front[4] = {corner(-1, -1, 1), corner(1, -1, 1), corner(1, 1, 1), corner(-1, 1, 1)};
    const Vector3 back[4] = {corner(-1, -1, -1), corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1)};
    for (const Vector3* f : {top, bottom, right, left, front, back}) faces.AddFace(f, 4);
    // Mirroring turns clockwise corners counter-clockwise, which would leave the normals pointing
    // inwards without this flip.
    if (Determinant3(m) < 0) faces.FlipNormals();
    return faces;
}

ColliderShape BoxCollider::WorldShape() const {
    ColliderShape shape;
    shape.faces = WorldFaces();
    shape.worldToLocal = transform()->worldToLocalMatrix();
    BoundFaces(shape);
    return shape;
}

std::optional<CastContact> BoxCollider::Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir, float r,
                                              float maxDistance) const {
    return ShapeCasts::SweepSphereVsFaces(origin, dir, r, maxDistance, shape.faces);
}

bool BoxCollider::Overlaps(const ColliderShape& shape, Vector3 centre, float r) const {
    // Taking the centre into local space makes a turned box axis-aligned, so three comparisons
    // settle whether it is inside. The absolute half sizes allow for a negative size.
    const Vector3 local = shape.worldToLocal.MultiplyPoint3x4(centre) - center;
    const Vector3 h = size * 0.5f;
    if (std::fabs(local.x) <= std::fabs(h.x) && std::fabs(local.y) <= std::fabs(h.y) &&
        std::fabs(local.z) <= std::fabs(h.z))
        return true;
    // The distance is measured in world space because r is a world length that the object's scale
    // must not change. With r = 0 only the inside test counts.
    return r > 0 && ShapeCasts::DistanceToFaces(centre, shape.faces) < r;
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center);
    v.Field("size", size);
}

// --- PolygonPrismCollider

FaceSet PolygonPrismCollider::WorldFaces() const {
    FaceSet faces;
    const size_t n = points.size();
    if (n < 3) return faces;
    // Work with a clockwise outline (seen from above: x right, z up), whatever was given.
    std::vector<Vector2> outline = points;
    float twiceArea = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        // Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0),
        // (1,1), (0,1) sums to 2, twice its area, and is therefore reversed below.
        twiceArea += a.x * b.y - b.x * a.y;
    }
    if (twiceArea > 0) std::reverse(outline.begin(), outline.end());

    const Matrix4x4 m = transform()->localToWorldMatrix();
    const float y0 = bottom, y1 = bottom + height;
    std::vector<Vector3> cap(n);
    for (size_t i = 0; i < n; ++i) cap[i] = m.MultiplyPoint3x4(Vector3(outline[i].x, y1, outline[i].y));
    faces.AddFace(cap.data(), (int)n);
    // The bottom cap walks the outline backwards, since an outline clockwise from above is
    // counter-clockwise from below.
    for (size_t i = 0; i < n; ++i) cap[i] = m.MultiplyPoint3x4(Vector3(outline[n - 1 - i].x, y0, outline[n - 1 - i].y));
    faces.AddFace(cap.data(), (int)n);
    for (size_t i = 0; i < n; ++i) {
        // The modulo closes the outline: with four points, the last side joins point 3 to point 0.
        const Vector2 a = outline[i], b = outline[(i + 1) % n];
        const Vector3 side[4] = {m.MultiplyPoint3x4(Vector3(a.x, y0, a.y)), m.MultiplyPoint3x4(Vector3(b.x, y0, b.y)),
                                 m.MultiplyPoint3x4(Vector3(b.x, y1, b.y)), m.MultiplyPoint3x4(Vector3(a.x, y1, a.y))};
        faces.AddFace(side, 4);
    }
    if (Determinant3(m) < 0) faces.FlipNormals();
    return faces;
}

bool PolygonPrismCollider::ContainsPoint(Vector3 local) const {
    if (points.size() < 3) return false;
    // A negative height extrudes downwards, so the limits are sorted first: bottom 0 and height -2
    // give the range -2 to 0.
    const float y0 = std::min(bottom, bottom + height), y1 = std::max(bottom, bottom + height);
    if (local.y < y0 || local.y > y1) return false;
    std::vector<Vector3> outline;
    outline.reserve(points.size());
    for (Vector2 p : points) outline.emplace_back(p.x, 0, p.y);
    return ShapeCasts::PointInPolygonXZ(local.x, local.z, outline);
}

ColliderShape PolygonPrismCollider::WorldShape() const {
    ColliderShape shape;
    shape.empty = points.size() < 3;
    // Faces, matrix and bounds keep their defaults here, so users must check empty before reading
    // them.
    if (shape.empty) return shape;
    shape.faces = WorldFaces();
    shape.worldToLocal = transform()->worldToLocalMatrix();
    BoundFaces(shape);
    return shape;
}

std::optional<CastContact> PolygonPrismCollider::Sweep(const ColliderShape& shape, Vector3 origin, Vector3 dir,
                                                       float r, float maxDistance) const {
    if (shape.empty) return std::nullopt;
    return ShapeCasts::SweepSphereVsFaces(origin, dir, r, maxDistance, shape.faces);
}

bool PolygonPrismCollider::Overlaps(const ColliderShape& shape, Vector3 centre, float r) const {
    if (shape.empty) return false;
    // Distance to the faces alone would miss a sphere deep inside: at the middle of a cube with
    // side 10, a sphere of radius 1 is 5 away from the nearest face.
    if (ContainsPoint(shape.worldToLocal.MultiplyPoint3x4(centre))) return true;
    return r > 0 && ShapeCasts::DistanceToFaces(centre, shape.faces) < r;
}

void PolygonPrismCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("points", points);
    v.Field("bottom", bottom);
    v.Field("height", height);
}
