/*
 * Declares the base for controls that react to pointer, selection and move events, with the
 * navigation links and state colours it is set up by. Events change the private flags,
 * currentSelectionState() reduces them to one state, and UpdateVisuals() picks the colour for it.
 */
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

class Graphic;

// Where the move keys lead from a selectable: nowhere, or to the explicitly named neighbours.
struct Navigation {
    // Neighbour() follows links in Explicit mode only; with any other value all four directions
    // lead nowhere.
    enum class Mode { None = 0, Explicit = 4 };
    Mode mode = Mode::Explicit;
    // Each link is one-way: naming B to the right of A does not make A the left neighbour of B.
    Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    void VisitFields(FieldVisitor& v) {
        v.Field("mode", mode);
        v.Field("selectOnUp", selectOnUp);
        v.Field("selectOnDown", selectOnDown);
        v.Field("selectOnLeft", selectOnLeft);
        v.Field("selectOnRight", selectOnRight);
    }
};

// Tints that multiply the graphic's own colour: a red of 0.5 under the pressed 0.78 shows as 0.39,
// and the disabled alpha of 0.5 halves the opacity.
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    void VisitFields(FieldVisitor& v) {
        v.Field("normalColor", normalColor);
        v.Field("highlightedColor", highlightedColor);
        v.Field("pressedColor", pressedColor);
        v.Field("selectedColor", selectedColor);
        v.Field("disabledColor", disabledColor);
        v.Field("colorMultiplier", colorMultiplier);
    }
};

// A control the pointer and the move keys can reach. It is interactable when its own flag is set
// and every canvas group above allows it; its target graphic is tinted by state.
class Selectable : public MonoBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // With None the tint is no longer written, so the graphic keeps the last one it got.
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // May be empty: states are still tracked, but nothing is tinted.
    Ref<Graphic> targetGraphic;
    Navigation navigation;

    // The control's own flag alone; IsInteractable() also asks the canvas groups.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    void Select();
    SelectionState currentSelectionState() const;

    Selectable* FindSelectableOnUp() const { return Neighbour(navigation.selectOnUp); }
    Selectable* FindSelectableOnDown() const { return Neighbour(navigation.selectOnDown); }
    Selectable* FindSelectableOnLeft() const { return Neighbour(navigation.selectOnLeft); }
    Selectable* FindSelectableOnRight() const { return Neighbour(navigation.selectOnRight); }

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    // An override must call this one, or the hover, press and selection flags survive until the
    // control is enabled again.
    void OnDisable() override;
    void UpdateVisuals();

private:
    Selectable* Neighbour(const Ref<Selectable>& s) const;

    // Visited as a field, unlike the three flags below, which follow events at run time.
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};
