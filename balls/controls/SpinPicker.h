#pragma once

#include <vector>

#include "engine/events/EventListener.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Camera;
class RectTransform;
class UIPolygon;

namespace Billiard {

// The spin indicator on the game screen: a small ball with a dot where the cue will hit. A tap
// opens the spin picker.
class GameKickPointView : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(GameKickPointView, EventListener) {
        bind.On(GamePanelEventEnum::KickPointChange, &GameKickPointView::OnKickPointChange);
    }

    float radius = 30.0f;  // the indicator's disc radius
    Ref<RectTransform> point;

    void VisitFields(FieldVisitor& v) override;
    void OnKickPointChange();
    void OnPointerClick(PointerEventData& e) override;
    // The tutorial overlay's tap on this control.
    void OnGuideClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};

// The spin picker screen "UI/KickPointPanel/KickPointPanel". The game waits while it is open.
class KickPointPanel : public UIPanel {
    EVENT_LISTENER(KickPointPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"KickPointPanel", "KickPointPanel"}; }

protected:
    void OnOpen() override;
    void OnClose() override;
};

// The picker's big ball. The marker goes where the disc is touched; the named polygon areas under
// the disc ("1" to "6") give the spin area.
class KickPointPanelBall : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    float radius = 600.0f;  // disc radius in canvas units
    Ref<RectTransform> point;
    std::vector<Ref<GameObject>> selectedImgs;  // highlight of area i + 1 at index i
    Ref<GameObject> guideMask, guideAnim, guideImage;
    Ref<UIPolygon> guideArea;
    int guideAreaID = 0;
    Ref<GameObject> clickCloseTip;
    bool pressed = false;
    std::vector<Ref<UIPolygon>> areaPolygons;
    Ref<Camera> worldCamera;
    int kickArea = 2;  // Center
    bool canDrag = true;

    void VisitFields(FieldVisitor& v) override;

    // The marker at the pointer (absolute).
    void UpdatePoint();
    // The marker moved by a pointer delta (from the background).
    void UpdatePoint(Vector2 delta);
    void UpdatePointArea();
    void UpdateSelectedView();
    void UpdateGuideView();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaceMarker(Vector2 p);
};

// The picker's background: a drag anywhere moves the marker by the drag; a tap closes the picker.
class KickPointPanelBack : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<KickPointPanelBall> ballPanel;
    Vector3 prePos;
    bool isPress = false;
    bool isMove = false;

    void VisitFields(FieldVisitor& v) override;
    void ClosePanel();
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Update() override;
};

}  // namespace Billiard
