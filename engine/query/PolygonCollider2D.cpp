/*
 * Tests a world point against the outline by bringing it into the object's local space, removing
 * the offset and counting edge crossings.
 */
#include "engine/query/PolygonCollider2D.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(PolygonCollider2D);

bool PolygonCollider2D::OverlapPoint(Vector2 world) const {
    if (!isActiveAndEnabled() || points.size() < 3) return false;
    const Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0.0f});
    const float x = local.x - offset.x, y = local.y - offset.y;
    // Crossing count of a ray towards +x.
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i], b = points[j];
        // Horizontal edges fail the first test, so the division never sees b.y equal to a.y. A
        // corner exactly at height y counts as not above it for both of its edges.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    v.Field("points", points);
    v.Field("offset", offset);
}
