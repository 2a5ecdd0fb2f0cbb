#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

// A flat outline in its object's local X-Y plane (`points` plus `offset`; either winding, convex
// or not). Answers point tests only: the UI uses it for hit areas that are not rectangles.
class PolygonCollider2D : public Behaviour {
public:
    std::vector<Vector2> points;
    Vector2 offset;

    // Whether a world point (its x and y, taken into the object's space) lies inside. A
    // disabled collider, or one with fewer than three points, contains nothing.
    bool OverlapPoint(Vector2 world) const;

    void VisitFields(FieldVisitor& v) override;
};
