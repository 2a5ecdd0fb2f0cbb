#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

class Graphic;

// One object under the pointer. Results are ordered topmost first.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // drawing order inside all canvases: higher is drawn later, on top
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

// Data of a submit, cancel, select or move event.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    GameObject* selectedObject = nullptr;

private:
    bool used_ = false;
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    MoveDirection moveDir = MoveDirection::None;
};

// The pointer's state as handlers see it. Positions in screen pixels, y up. Object pointers are
// valid during the frame; the event system drops them when their objects are destroyed.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    GameObject* pointerEnter = nullptr;     // under the pointer now (the handler that got enter)
    GameObject* pointerPress = nullptr;     // got pointer down (or would take the click)
    GameObject* rawPointerPress = nullptr;  // what was under the pointer at the press
    GameObject* pointerDrag = nullptr;      // gets the drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<GameObject*> hovered;  // every object entered, innermost first

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};
