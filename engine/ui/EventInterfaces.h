/*
 * Declares one small interface per UI event, so a component takes on just the events it
 * implements. EventSystem looks receivers up by interface type and hands the matching member
 * function to ExecuteEvents. Pointer and drag handlers get PointerEventData, move handlers get a
 * direction, and the selection, submit and cancel handlers get the base data.
 */
#pragma once

#include "engine/ui/EventData.h"

// Interfaces that components implement to receive UI events. A component receives them only while
// it is active and enabled.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
// Goes to hovered objects that are not in the new target's parent chain, so moving onto a child
// sends the parent no exit.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press, before any movement. A handler can clear useDragThreshold here to start
// dragging on the first move.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Sent before OnEndDrag, while pointerDrag still names the dragged object.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& e) = 0;
};
// Called while the old object is still the selection.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& e) = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& e) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& e) = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& e) = 0;
};
