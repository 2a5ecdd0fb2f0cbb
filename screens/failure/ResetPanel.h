#pragma once
// The retry-or-leave dialog of a lost level.
#include "framework/ui/UIPanel.h"

class Text;

class ResetPanel : public UIPanel {
    EVENT_LISTENER(ResetPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"ResetPanel", "ResetPanel"}; }

    Ref<Text> levelTxt;  // optional

    void OnResetClick();
    // Leaves the level; the loss is reported once the level map is up.
    void OnCloseClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};
