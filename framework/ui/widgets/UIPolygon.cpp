#include "framework/ui/widgets/UIPolygon.h"

#include "engine/core/ComponentType.h"
#include "engine/query/PolygonCollider2D.h"

REGISTER_COMPONENT(UIPolygon);

PolygonCollider2D* UIPolygon::polygon() {
    if (!_polygon) _polygon = GetComponent<PolygonCollider2D>();
    return _polygon.get();
}

// UI world space is screen space, so the camera's world point at depth 0 is the screen point.
bool UIPolygon::Raycast(Vector2 screenPoint) const {
    PolygonCollider2D* collider = const_cast<UIPolygon*>(this)->polygon();
    return collider && collider->OverlapPoint(screenPoint);
}

void UIPolygon::VisitFields(FieldVisitor& v) { Graphic::VisitFields(v); }
