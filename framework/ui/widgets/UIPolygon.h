#pragma once
#include "engine/ui/Graphic.h"

class PolygonCollider2D;

// An invisible hit area shaped by the 2D polygon collider on its own object: it draws nothing
// and catches the pointer only inside the polygon (the spin picker's areas).
class UIPolygon : public Graphic {
public:
    // The collider, looked up once and then kept.
    PolygonCollider2D* polygon();

    void Draw(const UIDrawContext&) override {}
    bool Raycast(Vector2 screenPoint) const override;
    void VisitFields(FieldVisitor& v) override;

private:
    Ref<PolygonCollider2D> _polygon;
};
