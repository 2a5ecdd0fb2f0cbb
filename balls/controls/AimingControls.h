#pragma once

#include <vector>

#include "engine/events/EventListener.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"

class RectTransform;

namespace Billiard {

// The aiming wheel: a vertical roller whose drag turns the cue finely. Its three items wrap round
// in a band of three item heights; it also rolls along when a table drag turns the cue.
class GameScrollDirView : public EventListener, public IPointerDownHandler, public IPointerUpHandler {
    EVENT_LISTENER(GameScrollDirView, EventListener) {
        bind.On(GameEventEnum::GameDragPoolCueAngle, &GameScrollDirView::OnDragPoolCue);
    }

    float speedDamp = 0.2f;  // degrees of cue turn per pixel on the wheel
    Ref<RectTransform> itemContainer;
    std::vector<Ref<RectTransform>> items;
    float containerHeight = 0.0f;
    float itemHeight = 0.0f;
    bool isPress = false;
    float pressPosY = 0.0f;
    bool isPlaySound = false;

    void VisitFields(FieldVisitor& v) override;

    void UpdateItems(float dy);
    // The tutorial's and the tip's demonstrations roll the wheel through here.
    void UpdateScrollPos(float dy) { UpdateItems(dy); }
    void OnDragPoolCue(float angle);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetLoopSound(bool on);
};

// The touch area over the table: a tap on a ball selects it, a short tap elsewhere points the cue
// at the spot, a drag turns the cue round the cue ball. It only reports; the cue decides.
class GamePanelPoolCueDirection : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool isPress = false;
    Vector2 preMousePos;
    float pressTime = 0.0f;  // on the fixed-step clock; 0 when the press selected a ball

    void CheckPointer();
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Update() override;
};

// The side-angle slider: 45 degrees at its left end, 0 in the middle, -45 at its right end.
class GameKickDirectionView : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<RectTransform> ball;  // the knob; its parent is the track
    bool isPress = false;
    float minAngle = 45.0f;
    float maxAngle = -45.0f;
    float width = 0.0f;

    void VisitFields(FieldVisitor& v) override;
    void UpdateAngle();
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Billiard
