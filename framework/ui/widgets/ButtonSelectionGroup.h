#pragma once
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UISignal.h"

class ButtonSelectionGroup;

// One choice of a selection group: shows `selectedNode` while chosen and `normalNode` otherwise;
// a click chooses it. With `defaultSelection` it chooses itself on its first frame.
class ButtonSelectionGroupItem : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> selectedNode;
    Ref<GameObject> normalNode;
    std::string itemKey;
    bool defaultSelection = false;
    Ref<ButtonSelectionGroup> group;  // set by the group

    void UpdateSelectionState(bool selected);
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

// A set of items of which one is chosen; every choice, a repeated one included, raises
// OnButtonSelect with the item's key.
class ButtonSelectionGroup : public MonoBehaviour {
public:
    std::vector<Ref<ButtonSelectionGroupItem>> selectionGroupItems;
    UISignal<std::string> OnButtonSelect;

    void OnGroupItemClick(ButtonSelectionGroupItem* item);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
};
