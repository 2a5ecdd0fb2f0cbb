#pragma once
#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

// Draws a sprite as a quad in its object's local X-Y plane (turn the object by 90 degrees about X
// to lay it on the table), from both sides, unlit: the sprite times `color` and the material's
// "_Color" and "_Alpha". Its size is the sprite's pixels over its pixels per unit.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;

    void Draw(GeometryDrawer& drawer, const std::vector<LightSample>& lights) override;
    void VisitFields(FieldVisitor& v) override;
};
