#pragma once
// The cue screen's controls for the cue shown: unlock or upgrade with its price and fragment
// bar, and equip. They stay registered while hidden, so a cue event sent meanwhile still
// updates them.
#include <string>

#include "engine/events/EventListener.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"

class Text;
struct PoolCueCost;

// The parts of an unlock-or-upgrade control that show the price.
struct PoolCuePriceLooks {
    Ref<GameObject> upAd, upLock, upFull;
    Ref<GameObject> fragLock, fragFull;
    Ref<Text> fragNumTxt, glodCostTxt;

    // The fragment bar and the texts for the cost's fill and counts.
    void ShowCost(const PoolCueCost& cost) const;
    void VisitFields(FieldVisitor& v);
};

class PoolCueUpgradeButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(PoolCueUpgradeButton, EventListener) {
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &PoolCueUpgradeButton::UpdateView);
        bind.On(GamePanelEventEnum::PoolCueEquipChange, &PoolCueUpgradeButton::UpdateView);
        bind.On(GamePanelEventEnum::PoolCueLevelChange, &PoolCueUpgradeButton::UpdateView);
    }
    bool ListenOnlyActive() const override { return false; }

    PoolCuePriceLooks looks;
    Ref<GameObject> unLockBtn, unLockUnvalidBtn;
    std::string curCueId;

    void UpdateView(std::string id);
    // Unlocks or upgrades the shown cue; false (nothing spent) when the price is not there.
    bool OnUpgradeClick();
    void OnPointerClick(PointerEventData& e) override;
    // The tutorial's tap: the unlock, and on to the equip button only once it has happened.
    void OnGuideClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;
};

class PoolCueEquipButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(PoolCueEquipButton, EventListener) {
        bind.On(GamePanelEventEnum::PoolCuePanelSelected, &PoolCueEquipButton::OnSelectedChange);
        bind.On(GamePanelEventEnum::PoolCueEquipChange, &PoolCueEquipButton::OnSelectedChange);
        bind.On(GamePanelEventEnum::PoolCueLevelChange, &PoolCueEquipButton::OnSelectedChange);
    }
    bool ListenOnlyActive() const override { return false; }

    std::string cueId;

    void OnSelectedChange(std::string id);
    void OnPointerClick(PointerEventData& e) override;
    void OnGuideClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};

// A second upgrade-and-equip control. Not an event listener: nothing refreshes it on its own,
// and the screen does not carry it.
class PoolCueButtons : public MonoBehaviour {
public:
    Ref<GameObject> upBtn;
    PoolCuePriceLooks looks;
    std::string curCueId;

    void UpdateView(const std::string& id);
    void OnEquipClick();
    bool OnUpgradeClick();
    void VisitFields(FieldVisitor& v) override;
};

// Holds a cue id and does nothing with it.
class PoolCueUnlockButton : public EventListener {
    EVENT_LISTENER(PoolCueUnlockButton, EventListener) {}
    bool ListenOnlyActive() const override { return false; }

    std::string curCueId;
};
