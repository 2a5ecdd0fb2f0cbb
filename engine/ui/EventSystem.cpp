/*
 * Turns the mouse state of each frame into UI events. One frame hook calls ProcessCurrent, which
 * updates the canvases, reads the input and passes it to Process on the current system. Process
 * raycasts, then handles press, release, enter and exit, and dragging, in that order, keeping its
 * state in pointer_. Raw object pointers there are paired with Ref members, and DropDestroyed must
 * run before the raw ones are used in a new frame. Selection is kept apart and gets submit, cancel
 * and move events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

REGISTER_COMPONENT(GraphicRaycaster);
REGISTER_COMPONENT(EventSystem);

namespace {

// Works as a stack: the system enabled last is current, and disabling it hands over to the one
// enabled before it.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}

bool HasRaycaster(const Canvas* c) {
    for (GraphicRaycaster* r : c->gameObject()->GetComponents<GraphicRaycaster>())
        if (r->enabled()) return true;
    return false;
}

// Every enabled filter on the graphic's own object has to accept the point; this function does not
// look at parents.
bool FiltersAccept(const GameObject* go, Vector2 p) {
    for (Component* c : go->components()) {
        const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c);
        const auto* b = dynamic_cast<const Behaviour*>(c);
        if (filter && b && b->enabled() && !filter->IsRaycastLocationValid(p)) return false;
    }
    return true;
}

// The chain from an object up to its root, innermost first.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}

}  // namespace

void GraphicRaycaster::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("ignoreReversedGraphics", ignoreReversedGraphics);
}

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
    // Pointer events are delivered in the input phase, right after the input is read.
    static const bool hooked [[maybe_unused]] = [] {
        Input::AttachToEngineLoop();
        EngineLoop::AddFrameHook(
            FramePhase::Input, [] { ProcessCurrent(); }, 100);
        return true;
    }();
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so exit handlers called by ReleasePointer no longer find this system
    // among the enabled ones.
    std::erase(Systems(), this);
    ReleasePointer();
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& results) {
    results.clear();
    int depth = 0;
    for (Canvas* unit : CanvasWalk::SortedUnits()) {
        // One enabled raycaster on the unit's canvas decides for all graphics in the unit,
        // including those under nested canvases that do not draw on their own.
        const bool hittable = HasRaycaster(unit);
        CanvasWalk::Unit(unit, [&](Graphic* g, const CanvasWalk::State& s) {
            // Counted before any rejection, so depth is the drawing position across all units and
            // not the number of hits.
            ++depth;
            if (!hittable || !g->raycastTarget || !s.blocksRaycasts) return;
            // The clip's edges count as inside.
            if (s.clipped && !(p.x >= s.clip.xMin() && p.x <= s.clip.xMax() && p.y >= s.clip.yMin() &&
                               p.y <= s.clip.yMax()))
                return;
            if (!g->Raycast(p) || !FiltersAccept(g->gameObject(), p)) return;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.sortingLayer = unit->sortingLayerID();
            r.sortingOrder = unit->sortingOrder;
            r.depth = depth;
            r.screenPosition = p;
            results.push_back(r);
        });
    }
    // Hits were collected in drawing order, so this puts the last drawn, topmost graphic first,
    // which is the one Process takes.
    std::stable_sort(results.begin(), results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data;
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    // A selection changed from inside a select or deselect handler is refused, as it would recurse.
    if (selecting_ || go == selected_.get()) return;
    selecting_ = true;
    // selected_ still holds the old object while OnDeselect runs, and is already the new one when
    // OnSelect runs.
    ExecuteEvents::Execute(selected_.get(), data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    data.selectedObject = go;
    ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::SendSubmit() {
    BaseEventData data;
    data.selectedObject = selected_.get();
    return ExecuteEvents::Execute(selected_.get(), data, &ISubmitHandler::OnSubmit);
}

bool EventSystem::SendCancel() {
    BaseEventData data;
    data.selectedObject = selected_.get();
    return ExecuteEvents::Execute(selected_.get(), data, &ICancelHandler::OnCancel);
}

bool EventSystem::SendMove(MoveDirection direction) {
    if (!sendNavigationEvents) return false;
    AxisEventData data;
    data.moveDir = direction;
    data.selectedObject = selected_.get();
    return ExecuteEvents::Execute(selected_.get(), data, &IMoveHandler::OnMove);
}

// A raw pointer cannot tell that its object was destroyed, but the matching Ref turns empty, so
// each pair is compared here. Losing the dragged object also ends the drag, with no OnEndDrag.
void EventSystem::DropDestroyed() {
    PointerEventData& e = pointer_;
    if (!enterRef_) e.pointerEnter = nullptr;
    if (!pressRef_) e.pointerPress = nullptr;
    if (!rawPressRef_) e.rawPointerPress = nullptr;
    if (!dragRef_) {
        e.pointerDrag = nullptr;
        e.dragging = false;
    }
    std::vector<GameObject*> alive;
    std::vector<Ref<GameObject>> refs;
    for (size_t i = 0; i < hoveredRefs_.size(); ++i) {
        if (GameObject* go = hoveredRefs_[i].get()) {
            alive.push_back(go);
            refs.push_back(hoveredRefs_[i]);
        }
    }
    // Both lists are rebuilt together to keep the same objects at the same indices.
    e.hovered = alive;
    hoveredRefs_ = refs;
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& e = pointer_;
    // A null target with hovered objects left does not stop here: when the entered object was
    // destroyed but its parents live on, the parents still need their exit.
    if (newEnter == e.pointerEnter && (newEnter || e.hovered.empty())) return;
    // Exit the objects the pointer left and enter the ones it reached, innermost first; objects
    // above both the old and the new target hear nothing.
    const std::vector<GameObject*> newChain = Chain(newEnter);
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) {
        return std::find(v.begin(), v.end(), g) != v.end();
    };
    const std::vector<GameObject*> oldChain = e.hovered;
    // Moving from A to B, both children of Panel, exits A and enters B; Panel is in both chains
    // and is skipped.
    for (GameObject* g : oldChain)
        if (!contains(newChain, g)) ExecuteEvents::Execute(g, e, &IPointerExitHandler::OnPointerExit);
    e.pointerEnter = newEnter;
    enterRef_ = newEnter;
    for (GameObject* g : newChain)
        if (!contains(oldChain, g)) ExecuteEvents::Execute(g, e, &IPointerEnterHandler::OnPointerEnter);
    // Stored after the handlers have run, so during enter and exit calls hovered still lists the
    // old chain.
    e.hovered = newChain;
    hoveredRefs_.assign(newChain.begin(), newChain.end());
}

// Sends exits to what is still hovered and forgets the press and the drag without sending
// OnPointerUp or OnEndDrag.
void EventSystem::ReleasePointer() {
    // Objects may have gone since the last frame (a whole scene at reset): no exit for them.
    DropDestroyed();
    HandleEnterExit(nullptr);
    pointer_.pointerPress = pointer_.rawPointerPress = pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pressRef_ = rawPressRef_ = dragRef_ = nullptr;
    held_ = false;
}

void EventSystem::Process(const PointerFrame& frame, float now) {
    PointerEventData& e = pointer_;
    DropDestroyed();
    e.Reset();
    // The first frame has no earlier position to compare with, so it reports no movement.
    e.delta = hasPosition_ ? frame.position - e.position : Vector2::zero;
    e.position = frame.position;
    e.scrollDelta = frame.scroll;
    hasPosition_ = true;

    std::vector<RaycastResult> hits;
    RaycastAll(e.position, hits);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = e.pointerCurrentRaycast.gameObject;

    // Press and release are tested one after the other, so a click that begins and ends within one
    // frame is still delivered.
    if (frame.pressedThisFrame && !held_) {
        held_ = true;
        e.eligibleForClick = true;
        // Keeps movement made in the press frame from starting a drag further down.
        e.delta = Vector2::zero;
        e.dragging = false;
        // Set again for each press, before OnInitializePotentialDrag gets its chance to turn it
        // off.
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        // Pressing elsewhere than on the selection deselects it.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get())
            SetSelectedGameObject(nullptr);
        // Runs after the deselection above, so a selection made by a pointer-down handler stays.
        // When nothing takes the pointer down, the object that would handle a click becomes the
        // pressed one.
        GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over, e, &IPointerDownHandler::OnPointerDown);
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (pressed == e.pointerPress && now - e.clickTime < 0.3f) {
            ++e.clickCount;
        } else {
            e.clickCount = 1;
        }
        e.clickTime = now;
        e.pointerPress = pressed;
        e.rawPointerPress = over;
        pressRef_ = pressed;
        rawPressRef_ = over;
        e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        dragRef_ = e.pointerDrag;
        if (e.pointerDrag)
            ExecuteEvents::Execute(e.pointerDrag, e,
                                   &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (frame.releasedThisFrame && held_) {
        held_ = false;
        ExecuteEvents::Execute(e.pointerPress, e, &IPointerUpHandler::OnPointerUp);
        // A click needs the handler found under the pointer now to be the object that was pressed;
        // releasing elsewhere gives none.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (e.pointerPress && e.pointerPress == clickHandler && e.eligibleForClick) {
            ExecuteEvents::Execute(e.pointerPress, e, &IPointerClickHandler::OnPointerClick);
        } else if (e.pointerDrag && e.dragging) {
            // OnDrop comes before the drag state is cleared, so the receiver can still read
            // pointerDrag. It is sent only when the release was not a click.
            ExecuteEvents::ExecuteHierarchy(over, e, &IDropHandler::OnDrop);
        }
        e.eligibleForClick = false;
        e.pointerPress = e.rawPointerPress = nullptr;
        pressRef_ = rawPressRef_ = nullptr;
        if (e.pointerDrag && e.dragging)
            ExecuteEvents::Execute(e.pointerDrag, e, &IEndDragHandler::OnEndDrag);
        e.pointerDrag = nullptr;
        dragRef_ = nullptr;
        e.dragging = false;
    }

    // Comes after press and release, so an object reached and pressed in the same frame gets
    // OnPointerDown before OnPointerEnter.
    HandleEnterExit(over);

    if (frame.scroll.sqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy(over, e, &IScrollHandler::OnScroll);

    if (held_ && e.pointerDrag) {
        const bool moving = e.IsPointerMoving();
        const float threshold = static_cast<float>(pixelDragThreshold);
        // The distance is measured from the press position, so slow movement adds up over frames.
        // With a threshold of 10, an offset of (6, 8) gives 36 + 64 = 100, which reaches 10
        // squared and starts the drag.
        if (moving && !e.dragging &&
            (!e.useDragThreshold || (e.pressPosition - e.position).sqrMagnitude() >= threshold * threshold)) {
            // dragging is still false inside OnBeginDrag; the first OnDrag follows in the same
            // frame.
            ExecuteEvents::Execute(e.pointerDrag, e, &IBeginDragHandler::OnBeginDrag);
            e.dragging = true;
        }
        if (e.dragging && moving) {
            // A drag takes the press over: no click follows.
            if (e.pointerPress != e.pointerDrag) {
                // The pressed object gets its OnPointerUp now, because pointerPress is cleared
                // here and the later release will not reach it. When one object holds both press
                // and drag, the press is kept and a release over it can still click.
                ExecuteEvents::Execute(e.pointerPress, e, &IPointerUpHandler::OnPointerUp);
                e.eligibleForClick = false;
                e.pointerPress = e.rawPointerPress = nullptr;
                pressRef_ = rawPressRef_ = nullptr;
            }
            ExecuteEvents::Execute(e.pointerDrag, e, &IDragHandler::OnDrag);
        }
    }
}

void EventSystem::ProcessCurrent() {
    EventSystem* es = current();
    if (!es || !es->isActiveAndEnabled()) return;
    // Brings layout up to date first, so the raycast tests the rectangles of this frame.
    Canvas::ForceUpdateCanvases();
    PointerFrame f;
    const Vector3 m = Input::mousePosition();
    f.position = {m.x, m.y};
    f.pressedThisFrame = Input::GetMouseButtonDown(0);
    f.releasedThisFrame = Input::GetMouseButtonUp(0);
    es->Process(f, Time::unscaledTime());
}

void EventSystem::VisitFields(FieldVisitor& v) {
    // Only settings are visited; pointer and selection state are left out.
    MonoBehaviour::VisitFields(v);
    v.Field("pixelDragThreshold", pixelDragThreshold);
    v.Field("sendNavigationEvents", sendNavigationEvents);
}
