#pragma once
// The cue collection: the list of cues, the selected cue's turning model and stats, and its
// unlock, upgrade and equip controls. The second tutorial's overlay is pointed at its buttons.
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class RectTransform;

class PoolCuePanel : public UIPanel {
    EVENT_LISTENER(PoolCuePanel, UIPanel) {
        bind.On(UIEvent::FoucsPoolCueLevelUpBtn, &PoolCuePanel::OnFoucsPoolCueLevelUpBtn);
        bind.On(UIEvent::FoucsPoolCueEquipBtn, &PoolCuePanel::OnFoucsPoolCueEquipBtn);
        bind.On(UIEvent::FoucsPoolCueCloseBtn, &PoolCuePanel::OnFoucsPoolCueCloseBtn);
    }

    static UIPanelAttribute PanelAttribute() { return {"PoolCuePanel", "PoolCuePanel"}; }

    Ref<RectTransform> levelUpBtn, equipBtn, backBtn;

    void OnFoucsPoolCueLevelUpBtn();
    void OnFoucsPoolCueEquipBtn();
    void OnFoucsPoolCueCloseBtn();
    void VisitFields(FieldVisitor& v) override;
};

class PoolCueCloseButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
    // The tutorial's last tap here: closes the screen and opens the next level's target dialog.
    void OnGuideClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};
