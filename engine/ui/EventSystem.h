#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventData.h"

// Marks a canvas as one the pointer can hit (without one, a canvas is drawn but never hit).
class GraphicRaycaster : public MonoBehaviour {
public:
    bool ignoreReversedGraphics = true;
    void VisitFields(FieldVisitor& v) override;
};

// The pointer as the UI sees it in one frame (screen pixels, y up).
struct PointerFrame {
    Vector2 position;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 scroll;
};

// Routes the pointer to UI objects: each frame it raycasts at the pointer and sends, in order,
// pointer down / up / click (press and release of this frame), exit and enter (hover changes),
// then begin-drag, drag and end-drag once the pointer has moved `pixelDragThreshold` pixels from
// the press. Also holds the selected object (submit, cancel and move go to it).
//
// Delivery rules: a press goes to the first object up from the hit that handles pointer down,
// else to the one that handles click; the click goes on release to that same object when the
// release is over it (or its children) and no drag has taken the press over; drags go to the
// first object up from the press that handles drag.
class EventSystem : public MonoBehaviour {
public:
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // The enabled event system (the last one enabled), or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& data);

    // Everything under `position`, topmost first.
    static void RaycastAll(Vector2 position, std::vector<RaycastResult>& results);
    bool IsPointerOverGameObject() const { return pointer_.pointerEnter != nullptr; }
    const PointerEventData& pointer() const { return pointer_; }

    // One frame of pointer input (`now` in unscaled seconds, for double clicks).
    void Process(const PointerFrame& frame, float now);
    // Sends submit / cancel / move to the selected object.
    bool SendSubmit();
    bool SendCancel();
    bool SendMove(MoveDirection direction);

    // The engine's input phase: the current event system reads the engine input and processes it.
    static void ProcessCurrent();

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleEnterExit(GameObject* newEnter);
    void ReleasePointer();
    void DropDestroyed();

    PointerEventData pointer_;
    Ref<GameObject> selected_;
    // Handles of what pointer_ holds raw, to notice objects destroyed between frames.
    Ref<GameObject> enterRef_, pressRef_, rawPressRef_, dragRef_;
    std::vector<Ref<GameObject>> hoveredRefs_;
    bool held_ = false;
    bool hasPosition_ = false;
    bool selecting_ = false;
};
