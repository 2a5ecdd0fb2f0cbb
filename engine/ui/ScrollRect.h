#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UISignal.h"

class RectTransform;

// Drags its content inside the viewport (its own rectangle unless one is named). Released, the
// content coasts with the drag's velocity, slowing by `decelerationRate` per second; past an edge
// it is pulled back (Elastic, with a rubber-band drag) or stopped (Clamped). onValueChanged gets
// the normalised position whenever the content moved. Runs on unscaled time.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UISignal<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    void StopMovement() { velocity_ = Vector2::zero; }

    // 0 at the left/bottom end, 1 at the right/top end of the scrollable range.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // One step of coasting and springing back (LateUpdate does this with the frame's time).
    void Step(float unscaledDeltaTime);

    void VisitFields(FieldVisitor& v) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(int axis, float value);
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Rect viewBounds_, contentBounds_;
    Vector2 prevPosition_;
    Rect prevViewBounds_, prevContentBounds_;
    bool hasPrev_ = false;
};
