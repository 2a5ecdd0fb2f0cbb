#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/UIDraw.h"

class Canvas;
class Material;
class RectTransform;
struct SDL_Texture;

// Something drawn on a canvas inside its rect transform: images and texts. A graphic with
// `raycastTarget` catches the pointer over its rectangle (even when fully transparent).
class Graphic : public MonoBehaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    std::shared_ptr<Material> material;  // optional; texts read their outline and shadow from it
    // Multiplies `color` while drawing; selectables tint their target graphic by state with it.
    Color tint = Color::white;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Appends the graphic's triangles. `ctx.alpha` is the canvas groups' alpha above it.
    virtual void Draw(const UIDrawContext& ctx) = 0;
    // Whether a screen point over the rectangle hits the graphic (polygon hit areas refine it).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Size the graphic would like for layout: the rectangle's unless the graphic knows better.
    virtual Vector2 preferredSize() const;
    virtual void SetNativeSize() {}

    void VisitFields(FieldVisitor& v) override;

protected:
    // A textured quad over a local rectangle (canvas units), uv rectangle in [0, 1] with v up.
    void DrawLocalRect(const UIDrawContext& ctx, SDL_Texture* texture, const Rect& local, const Rect& uv,
                       Color c) const;
    // Screen bounds of the rectangle; false when it is off screen or outside the clip.
    bool Visible(const UIDrawContext& ctx) const;
    Color Tinted(const UIDrawContext& ctx) const {
        return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * ctx.alpha};
    }
};
