#pragma once
// The demo screen "UI/Demo/DemoPanel": a button that shows a toast, a toggle, a clip-animated
// badge and a pooled list of 200 levels. It exists for the screen tests, the screenshot and the
// screen benchmark; the game never opens it.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/ListView.h"
#include "framework/ui/UIPanel.h"

class DemoListItem : public ListViewItemBase {
    EVENT_LISTENER(DemoListItem, ListViewItemBase) {}

    Ref<Text> label;
    Ref<Image> background;
    Color normalColor{0.16f, 0.27f, 0.38f, 1.0f};
    Color selectedColor{0.95f, 0.62f, 0.18f, 1.0f};

    void OnListCellSelect(int selectIndex) override;
    void VisitFields(FieldVisitor& v) override;

    // The entry is the level number.
    void OnSetData(const std::any& entry) override;
};

class DemoPanel : public UIPanel {
    EVENT_LISTENER(DemoPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"DemoPanel", "Demo"}; }
    static constexpr int kLevels = 200;
    static constexpr const char* kToastKey = "level_lock";

    Ref<ListViewSimple> list;
    Ref<Text> selectedLabel;
    Ref<Toggle> soundToggle;
    Ref<Text> soundLabel;

    // Bound to the button in the asset.
    void OnToastClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // Fills the list with levels 1 to 200 and selects the first.
    void OnOpen() override;

private:
    void ShowSelection(int index);
    bool wired_ = false;
    void ShowSound(bool on);
};
