/*
 * Fills a pooled list with level numbers and mirrors the list's selection and a sound toggle in
 * two labels. OnOpen attaches the listeners once, then hands over the data and refreshes both
 * labels from the current state of the list and the toggle.
 */
#include "setups/DemoPanel.h"

#include <numeric>
#include <vector>

#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(DemoPanel);
REGISTER_PANEL(DemoPanel);
REGISTER_COMPONENT(DemoListItem);

void DemoListItem::OnSetData(const std::any& entry) {
    // The entry must hold exactly an int: for another type any_cast returns null and the label
    // keeps its former text.
    const int* level = std::any_cast<int>(&entry);
    if (label && level) label->SetText("Level " + std::to_string(*level));
}

void DemoListItem::OnListCellSelect(int selectIndex) {
    // Sets both cases, since a reused cell may still carry the selected colour.
    if (background) background->color = selectIndex == index ? selectedColor : normalColor;
}

void DemoListItem::VisitFields(FieldVisitor& v) {
    ListViewItemBase::VisitFields(v);
    v.Field("label", label);
    v.Field("background", background);
    v.Field("normalColor", normalColor);
    v.Field("selectedColor", selectedColor);
}

void DemoPanel::OnOpen() {
    if (!list) return;
    std::vector<int> levels(kLevels);
    std::iota(levels.begin(), levels.end(), 1);
    // Guards against a second set of listeners when the panel opens again.
    if (!wired_) {
        wired_ = true;
        Ref<DemoPanel> self = this;
        list->cellSelectHandler.AddListener([self](int index, const std::any&) {
            if (self) self->ShowSelection(index);
        });
        if (soundToggle) {
            soundToggle->onValueChanged.AddListener([self](bool on) {
                if (self) self->ShowSound(on);
            });
        }
    }
    list->SetData(levels);
    ShowSelection(list->selectIndex());
    if (soundToggle) ShowSound(soundToggle->isOn());
}

void DemoPanel::ShowSelection(int index) {
    // The index counts from 0 and levels from 1, so index 4 reads "Level 5".
    if (selectedLabel) selectedLabel->SetText("Selected: Level " + std::to_string(index + 1));
}

void DemoPanel::ShowSound(bool on) {
    if (soundLabel) soundLabel->SetText(on ? "Sound on" : "Sound off");
}

void DemoPanel::OnToastClick() { UIManager::Instance()->ShowTipMessage(kToastKey); }

bool DemoPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    if (method == "OnToastClick") {
        OnToastClick();
        return true;
    }
    return UIPanel::ReceiveMessage(method, arg);
}

void DemoPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("list", list);
    v.Field("selectedLabel", selectedLabel);
    v.Field("soundToggle", soundToggle);
    v.Field("soundLabel", soundLabel);
}
