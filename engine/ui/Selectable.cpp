/*
 * Keeps hover, press and selection flags from the event callbacks and turns them into one state,
 * whose colour is written to the target graphic as a tint. Selection goes through the event
 * system: Select() only asks it, and selected_ becomes true in OnSelect alone. Move events follow
 * the named neighbours and select the one found. Whatever changes a flag while the control is
 * enabled must call UpdateVisuals() afterwards, as nothing here polls the state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(Selectable);

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // The event system is told to drop the selection, so that it does not go on holding a control
    // that was switched off.
    if (!on && selected_)
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(nullptr);
    UpdateVisuals();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: a control that is hovered, selected and held shows Pressed.
    // Disabled hides the flags without clearing them.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisuals() {
    Graphic* g = targetGraphic.get();
    if (transition != Transition::ColorTint || !g) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        default:
            break;
    }
    // The tint multiplies the graphic's own colour, which stays the graphic's.
    g->tint = c * colors.colorMultiplier;
}

Selectable* Selectable::Neighbour(const Ref<Selectable>& s) const {
    if (navigation.mode != Navigation::Mode::Explicit) return nullptr;
    Selectable* n = s.get();
    // An unusable neighbour ends the search; the one beyond it is not tried.
    return n && n->isActiveAndEnabled() && n->IsInteractable() ? n : nullptr;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    UpdateVisuals();
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Select();
    pressed_ = true;
    UpdateVisuals();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // No button or interactable check here, so a press also ends on a control that was disabled
    // while held.
    pressed_ = false;
    UpdateVisuals();
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    UpdateVisuals();
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    UpdateVisuals();
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDir) {
        case MoveDirection::Up:
            next = FindSelectableOnUp();
            break;
        case MoveDirection::Down:
            next = FindSelectableOnDown();
            break;
        case MoveDirection::Left:
            next = FindSelectableOnLeft();
            break;
        case MoveDirection::Right:
            next = FindSelectableOnRight();
            break;
        default:
            break;
    }
    if (next) {
        next->Select();
        // Used only when a neighbour took the selection; otherwise the event stays unused.
        e.Use();
    }
}

void Selectable::OnEnable() { UpdateVisuals(); }

void Selectable::OnDisable() {
    // Cleared without repainting; OnEnable repaints.
    hovered_ = pressed_ = false;
    // The selection is cleared only if it is still this object, which keeps one that has already
    // moved elsewhere.
    if (selected_)
        if (EventSystem* es = EventSystem::current())
            if (es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    selected_ = false;
}

void Selectable::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("interactable", interactable_);
    v.Field("transition", transition);
    v.Field("colors", colors);
    v.Field("targetGraphic", targetGraphic);
    v.Field("navigation", navigation);
}
