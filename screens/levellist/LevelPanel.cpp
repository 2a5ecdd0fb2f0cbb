/*
 * Shows the levels as one horizontal row of reused cells and plays the unlocking of a newly passed
 * level. LevelList binds config rows to its cells, carries cells from one end to the other as the
 * start index changes, and sends that index to the arrow buttons. The cell of the level just
 * played runs the star sequence, which reaches the panel and the other cells by events. The flow
 * hangs on shared GlobalValue state: PreLevelID and ShowLevelStarAnim pick the cell, and
 * IsFirstPass has to stay set until the path has grown. Row i is taken to carry id i + 1.
 */
#include "screens/levellist/LevelPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentType.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"
#include "screens/kit/ScreenParts.h"

REGISTER_COMPONENT(LevelPanel);
REGISTER_PANEL(LevelPanel);
REGISTER_COMPONENT(LevelList);
REGISTER_COMPONENT(LevelListItem);
REGISTER_COMPONENT(LevelGotoLastLevelButton);

namespace {

// The highest passed level as a 1-based id. Used as a zero-based index it names the next level:
// with 7 passed, indexes 0 to 6 are done and index 7, level 8, is the current one.
int MaxPassed() { return PlayerDataManager::Instance()->GetPlayerMaxLevelID(); }

std::vector<const LevelConfigsData*> LevelRows() {
    std::vector<const LevelConfigsData*> rows;
    if (LevelConfigs* table = ConfigManager::Instance()->GetConfigs<LevelConfigs>())
        for (const LevelConfigsData& row : table->dataList()) rows.push_back(&row);
    return rows;
}

int RowCount() { return static_cast<int>(LevelRows().size()); }

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

GameObject* Child(GameObject* parent, const char* name) {
    Transform* t = parent ? parent->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Whether screen `name` is open in `group` (false when the screen is not part of this program).
bool OpenIn(const char* name, UIPanelGroup group) {
    const PanelType type = PanelTypes::Find(name);
    if (!type) return false;
    const std::vector<PanelType>& open = UIManager::Instance()->GetGroupPanelList(group);
    return std::find(open.begin(), open.end(), type) != open.end();
}

}  // namespace

// --- LevelPanel ---

void LevelPanel::OnOpen() {
    UIPanel::OnOpen();
    levelList = GetComponentInChildren<LevelList>(true);
    anim = GetComponent<Animation>();
    screen_parts::PlayFromStart(anim.get(), openAnimClip);
    screen_parts::PlayAfter(anim.get(), loopAnim);
    Show(inputMask.get(), false);
    GuideManager* guide = GuideManager::Instance();
    // At most one branch runs, the tutorials before the first-pass setup. The step is moved on
    // before the panel opens, so a later OnOpen does not take this branch for the same success.
    if (GlobalValue::Guide1Step == Guide1StepEnum::GameSuccess) {
        GlobalValue::Guide1Step = Guide1StepEnum::ShowLevelTargetView;
        UIManager::Instance()->Open("LevelTargetPanel");
        guide->Record(1, static_cast<int>(Guide1StepEnum::ShowLevelTargetView));
    } else if (guide->CanStartGuide2()) {
        guide->Record(2, static_cast<int>(Guide2StepEnum::FocusPoolCueButton_Start));
        GlobalValue::Guide2Step = Guide2StepEnum::ClickPoolCueButton;
        UIManager::Instance()->ShowGuideFoucsMask(poolCueBtn ? poolCueBtn->gameObject() : nullptr);
    } else if (GlobalValue::IsFirstPass) {
        // Input waits for the new level's star and path animation (EnableLevelScroll).
        Show(inputMask.get(), true);
        const int total = LevelConfigManager::Instance()->GetTotalLevelCount();
        GlobalValue::SetCurLevelID(std::to_string(std::min(MaxPassed() + 1, total)));
    }
}

void LevelPanel::OnEnableLevelScroll() { Show(inputMask.get(), false); }
void LevelPanel::OnShopClick() { UIManager::Instance()->Open("ShopPanel"); }
void LevelPanel::OnPoolCueClick() { UIManager::Instance()->Open("PoolCuePanel"); }

void LevelPanel::OnLevelGotoLastLevel() {
    if (levelList) levelList->InitStartIndex(MaxPassed());
}

bool LevelPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnShopClick", &LevelPanel::OnShopClick}, {"OnPoolCueClick", &LevelPanel::OnPoolCueClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void LevelPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("openAnimClip", openAnimClip);
    v.Field("loopAnim", loopAnim);
    v.Field("poolCueBtn", poolCueBtn);
    v.Field("inputMask", inputMask);
}

// --- LevelList ---

int LevelList::ChooseStartLevel() {
    // Gives a 1-based level, from which Start takes 1. On a first pass with 7 passed, PreLevelID 5
    // returns 5, while PreLevelID 7 falls through to 8. On other visits a PreLevelID above 0 is
    // returned as it is, and 0 leads to the next level, capped at the row count.
    const int passed = MaxPassed();
    const int pre = GlobalValue::PreLevelID;
    if (GlobalValue::IsFirstPass && pre < passed) return pre;
    if (!GlobalValue::IsFirstPass && pre > 0) return pre;
    return std::min(passed + 1, RowCount());
}

void LevelList::Start() {
    ListViewSimple::Start();
    SetDataAndStartIndex(LevelRows(), ChooseStartLevel() - 1, {});
}

void LevelList::ReportProgress(int first) {
    const int rows = static_cast<int>(lstData.size());
    // With 100 rows and 8 cells the span is 94, so first 0 reports 1/94 and first 46 reports
    // 47/94, which is 0.5. The floor of 1 keeps the divisor positive when cells outnumber rows by
    // two or more.
    const float span = static_cast<float>(std::max(rows - GetMaxShowItemNum() + 2, 1));
    OnProgress(std::clamp(static_cast<float>(first + 1) / span, 0.0f, 1.0f));
}

void LevelList::RefreshListView() {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetSizeDelta(GetContentSize());
    const int rows = static_cast<int>(lstData.size());
    const int w = GetMaxShowItemNum();
    // Keeps a full window at the end: with 100 rows and 8 cells, start 97 becomes 92. With fewer
    // rows than cells the window starts at 0 and the spare cells are hidden below.
    const int e = std::clamp(GetStartIndex(), 0, std::max(0, rows - w));
    // Rebuilt in index order, because OnStartIndexChange takes the front and back entries as the
    // two ends of the window.
    activeItemCells.clear();
    for (int i = 0; i < w; ++i) {
        GameObject* go = GetItemEntity(i);
        auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        ListViewItemBase* item = go ? go->GetComponent<ListViewItemBase>() : nullptr;
        if (!rt || !item) continue;
        rt->SetParent(c, false);
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(GetItemAnchorPos(e + i));
        rt->SetLocalScale(Vector3::one);
        activeItemCells.push_back(item);
        // List and index are set before SetData, since the cell's OnSetData reads both.
        item->listView = this;
        item->index = e + i;
        item->sharedData = sharedData;
        const bool valid = e + i < rows;
        go->SetActive(valid);
        if (valid) item->SetData(lstData[static_cast<size_t>(e + i)]);
    }
    ReportProgress(e);
}

void LevelList::OnStartIndexChange() {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetSizeDelta(GetContentSize());
    const int rows = static_cast<int>(lstData.size());
    const int f = std::max(0, GetStartIndex());
    const int n = static_cast<int>(activeItemCells.size());
    const int p = lastStartInex;
    auto place = [&](const Ref<ListViewItemBase>& cell, int k) {
        cell->gameObject()->SetActive(true);
        if (auto* rt = cell->rectTransform()) rt->SetAnchoredPosition(GetItemAnchorPos(k));
        cell->index = k;
        cell->SetData(lstData[static_cast<size_t>(k)]);
    };
    if (n > 0 && activeItemCells.front() && activeItemCells.back()) {
        // One call moves at most one cell, which fits a start index that moves a step at a time.
        // With 8 cells on rows 10 to 17, going from start 10 to 11 gives j = 18, so the cell of
        // row 10 is reused for row 18. The comparison with f skips a window that already begins
        // there.
        if (p < f) {
            // Forward: the first cell goes round to the end.
            const int j = f + n - 1;
            if (j < rows && activeItemCells.front()->index != f) {
                // A copy of the Ref is taken first, as erase destroys the entry it came from.
                Ref<ListViewItemBase> cell = activeItemCells.front();
                activeItemCells.erase(activeItemCells.begin());
                activeItemCells.push_back(cell);
                place(cell, j);
            }
        } else if (f + n < rows && activeItemCells.front()->index != f) {
            // Back: the last cell comes round to the front.
            Ref<ListViewItemBase> cell = activeItemCells.back();
            // From start 11 to 10, the cell of row 18 takes row 10. At the far end nothing moves:
            // with 100 rows, start 93 would need row 100, and coming back to 92 finds the window
            // already there.
            activeItemCells.pop_back();
            activeItemCells.insert(activeItemCells.begin(), cell);
            place(cell, f);
        }
    }
    ReportProgress(f);
    CheckLevelInview();
}

void LevelList::CheckLevelInview() {
    EventBus::Send(UIEvent::ShowLevelGotoLastLevelButton, std::max(0, GetStartIndex()));
}

void LevelList::OnCellSelectHandle(int index, const std::any& data) {
    if (const auto* row = std::any_cast<const LevelConfigsData*>(&data); row && *row) {
        GlobalValue::SetCurLevelID((*row)->id);
        Debug::Log("LevelID : " + (*row)->id);
    }
    ListViewSimple::OnCellSelectHandle(index, data);
}

void LevelList::LateUpdate() {
    ListViewSimple::LateUpdate();
    UpdateBottomTable();
}

void LevelList::UpdateBottomTable() {
    if (!bottomTable || !content) return;
    const float a = content->anchoredPosition().x;
    bottomTable->SetAnchoredPosition(Vector2(a, bottomTable->anchoredPosition().y));
    const int n = bottomTable->childCount();
    for (int i = 0; i < n; ++i) {
        auto* tile = dynamic_cast<RectTransform*>(bottomTable->GetChild(i));
        if (!tile) continue;
        const float c = tile->anchoredPosition().x;
        const float r = tile->rect().width;
        // A tile that leaves on one side moves by the length of all tiles. With three tiles 1000
        // wide and the content at -1100, the tile at 0 sits below -1000 and goes to 3000. It then
        // sits at 1900, under the limit of 2000, so it does not jump back on the next frame.
        const float jump = static_cast<float>(n) * tile->sizeDelta().x;
        if (a + c < -r) {
            tile->SetAnchoredPosition(Vector2(c + jump, tile->anchoredPosition().y));
        } else if (a + c > 2 * r) {
            tile->SetAnchoredPosition(Vector2(c - jump, tile->anchoredPosition().y));
        }
    }
}

void LevelList::VisitFields(FieldVisitor& v) {
    ListViewSimple::VisitFields(v);
    v.Field("bottomTable", bottomTable);
}

// --- LevelListItem ---

bool LevelListItem::IsTargetLevel() const {
    if (!data) return false;
    return data->id == std::to_string(std::min(MaxPassed() + 1, RowCount()));
}

void LevelListItem::OnSetData(const std::any& value) {
    if (!anim) anim = GetComponent<Animation>();
    if (!contentRectTrans)
        if (auto* list = dynamic_cast<ListViewBase*>(listView.get())) contentRectTrans = list->content;
    const auto* row = std::any_cast<const LevelConfigsData*>(&value);
    data = row ? *row : nullptr;
    if (!data) return;
    if (title) title->SetText(data->id);
    const int stars = PlayerDataManager::Instance()->GetPlayerLevelStar(data->id);
    const int k = Index();
    const int passed = MaxPassed();
    for (size_t i = 0; i < starItems.size(); ++i)
        Show(starItems[i].get(), k < passed && stars == static_cast<int>(i) + 1);

    // A reused cell still holds the path piece of its former row, which StarSequence would
    // otherwise grow.
    curLine = nullptr;
    if (!baseItems.empty()) {
        // Five neighbouring levels share a look, and the looks repeat: with three of them, index
        // 17 gives 17 / 5 = 3 and 3 % 3 = 0, the first again.
        const size_t b = static_cast<size_t>(k / 5) % baseItems.size();
        for (size_t i = 0; i < baseItems.size(); ++i) {
            Show(baseItems[i].get(), i == b);
            if (i < lineItems.size() && lineItems[i]) Show(lineItems[i]->gameObject(), false);
        }
        GameObject* base = baseItems[b].get();
        if (GameObject* icon = Child(base, "icon_ball")) {
            iconBall = icon;
            if (auto* img = icon->GetComponent<Image>(); img && !ballIcons.empty())
                EngineExten::SetDynamicSprite(img, ballIcons[static_cast<size_t>(k) % ballIcons.size()]);
        }
        // On a first pass the level just unlocked stays unlit here, since OnLightMaxLevelNode
        // lights it once the path has grown.
        Show(Child(base, "finish"), k < passed || (k == passed && !GlobalValue::IsFirstPass));
        Show(Child(base, "light"), k == passed && !GlobalValue::IsFirstPass);
        if (b < lineItems.size() && lineItems[b] && k < passed) {
            curLine = lineItems[b];
            Show(curLine->gameObject(), true);
        }
    }
    if (unpassLine) Show(unpassLine->gameObject(), true);
    isInView = IsInView();

    // PreLevelID is 1-based, so level 7 matches index 6. The first matching cell clears the flag,
    // so binding the row again does not restart the sequence.
    if (GlobalValue::ShowLevelStarAnim && GlobalValue::PreLevelID == k + 1) {
        GlobalValue::ShowLevelStarAnim = false;
        if (GlobalValue::IsFirstPass && curLine) {
            // The full width is saved before the piece is collapsed, because StarSequence grows it
            // back to lineWidth.
            lineWidth = curLine->sizeDelta().x;
            curLine->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 0.0f);
        }
        PlayStarAnim(stars);
        return;
    }
    if (stars > 0 && stars <= static_cast<int>(starShowAnim.size()))
        screen_parts::PoseAtEnd(anim.get(), starShowAnim[static_cast<size_t>(stars - 1)]);
    PlayShowAnim();
}

bool LevelListItem::IsInView() {
    auto* list = dynamic_cast<ListViewBase*>(listView.get());
    RectTransform* own = rectTransform();
    if (!list || !own || !contentRectTrans) return false;
    // The anchored x counts from the middle of the content, so half the width turns it into a
    // distance from the left edge. With a content 4000 wide, a cell at -1800 gives 200; scrolled
    // by -500 it gives -300 and is out of view.
    const float x = own->anchoredPosition().x + contentRectTrans->rect().width / 2 + contentRectTrans->anchoredPosition().x;
    return x > 0.0f && x < list->scrollRectSize.x;
}

void LevelListItem::PlayStarAnim(int stars) { StarSequence(Ref<LevelListItem>(this), stars); }

Task<void> LevelListItem::StarSequence(Ref<LevelListItem> self, int stars) {
    // A first pass can earn no star: there is no star clip to show then, but the rest of the
    // sequence still runs, or the list's input mask would never come down.
    const bool hasClip = stars >= 1 && stars <= static_cast<int>(self->starShowAnim.size());
    if (hasClip) screen_parts::PlayFromStart(self->anim.get(), self->starShowAnim[static_cast<size_t>(stars - 1)]);
    for (size_t i = 0; i < self->starShowEffect.size(); ++i)
        Show(self->starShowEffect[i].get(), static_cast<int>(i) == stars - 1);
    // self is used unchecked up to this first wait; afterwards the cell may have been destroyed or
    // bound to another row.
    co_await Delay{1200};
    if (!GlobalValue::IsFirstPass) co_return;
    AudioManager::Instance()->PlaySound("LevelArrow", false, 1.0f);
    const std::string id = self && self->data ? self->data->id : std::string();
    // A destroyed cell gives an empty id and leaves here too, so self is alive just below. The
    // mask is lifted on this way out as well, or input would stay blocked.
    if (id != std::to_string(MaxPassed())) {
        EventBus::Send(UIEvent::EnableLevelScroll);
        co_return;
    }
    // 0.15 s gives 150 ms. The path grows by quarters, one gap apart, so a lineWidth of 200 goes
    // 50, 100, 150, 200. With the 1200 ms before, one more gap and the 500 ms below, input waits
    // about 2450 ms.
    const int gap = static_cast<int>(std::floor(self->linieAnimGapTime * 1000.0f));
    for (float part : {0.25f, 0.5f, 0.75f, 1.0f}) {
        co_await Delay{gap};
        if (self && self->curLine)
            self->curLine->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, part * self->lineWidth);
    }
    co_await Delay{gap};
    EventBus::Send(UIEvent::LightMaxLevelNode, std::to_string(MaxPassed() + 1));
    if (!OpenIn("PoolCuePanel", UIPanelGroup::Dialog) && !OpenIn("GuideFoucsPanel", UIPanelGroup::Guide)) {
        co_await Delay{500};
        if (OpenIn("RateUsPanel", UIPanelGroup::Dialog)) {
            GlobalValue::OpenLevelTargetOnRateClose = true;
        } else {
            UIManager::Instance()->Open("LevelTargetPanel");
        }
    }
    // Cleared after the path and the lighting, because cells bound before then rely on it to draw
    // the new level unlit. The panel lifts its mask on the event that follows.
    GlobalValue::IsFirstPass = false;
    EventBus::Send(UIEvent::EnableLevelScroll);
}

void LevelListItem::PlayShowAnim() {
    // The flag belongs to the cell object, so a cell reused for another row does not play its
    // entrance again.
    if (!isPlayedAnim) StartCoroutine(ShowRoutine());
    isPlayedAnim = true;
}

Coroutine LevelListItem::ShowRoutine() {
    co_await WaitForSeconds{animGapTime * static_cast<float>(Index())};
    screen_parts::PlayFromStart(anim.get(), openAnim);
    co_await WaitForSeconds{4 * animGapTime};
    screen_parts::PlayAfter(anim.get(), IsTargetLevel() ? loopAnimTarget : loopAnim);
}

void LevelListItem::OnLightMaxLevelNode(std::string id) {
    if (!data || data->id != id || baseItems.empty()) return;
    GameObject* first = baseItems.front().get();
    Show(Child(first, "finish"), true);
    screen_parts::PlayFromStart(anim.get(), openAnim);
    screen_parts::PlayAfter(anim.get(), loopAnimTarget);
    Show(Child(first, "light"), true);
}

void LevelListItem::OnPointerClick(PointerEventData&) {
    const bool openAll = ConfigManager::Instance()->globalConfig()->debugSetting.openAllLevel;
    // With 7 passed, indexes 0 to 7 open, which is levels 1 to 8. The selection comes before the
    // panel, since OnPanelOpen looks for the cell matching CurLevelID.
    if (openAll || MaxPassed() >= Index()) {
        if (IListView* list = listView.get()) list->SetSelectIndex(Index());
        UIManager::Instance()->Open("LevelTargetPanel");
    } else {
        UIManager::Instance()->ShowTipMessage("level_lock");
    }
}

void LevelListItem::ScaleFeedback(float scale) {
    const Vector3 to(scale, scale, 1);
    if (iconBall) TweenScale(iconBall->transform(), to, 0.2f);
    if (title) TweenScale(title->transform(), to, 0.2f);
}

void LevelListItem::OnPanelOpen(std::type_index panelType) {
    if (PanelClassName(panelType) == "LevelTargetPanel" && data && GlobalValue::CurLevelID() == data->id)
        ScaleFeedback(1.2f);
}

void LevelListItem::OnPanelClose(std::type_index panelType, UIPanelGroup) {
    if (PanelClassName(panelType) == "LevelTargetPanel" && data && GlobalValue::CurLevelID() == data->id)
        ScaleFeedback(1.0f);
}

void LevelListItem::UpdateNode() {
    const IListView* list = listView.get();
    const float s = list && list->selectIndex() == Index() ? 1.1f : 1.0f;
    transform()->SetLocalScale(Vector3(s, s, 1));
}

void LevelListItem::OnShow() {
    if (IsTargetLevel()) {
        screen_parts::PlayFromStart(anim.get(), loopAnimTarget);
        return;
    }
    if (anim) anim->Stop();
    screen_parts::PlayFromStart(anim.get(), openAnim);
    screen_parts::PlayAfter(anim.get(), loopAnim);
}

void LevelListItem::VisitFields(FieldVisitor& v) {
    ListViewItemBase::VisitFields(v);
    v.Field("title", title);
    v.Field("baseItems", baseItems);
    v.Field("lineItems", lineItems);
    v.Field("unpassLine", unpassLine);
    v.Field("starItems", starItems);
    v.Field("starShowEffect", starShowEffect);
    v.Field("starShowAnim", starShowAnim);
    v.Field("ballIcons", ballIcons);
    v.Field("openAnim", openAnim);
    v.Field("loopAnim", loopAnim);
    v.Field("loopAnimTarget", loopAnimTarget);
    v.Field("animGapTime", animGapTime);
    v.Field("linieAnimGapTime", linieAnimGapTime);
}

// --- LevelGotoLastLevelButton ---

void LevelGotoLastLevelButton::Start() { gameObject()->SetActive(false); }

// The button hides itself in Start but still gets this event, because ListenOnlyActive is false.
// With 10 passed, the left one shows for start 0 to 5 and the right one from start 12.
void LevelGotoLastLevelButton::UpdateView(int startIndex) {
    const int passed = MaxPassed();
    gameObject()->SetActive(isLeft ? startIndex <= passed - 5 : startIndex > passed + 1);
}

void LevelGotoLastLevelButton::OnPointerClick(PointerEventData&) { EventBus::Send(UIEvent::LevelGotoLastLevel); }

void LevelGotoLastLevelButton::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("isLeft", isLeft);
}
