#pragma once
// A failure dialog with the level's best combo; the level flow does not open it.
#include "framework/ui/UIPanel.h"

class Text;

class GameFailPanel : public UIPanel {
    EVENT_LISTENER(GameFailPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"GameFailPanel", "GameFailPanel"}; }

    Ref<Text> comboTxt;

    void OnCloseClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};
