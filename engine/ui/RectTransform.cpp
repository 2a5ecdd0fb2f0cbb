/*
 * Keeps two descriptions of a UI rectangle in step: the anchor layout and the Transform's local
 * position. Getters that depend on the position sync first, so a direct move is taken into the
 * layout; setters sync, edit the layout, then write the position back through Changed, which also
 * refreshes the descendants if the rectangle differs. The last position written is remembered,
 * which is how a direct move is told from a changed parent. The utility functions map screen
 * points into a rectangle's plane.
 */
#include <algorithm>
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

REGISTER_COMPONENT(RectTransform);

// Each rect() asks its parent in turn, so this climbs to the first ancestor that is no
// RectTransform; there the size is zero and anchors add nothing to a child's size.
Rect RectTransform::parentRect() const {
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return Rect{0.0f, 0.0f, 0.0f, 0.0f};
}

Rect RectTransform::rect() const { return layout_.LocalRect(parentRect()); }

void RectTransform::Sync() const { SyncWithin(parentRect()); }

void RectTransform::SyncWithin(const Rect& pr) const {
    auto* self = const_cast<RectTransform*>(this);
    const Vector3 local = localPosition();
    // With the parent spanning x -100 to 100 and both anchors at 0, the reference is -100, so a
    // direct move to local x -70 makes the anchored x 30.
    if (synced_ && !Same(local, written_)) {
        // Moved directly since the last sync: the anchored position follows.
        self->layout_.anchoredPosition = Vector2{local.x, local.y} - layout_.AnchorReference(pr);
    } else if (!synced_) {
        // The first sync also adopts the local position, so the layout's default anchored position
        // does not overwrite it.
        self->layout_.anchoredPosition = Vector2{local.x, local.y} - layout_.AnchorReference(pr);
    }
    const Vector2 p = layout_.LocalPosition(pr);
    const Vector3 want{p.x, p.y, local.z};
    if (!Same(want, local)) self->SetLocalPosition(want);
    written_ = want;
    synced_ = true;
}

void RectTransform::SyncChildren(const Transform& t) {
    for (Transform* child : t.children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Sync();
        SyncChildren(*child);
    }
}

// Unlike SyncWithin this writes the layout over the local position without reading a move back
// first, so a direct move not yet synced would be lost; callers sync before editing. A pure move
// skips the descendants, whose local positions are relative to this object.
void RectTransform::Changed(const Rect& oldRect) {
    const Vector2 p = layout_.LocalPosition(parentRect());
    const Vector3 local = localPosition();
    const Vector3 want{p.x, p.y, local.z};
    if (!Same(want, local)) SetLocalPosition(want);
    written_ = want;
    synced_ = true;
    if (!Same(rect(), oldRect)) SyncChildren(*this);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return layout_.anchoredPosition;
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return layout_.offsetMin();
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return layout_.offsetMax();
}

#define RECT_SETTER(body)        \
    Sync();                      \
    const Rect oldRect = rect(); \
    body;                        \
    Changed(oldRect)

// The size delta is kept, so the size follows the span: parent 200 wide, both anchors at 0.5 and
// size delta 100 give width 100; moving anchorMin.x to 0 gives 200.
void RectTransform::SetAnchorMin(Vector2 v) { RECT_SETTER(layout_.anchorMin = v); }
void RectTransform::SetAnchorMax(Vector2 v) { RECT_SETTER(layout_.anchorMax = v); }
void RectTransform::SetPivot(Vector2 v) { RECT_SETTER(layout_.pivot = v); }
void RectTransform::SetSizeDelta(Vector2 v) { RECT_SETTER(layout_.sizeDelta = v); }
void RectTransform::SetAnchoredPosition(Vector2 v) { RECT_SETTER(layout_.anchoredPosition = v); }
void RectTransform::SetOffsetMin(Vector2 v) { RECT_SETTER(layout_.SetOffsetMin(v)); }
void RectTransform::SetOffsetMax(Vector2 v) { RECT_SETTER(layout_.SetOffsetMax(v)); }

#undef RECT_SETTER

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    Vector3 local = localPosition();
    local.z = v.z;
    SetLocalPosition(local);
    // z takes part in the comparison in SyncWithin; without this the next sync would see a direct
    // move.
    written_ = local;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    Vector2 d = sizeDelta();
    d[i] = size - parentSize * (layout_.anchorMax[i] - layout_.anchorMin[i]);
    SetSizeDelta(d);
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    const Rect r = rect();
    c[0] = {r.xMin(), r.yMin(), 0.0f};
    c[1] = {r.xMin(), r.yMax(), 0.0f};
    c[2] = {r.xMax(), r.yMax(), 0.0f};
    c[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    Sync();
    GetLocalCorners(c);
    const Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) c[i] = m.MultiplyPoint3x4(c[i]);
}

void RectTransform::VisitFields(FieldVisitor& v) {
    Transform::VisitFields(v);
    Sync();
    v.Field("anchorMin", layout_.anchorMin);
    v.Field("anchorMax", layout_.anchorMax);
    v.Field("pivot", layout_.pivot);
    v.Field("sizeDelta", layout_.sizeDelta);
    Vector2 anchored = layout_.anchoredPosition;
    v.Field("anchoredPosition", anchored);
    // A field source (a clone's original) leaves it as it was; a binder (prefab JSON) may set it.
    layout_.anchoredPosition = anchored;
    // Writes the local position from the visited fields. The rectangle passed is already the new
    // one, so the descendants are not walked here.
    Changed(rect());
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              Vector2& local) {
    if (!rect) return false;
    rect->Sync();
    // UI planes face the viewer along z: intersect the ray (screen.x, screen.y, z) with the
    // rectangle's plane.
    const Matrix4x4 toLocal = rect->worldToLocalMatrix();
    const Vector3 a = toLocal.MultiplyPoint3x4({screen.x, screen.y, 0.0f});
    const Vector3 b = toLocal.MultiplyPoint3x4({screen.x, screen.y, 1.0f});
    const float dz = b.z - a.z;
    // dz is near zero when the plane holds the viewing direction; `local` is then left untouched.
    if (std::abs(dz) < 1e-8f) return false;
    const float s = -a.z / dz;
    local = {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    const Rect r = rect->rect();
    // Points on an edge count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Rect RectTransform::WorldBounds() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}
