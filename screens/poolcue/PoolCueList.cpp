/*
 * Shows the cues as selectable cells and tells the rest of the screen which one is chosen by
 * sending PoolCuePanelSelected. Start fills the list and announces the first row; after that each
 * cell selection refreshes the arrows and sends the new id. The arrow buttons change the index and
 * then scroll the content to it. Cells keep a pointer to their row and redraw their state from
 * PoolCueManager. The list and its cells also move the tutorial along through
 * GlobalValue::Guide2Step.
 */
#include "screens/poolcue/PoolCueList.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/items/ItemManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(PoolCueList);
REGISTER_COMPONENT(PoolCueItem);

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The `any` holds a pointer, so the cast yields a pointer to that pointer. This form of any_cast
// returns null on another type instead of throwing, and the type must match exactly: a stored
// pointer to const would not be found.
const PoolCueLevelConfigsData* RowOf(const std::any& data) {
    const auto* row = std::any_cast<PoolCueLevelConfigsData*>(&data);
    return row ? *row : nullptr;
}

}  // namespace

// --- PoolCueList ---

void PoolCueList::Start() {
    const std::vector<PoolCueLevelConfigsData*> rows = PoolCueManager::Instance()->GetPoolCueBaseConfigDatas();
    SetDataAndStartIndex(rows, 0);
    UpdateButtons();
    // Announces the row at start index 0; front() must not be called on an empty vector, hence the
    // test.
    if (!rows.empty()) EventBus::Send(GamePanelEventEnum::PoolCuePanelSelected, rows.front()->cueid);
    if (GlobalValue::Guide2Step == Guide2StepEnum::FocusPoolCue2) {
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::FocusPoolCue2));
        // Index 1 is the second cell, which can be asked for only once the data is set. The step
        // then becomes ClickPoolCue2, the one PoolCueItem::OnGuideClick records.
        UIManager::Instance()->ShowGuideFoucsMask(GetItemEntity(1));
        GlobalValue::Guide2Step = Guide2StepEnum::ClickPoolCue2;
    }
}

void PoolCueList::OnCellSelectHandle(int index, const std::any& data) {
    ListViewSimple::OnCellSelectHandle(index, data);
    UpdateButtons();
    // Data that is not a cue row still refreshes the arrows but sends no event.
    if (const PoolCueLevelConfigsData* row = RowOf(data))
        EventBus::Send(GamePanelEventEnum::PoolCuePanelSelected, row->cueid);
}

void PoolCueList::UpdateButtons() {
    // With three rows, index 0 shows only next, index 1 both, and index 2 only previous. A single
    // row shows neither.
    Show(preBtn, selectIndex() > 0);
    Show(nextBtn, selectIndex() < GetDataCount() - 1);
}

void PoolCueList::OnPreButtonClick() {
    // The bound is tested here too, because the method can be called by name whatever the button's
    // visibility.
    if (selectIndex() <= 0) return;
    SetSelectIndex(selectIndex() - 1);
    OnSelectIndexChange();
}

void PoolCueList::OnNextButtonClick() {
    if (selectIndex() >= GetDataCount() - 1) return;
    SetSelectIndex(selectIndex() + 1);
    OnSelectIndexChange();
}

// Brings the selected cell into view in one of two ways. If an active cell already carries the
// index, IsInView moves the content just far enough; otherwise the content jumps to the index's
// anchor position and the list is refreshed for that place.
void PoolCueList::OnSelectIndexChange() {
    RectTransform* c = content.get();
    if (!c) return;
    // The size is set first because IsInView measures against the content's height.
    c->SetSizeDelta(GetContentSize());
    for (const Ref<ListViewItemBase>& cell : activeItemCells) {
        ListViewItemBase* item = cell.get();
        if (item && item->gameObject()->activeSelf() && item->index == selectIndex()) {
            IsInView(item->rectTransform());
            return;
        }
    }
    c->SetAnchoredPosition(GetContentAnchorPos(selectIndex(), true));
    RefreshListView();
}

// Works in offsets from the top of the view, with down as negative and the cell's y taken from the
// content's middle. For H 1000, h 100 and y0 0, a cell at y 450 has its top at 0 and just fits.
bool PoolCueList::IsInView(RectTransform* cell) {
    RectTransform* c = content.get();
    if (!c || !cell) return true;
    const float H = c->rect().height, y0 = c->anchoredPosition().y;
    const float y = cell->anchoredPosition().y, h = cell->rect().height;
    const float top = y - H / 2 + y0 + h / 2;
    if (top > 0) {
        // Moves by the overshoot alone: the cell above with y0 at 80 has its top at 80, so y0 goes
        // back to 0.
        c->SetAnchoredPosition(Vector2(c->anchoredPosition().x, y0 - top));
        return false;
    }
    const float viewHeight = scrollRect ? dynamic_cast<RectTransform*>(scrollRect->transform())->rect().height : 0.0f;
    const float bottom = y - H / 2 + y0 - h / 2;
    if (bottom < -viewHeight) {
        // In a view 300 high with y0 0, a cell at y 50 has its bottom at -500, which is 200 too
        // low, so y0 becomes 200.
        c->SetAnchoredPosition(Vector2(c->anchoredPosition().x, y0 - (bottom + viewHeight)));
        return false;
    }
    return true;
}

bool PoolCueList::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnPreButtonClick", &PoolCueList::OnPreButtonClick}, {"OnNextButtonClick", &PoolCueList::OnNextButtonClick}}) ||
           ListViewSimple::ReceiveMessage(method, arg);
}

void PoolCueList::VisitFields(FieldVisitor& v) {
    ListViewSimple::VisitFields(v);
    v.Field("preBtn", preBtn);
    v.Field("nextBtn", nextBtn);
}

// --- PoolCueItem ---

bool PoolCueItem::IsUnlock() const { return data && PoolCueManager::Instance()->IsUnlock(data->cueid); }
bool PoolCueItem::IsEquip() const { return data && PoolCueManager::Instance()->GetEquipPoolCueID() == data->cueid; }
// A cell without a list counts as not selected.
bool PoolCueItem::IsSelect() const {
    const IListView* list = listView.get();
    return list && list->selectIndex() == index;
}

void PoolCueItem::OnSetData(const std::any& value) {
    // RowOf returns a const pointer while the member is not const, hence the cast. Data of another
    // type leaves the member null, which the cell's methods test for.
    data = const_cast<PoolCueLevelConfigsData*>(RowOf(value));
    UpdateView();
}

void PoolCueItem::UpdateView() {
    if (!data) return;
    const bool owned = IsUnlock();
    Show(unlockObj, owned);
    Show(lockObj, !owned);
    Show(equipObj, IsEquip());
    Show(selectObj, IsSelect());
    // Name and icon come from the item table under the same cue id. Both icons get the same
    // sprite, so it is right whichever of the locked and unlocked objects shows. Without a row
    // they are left alone, and the red dot is still refreshed.
    if (const ItemConfigsData* item = ConfigManager::Instance()->FindConfigData<ItemConfigs>(data->cueid)) {
        if (nameTxt) nameTxtCtrl = Ref<TextMultipleLanguages>(EngineExten::SetMultiLanguage(nameTxt.get(), item->name));
        if (lockIcon) EngineExten::SetDynamicSprite(lockIcon.get(), item->icon);
        if (unlockIcon) EngineExten::SetDynamicSprite(unlockIcon.get(), item->icon);
    }
    OnItemChange();
}

// Runs on item changes as well, where only the red dot is worked out again and the rest of the
// cell stays untouched.
void PoolCueItem::OnItemChange() {
    if (data) Show(redTip, PoolCueManager::Instance()->CanUpgradePoolCue(data->cueid));
}

void PoolCueItem::OnGuideClick() {
    if (!data) return;
    if (GlobalValue::Guide2Step == Guide2StepEnum::ClickPoolCue2)
        GuideManager::Instance()->Record(2, static_cast<int>(Guide2StepEnum::ClickPoolCue2));
    // Selection comes before the focus events, so the cue is chosen before the tutorial points at
    // a button for it.
    if (IListView* list = listView.get()) list->SetSelectIndex(index);
    // An owned cue skips the unlock step and goes straight to equipping.
    if (ItemManager::Instance()->HaveItem(data->cueid)) {
        EventBus::Send(UIEvent::FoucsPoolCueEquipBtn);
        GlobalValue::Guide2Step = Guide2StepEnum::FocusEquipButton;
    } else {
        EventBus::Send(UIEvent::FoucsPoolCueLevelUpBtn);
        GlobalValue::Guide2Step = Guide2StepEnum::FocusUnlockButton;
    }
}

bool PoolCueItem::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnGuideClick", &PoolCueItem::OnGuideClick}}) ||
           ListViewItemBase::ReceiveMessage(method, arg);
}

// `data` and `nameTxtCtrl` are not listed: OnSetData and UpdateView fill them at run time.
void PoolCueItem::VisitFields(FieldVisitor& v) {
    ListViewItemBase::VisitFields(v);
    v.Field("unlockObj", unlockObj);
    v.Field("unlockIcon", unlockIcon);
    v.Field("lockObj", lockObj);
    v.Field("lockIcon", lockIcon);
    v.Field("equipObj", equipObj);
    v.Field("selectObj", selectObj);
    v.Field("nameTxt", nameTxt);
    v.Field("redTip", redTip);
}
