#pragma once
// The cue screen's 3D preview of the selected cue at its level, turned by dragging: a drag
// leaves the model spinning on, slowing to a stop.
#include <functional>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"

class Light;
class RectTransform;

class PoolCueModelView : public EventListener, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
    EVENT_LISTENER(PoolCueModelView, EventListener) {
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &PoolCueModelView::UpdateView);
    }

    // The longest frame the spin steps over at once (a hitch does not fling the model).
    static constexpr float kMaxStep = 0.333f;

    Ref<RectTransform> displayRoot, selfRootNode;
    bool allowDragRotation = true;
    float rotationDrag = 100.0f;
    float sensitiveY = -0.1f;
    float rotaMaxX = 15, rotaMinX = -15, rotaMaxZ = 15, rotaMinZ = -15;
    float inertia = 0.5f;
    float selfRotateSpeedY = 0.0f;
    float maxRotateSpeedY = 400.0f;
    int renderLayer = 5;
    Ref<Light> renderLight;
    std::string showPath;
    std::string showReference;  // the path of the loaded model
    Ref<GameObject> showObject;
    float scale = 330.0f;
    Vector3 rotation;
    float selfRotX = 0;
    Vector3 RotationOffset;
    float DragSpeedY = 0;
    bool isDragging = false;

    void UpdateView(std::string id);
    void ShowPrefab(const std::string& path, float scale, const std::vector<float>& offset,
                    const std::function<void(GameObject*)>& objHandleCall);
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // One frame of the spin: what a drag left decays, the roots turn.
    void Spin(float unscaledDt, float dt);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
};
