/*
 * Turns left clicks and submits into button callbacks and toggle flips, and keeps the toggles of a
 * group exclusive. Flips go through Set, which may refuse, and which otherwise tells the group,
 * updates the checkmark and notifies listeners. The group in turn writes its toggles' private
 * state to switch the others off. Membership follows enabling: a toggle joins its group in
 * OnEnable and leaves it in OnDisable.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("onClick", onClick);
}

// A toggle that is not active only stores the group here, and OnEnable registers it later. The old
// group is left first, so setting the same group again still ends with one entry.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool another = false;
        for (Toggle* t : g->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // The state changes before the group is told, so listeners of the toggles being switched off
    // already see this one on.
    isOn_ = on;
    if (on && g && g->isActiveAndEnabled() && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    // Through the tint, so the checkmark keeps its own colour and alpha.
    if (Graphic* g = graphic.get()) g->tint.a = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // When several toggles start on, the last one enabled wins; the others go off without
        // raising onValueChanged.
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", isOn_);
    v.Field("graphic", graphic);
    v.Field("group", group_);
    v.Field("onValueChanged", onValueChanged);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const Ref<Toggle>& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle is gone are swept out along the way.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

// Writes isOn_ directly instead of calling Set, so the keep-one check does not apply and no
// further group call follows. The loop runs over a copy because listeners may add or remove
// toggles.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& r : snapshot) {
        Toggle* t = r.get();
        if (!t || t == toggle || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Without this, Set would refuse the last toggle: with A and B both on, B could not go off
    // once A had.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) {
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = keep;
}

void ToggleGroup::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("allowSwitchOff", allowSwitchOff);
}
