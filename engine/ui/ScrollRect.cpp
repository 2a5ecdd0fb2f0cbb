/*
 * Moves a content rectangle behind a viewport by drag, wheel or normalized position. The drag and
 * wheel handlers set the content's anchored position at once; Step, run from LateUpdate, does what
 * needs time: the spring back, the glide, the velocity estimate and the change event. They share
 * cached view and content bounds in the viewport's space, which UpdateBounds must refresh before
 * CalculateOffset reads them. With inertia, velocity is measured during a drag and spent after it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = Rect{};
        return;
    }
    // The content's corners in the viewport's space.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = view->worldToLocalMatrix();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(w);
        mn = Vector2::Min(mn, {p.x, p.y});
        mx = Vector2::Max(mx, {p.x, p.y});
    }
    // Content smaller than the view counts as large as the view, grown about its pivot, so it
    // rests where its pivot puts it.
    const Vector2 pivot = c->pivot();
    for (int i = 0; i < 2; ++i) {
        // View 300 high, content 200 and pivot y 1: the excess of 100 is all added at the bottom
        // and the top edge stays.
        const float excess = (i == 0 ? viewBounds_.width : viewBounds_.height) - (mx[i] - mn[i]);
        if (excess > 0.0f) {
            mn[i] -= excess * pivot[i];
            mx[i] += excess * (1.0f - pivot[i]);
        }
    }
    contentBounds_ = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

// Returns the correction that would close a gap after the content moved by `delta` from its cached
// bounds; nothing is moved here. View 0 to 100, content 0 to 300 and delta.x 20 open a gap of 20
// on the left, so offset.x is -20. One correction per axis is enough because UpdateBounds makes
// the content at least as large as the view.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min(), mx = contentBounds_.max();
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        if (mn.x > viewBounds_.xMin()) {
            offset.x = viewBounds_.xMin() - mn.x;
        } else if (mx.x < viewBounds_.xMax()) {
            offset.x = viewBounds_.xMax() - mx.x;
        }
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        if (mx.y < viewBounds_.yMax()) {
            offset.y = viewBounds_.yMax() - mx.y;
        } else if (mn.y > viewBounds_.yMin()) {
            offset.y = viewBounds_.yMin() - mn.y;
        }
    }
    return offset;
}

// Maps an overshoot to a distance that grows ever more slowly and stays below the view size: 100
// over in a view of 100 gives about 35.5. The sign of `over` is kept.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p.x != current.x || p.y != current.y) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Preset because the conversion leaves its output alone on failure.
    pointerStartLocal_ = Vector2::zero;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, pointerStartLocal_);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), e.position, local)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so resisted movement does not
    // add up.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content on the edge; subtracting the eased offset, of the
        // same sign, lets it show a little past that edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity stays, for Step to glide on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;  // wheel up moves the content down
    // With one axis enabled, a stronger movement on the other axis drives it.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; Step springs it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* c = content.get();
    if (!c || dt <= 0.0f) return;
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Out of bounds the spring takes over from the glide, with velocity_ carrying its
            // speed from frame to frame.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] =
                    Mathf::SmoothDamp(c->anchoredPosition()[axis], c->anchoredPosition()[axis] + offset[axis],
                                      speed, elasticity, dt);
                if (std::abs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second: 0.25 over half a
                // second leaves 0.5, whatever the frame rate.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 now = c->anchoredPosition();
        // prevPosition_ is still that of the previous Step, so this must come before it is updated
        // below. Blending by dt * 10, about a sixth at 60 steps a second, smooths uneven pointer
        // movement.
        const Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    const Vector2 now = c->anchoredPosition();
    if (!hasPrev_ || now != prevPosition_ || !(viewBounds_ == prevViewBounds_) ||
        !(contentBounds_ == prevContentBounds_)) {
        // The first Step only records the state and raises no event.
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = now;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        hasPrev_ = true;
    }
}

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

// 0 puts the view at the content's left or lower end, 1 at the right or upper end: view 0 to 100
// over content -50 to 250 gives 50 / 200 = 0.25. Overdragged content gives values outside 0 to 1.
Vector2 ScrollRect::normalizedPosition() const {
    const_cast<ScrollRect*>(this)->UpdateBounds();
    Vector2 n;
    for (int i = 0; i < 2; ++i) {
        const float range =
            (i == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height);
        const float at = (i == 0 ? viewBounds_.xMin() - contentBounds_.xMin()
                                 : viewBounds_.yMin() - contentBounds_.yMin());
        if (std::abs(range) < 1e-4f) {
            n[i] = at > 0.001f ? 1.0f : 0.0f;
        } else {
            n[i] = at / range;
        }
    }
    return n;
}

// The inverse of normalizedPosition: with viewMin 0, a range of 200 and value 0.25 the content's
// minimum goes to -50. The value is not clamped, and the horizontal and vertical switches are not
// consulted. A real move also stops the glide on that axis.
void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float range =
        axis == 0 ? contentBounds_.width - viewBounds_.width : contentBounds_.height - viewBounds_.height;
    const float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    const float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    const float want = viewMin - value * range;
    Vector2 p = c->anchoredPosition();
    p[axis] += want - contentMin;
    if (std::abs(p[axis] - c->anchoredPosition()[axis]) > 0.01f) {
        c->SetAnchoredPosition(p);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

void ScrollRect::VisitFields(FieldVisitor& v) {
    // Velocity, drag state and cached bounds are run-time state and are not visited.
    MonoBehaviour::VisitFields(v);
    v.Field("content", content);
    v.Field("viewport", viewport);
    v.Field("horizontal", horizontal);
    v.Field("vertical", vertical);
    v.Field("movementType", movementType);
    v.Field("elasticity", elasticity);
    v.Field("inertia", inertia);
    v.Field("decelerationRate", decelerationRate);
    v.Field("scrollSensitivity", scrollSensitivity);
    v.Field("onValueChanged", onValueChanged);
}
