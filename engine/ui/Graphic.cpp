/*
 * Supplies what concrete graphics share: finding their rect transform and canvas, a rectangle hit
 * test, a cull test and a textured quad. A Draw override is expected to call Visible first and
 * then DrawLocalRect, which turns local corners into world space and hands them to the context's
 * batcher.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

Vector2 Graphic::preferredSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2::zero;
}

// World bounds are compared directly with the screen size and the clip, so all three must be in
// the same units. Bounds that merely touch an edge still count as visible.
bool Graphic::Visible(const UIDrawContext& ctx) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect b = rt->WorldBounds();
    const float x0 = b.xMin(), x1 = b.xMax(), y0 = b.yMin(), y1 = b.yMax();
    const Vector2 screen = Canvas::ScreenSize();
    if (x1 < 0.0f || y1 < 0.0f || x0 > screen.x || y0 > screen.y) return false;
    if (ctx.clipped &&
        (x1 < ctx.clip.xMin() || x0 > ctx.clip.xMax() || y1 < ctx.clip.yMin() || y0 > ctx.clip.yMax()))
        return false;
    return true;
}

// The rect transform must exist, since it is used unchecked. Corners and uvs both run bottom-left,
// top-left, top-right, bottom-right; change one order and the picture twists.
void Graphic::DrawLocalRect(const UIDrawContext& ctx, SDL_Texture* texture, const Rect& r, const Rect& uv,
                            Color c) const {
    if (!ctx.batcher || r.width == 0.0f || r.height == 0.0f) return;
    const Matrix4x4 m = rectTransform()->localToWorldMatrix();
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0.0f}), m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0.0f}),
        m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0.0f}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0.0f})};
    const Vector2 uvs[4] = {
        {uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    ctx.batcher->AddQuad(texture, corners, uvs, c);
}

void Graphic::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
    v.Field("material", material);
}
