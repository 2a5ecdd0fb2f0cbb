/*
 * Turns a sprite into one world-space quad, tinted by its own colour times the material's, and
 * hands it to the drawer.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(GeometryDrawer& drawer, const std::vector<LightSample>&) {
    if (!sprite || !sprite->surface()) return;
    const SurfaceParams m = SurfaceParams::From(drawMaterial());
    const Color c(color.r * m.color.r, color.g * m.color.g, color.b * m.color.b, color.a * m.alpha);

    const float ppu = sprite->pixelsPerUnit();
    const float w = sprite->width() / ppu, h = sprite->height() / ppu;
    // The pivot counts from the bottom-left of the sprite.
    const float x0 = -sprite->pivot().x * w, y0 = -sprite->pivot().y * h;
    // Corners run bottom-left, top-left, top-right, bottom-right, and `uvs` must keep that order.
    // A 100 by 50 sprite at 100 pixels per unit with a centred pivot spans -0.5 to 0.5 in x and
    // -0.25 to 0.25 in y.
    const Vector3 local[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // Flipping swaps texture coordinates only, so the quad stays in place even with an off-centre
    // pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};

    const Matrix4x4 m2w = transform()->localToWorldMatrix();
    Vector3 world[4];
    for (int i = 0; i < 4; ++i) world[i] = m2w.MultiplyPoint3x4(local[i]);
    drawer.DrawQuad(world, uvs, c, sprite.get());
}

void SpriteRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
}
