#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UISignal.h"

// Raises onClick on a click or a submit while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UISignal<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void VisitFields(FieldVisitor& v) override;
};

class ToggleGroup;

// An on/off control: a click or submit flips it, its checkmark graphic shows when on, and
// onValueChanged reports each change. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;  // the checkmark
    UISignal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public MonoBehaviour {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void VisitFields(FieldVisitor& v) override;

private:
    std::vector<Ref<Toggle>> toggles_;
};
