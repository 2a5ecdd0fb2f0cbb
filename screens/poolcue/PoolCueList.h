#pragma once
// The cue screen's list of every cue, first one selected on opening, with previous and next
// buttons; each cell shows owned or locked, equipped, selected and a red dot when it can be
// upgraded now.
#include <any>
#include <string>

#include "flow/cues/PoolCueManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/ListView.h"

class Image;
class Text;
class TextMultipleLanguages;

class PoolCueList : public ListViewSimple {
public:
    Ref<GameObject> preBtn, nextBtn;

    void OnCellSelectHandle(int index, const std::any& data) override;
    void UpdateButtons();
    void OnPreButtonClick();
    void OnNextButtonClick();
    void OnSelectIndexChange();
    // Scrolls `cell` into view when it is not; true when it already was.
    bool IsInView(RectTransform* cell);
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

class PoolCueItem : public ListViewItemBase {
    EVENT_LISTENER(PoolCueItem, ListViewItemBase) {
        bind.On(GamePanelEventEnum::PoolCueEquipChange, &PoolCueItem::UpdateView);
        bind.On(GameEventEnum::PlayerItemChange, &PoolCueItem::OnItemChange);
    }

    PoolCueLevelConfigsData* data = nullptr;  // the cue's base row, owned by the cue table
    Ref<GameObject> unlockObj;
    Ref<Image> unlockIcon;
    Ref<GameObject> lockObj;
    Ref<Image> lockIcon;
    Ref<GameObject> equipObj, selectObj;
    Ref<Text> nameTxt;
    Ref<GameObject> redTip;
    Ref<TextMultipleLanguages> nameTxtCtrl;

    bool IsUnlock() const;
    bool IsEquip() const;
    bool IsSelect() const;
    void OnSetData(const std::any& value) override;
    void OnListCellSelect(int) override { UpdateView(); }
    void UpdateView();
    void OnItemChange();
    // The tutorial's tap on the second cue: select it, then point at its unlock or equip button.
    void OnGuideClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;
};
