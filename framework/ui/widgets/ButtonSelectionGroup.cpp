/*
 * Keeps one item of a group shown as chosen. The group links itself to its items, and an item
 * reports a click or its default selection back through that link. The group then raises the key
 * and refreshes the items in its list.
 */
#include "framework/ui/widgets/ButtonSelectionGroup.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"

REGISTER_COMPONENT(ButtonSelectionGroupItem);
REGISTER_COMPONENT(ButtonSelectionGroup);

void ButtonSelectionGroupItem::Start() {
    // Takes the same path as a click, so a default selection raises OnButtonSelect as well.
    if (defaultSelection)
        if (ButtonSelectionGroup* g = group.get()) g->OnGroupItemClick(this);
}

void ButtonSelectionGroupItem::UpdateSelectionState(bool selected) {
    if (GameObject* n = selectedNode.get()) n->SetActive(selected);
    if (GameObject* n = normalNode.get()) n->SetActive(!selected);
}

void ButtonSelectionGroupItem::OnPointerClick(PointerEventData&) {
    if (ButtonSelectionGroup* g = group.get()) g->OnGroupItemClick(this);
}

void ButtonSelectionGroupItem::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("selectedNode", selectedNode);
    v.Field("normalNode", normalNode);
    v.Field("itemKey", itemKey);
    v.Field("defaultSelection", defaultSelection);
    v.Field("group", group);
}

void ButtonSelectionGroup::Awake() {
    // The items need this link before they can report; without it their clicks and default
    // selection do nothing.
    for (const Ref<ButtonSelectionGroupItem>& item : selectionGroupItems)
        if (ButtonSelectionGroupItem* i = item.get()) i->group = this;
}

void ButtonSelectionGroup::OnGroupItemClick(ButtonSelectionGroupItem* item) {
    if (!item) return;
    // Listeners run before the nodes switch, so during the callback the items still show the
    // previous choice.
    if (OnButtonSelect.listenerCount() > 0) OnButtonSelect.Invoke(item->itemKey);
    // With A, B and C listed and B clicked, B shows its selectedNode while A and C return to
    // normalNode.
    for (const Ref<ButtonSelectionGroupItem>& each : selectionGroupItems)
        if (ButtonSelectionGroupItem* i = each.get()) i->UpdateSelectionState(i == item);
}

void ButtonSelectionGroup::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("selectionGroupItems", selectionGroupItems);
    v.Field("OnButtonSelect", OnButtonSelect);
}
