/*
 * Lays the levels out as a wide map of pages and reuses a ring of pages while it scrolls.
 * LevelMapList picks a start node, fills up to four neighbouring pages and then carries one page
 * at a time from end to end as the scroll position changes. Each page hands consecutive indexes to
 * its nodes, which draw themselves from the player's progress. Node indexes start at 0, level ids
 * and group numbers at 1. The node of the level just played runs the star sequence, which lights
 * the next node by event, clears IsFirstPass and has the panel lift its mask.
 */
#include "screens/levelmap/LevelMapPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/guide/GuideManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/ListView.h"
#include "framework/ui/UIManager.h"
#include "screens/home/HomePanel.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/ScreenParts.h"
#include "screens/leveltarget/LevelTargetPanel.h"

using namespace Billiard;

REGISTER_COMPONENT(LevelMapPanel);
REGISTER_PANEL(LevelMapPanel);
REGISTER_COMPONENT(LevelMapList);
REGISTER_COMPONENT(LevelMapItemGroup);
REGISTER_COMPONENT(LevelMapListItem);

namespace {

int MaxPassed() { return PlayerDataManager::Instance()->GetPlayerMaxLevelID(); }
int LevelCount() { return LevelConfigManager::Instance()->GetTotalLevelCount(); }
bool OpenAllLevels() { return ConfigManager::Instance()->globalConfig()->debugSetting.openAllLevel; }
int ToMs(float seconds) { return static_cast<int>(std::lround(seconds * 1000.0f)); }

void Activate(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

GameObject* Child(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    Transform* t = parent->transform()->Find(name);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

// --- LevelMapPanel ---

void LevelMapPanel::OnOpen() {
    UIPanel::OnOpen();
    Activate(inputMask.get(), false);
    const int passed = MaxPassed();
    if (GlobalValue::Guide1Step == Guide1StepEnum::GameSuccess) {
        GlobalValue::Guide1Step = Guide1StepEnum::ShowLevelTargetView;
        GuideManager::Instance()->Record(1, 6);
        EventBus::Send(UIEvent::LightMaxLevelNode, std::string("1"));
    } else if (GlobalValue::IsFirstPass) {
        GlobalValue::SetCurLevelID(std::to_string(std::min(passed + 1, LevelCount())));
    }
    if (!HalverySDK::Instance()->IsBannerShow) HalverySDK::Instance()->ShowBanner(4);
}

void LevelMapPanel::OnEnableLevelScroll() { Activate(inputMask.get(), false); }
void LevelMapPanel::OnShopClick() { UIManager::Instance()->Open("ShopPanel"); }
void LevelMapPanel::OnPoolCueClick() { UIManager::Instance()->Open("PoolCuePanel"); }

void LevelMapPanel::OnLevelGotoLastLevel() {
    if (levelList) levelList->InitStartIndex(MaxPassed());
}

bool LevelMapPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnShopClick", &LevelMapPanel::OnShopClick}, {"OnPoolCueClick", &LevelMapPanel::OnPoolCueClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void LevelMapPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("inputMask", inputMask);
    v.Field("levelList", levelList);
    v.Field("poolCueBtn", poolCueBtn);
}

// --- LevelMapItemGroup ---

void LevelMapItemGroup::init() {
    // Both the list's init and SetData call this, so the flag keeps the nodes from being gathered
    // twice. Hidden nodes are included, since SetData may have to show them again.
    if (inited) return;
    inited = true;
    items.clear();
    for (LevelMapListItem* item : GetComponentsInChildren<LevelMapListItem>(true)) items.push_back(item);
    itemCount = static_cast<int>(items.size());
}

int LevelMapItemGroup::SetData(int startId) {
    init();
    startIndex = startId;
    const int levels = LevelCount();
    for (int j = 0; j < itemCount; ++j) {
        LevelMapListItem* item = items[j].get();
        if (!item) continue;
        const int k = startId + j;
        // With 100 levels, a 10-node page at start 95 shows indexes 95 to 99 and hides the other
        // five nodes, yet still returns 105. A negative start hides the whole page.
        if (startId < 0 || k >= levels) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->gameObject()->SetActive(true);
        item->SetData(k);
    }
    return startId + itemCount;
}

LevelMapListItem* LevelMapItemGroup::getItem(int index) const {
    for (const auto& item : items)
        if (item && item->index == index) return item.get();
    return nullptr;
}

RectTransform* LevelMapItemGroup::rect() const { return dynamic_cast<RectTransform*>(transform()); }

// --- LevelMapList ---

void LevelMapList::OnEnable() {
    init();
    SetDataAndStartIndex(ChooseStartIndex());
}

int LevelMapList::ChooseStartIndex() {
    // Gives a zero-based index. Outside a first pass, PreLevelID 3 returns 2, and PreLevelID 0
    // with 7 passed returns 7, the next level. On a first pass, PreLevelID 7 with 7 passed also
    // falls through to 7.
    const int passed = MaxPassed();
    const int pre = GlobalValue::PreLevelID;
    if (GlobalValue::IsFirstPass && pre < passed) return pre - 1;
    if (!GlobalValue::IsFirstPass && pre > 0) return pre - 1;
    return std::min(passed + 1, LevelCount()) - 1;
}

void LevelMapList::init() {
    if (inited) return;
    inited = true;
    scrollRect = GetComponent<ScrollRect>();
    if (scrollRect) {
        Ref<LevelMapList> self(this);
        scrollRect->onValueChanged.AddListener([self](Vector2 p) {
            if (self) self->onScrollValueChanged(p);
        });
    }
    itemGroups.clear();
    if (content)
        for (LevelMapItemGroup* g : content->GetComponentsInChildren<LevelMapItemGroup>(true)) itemGroups.push_back(g);
    uiGroupCount = static_cast<int>(itemGroups.size());
    const int n = uiGroupCount;
    for (int i = 0; i < n; ++i) {
        itemGroups[i]->nextGroup = itemGroups[(i + 1) % n];
        itemGroups[i]->preGroup = itemGroups[(i + n - 1) % n];
    }
    for (auto& g : itemGroups) {
        // The pages count their nodes here, which must come before dataGroupCount, because
        // getGroupIDByNodeIndex adds up itemCount.
        g->init();
        g->gameObject()->SetActive(false);
    }
    dataGroupCount = getGroupIDByNodeIndex(LevelCount() - 1);
    if (n > 0) {
        const Vector2 size = itemGroups[0]->rect()->rect().size();
        groupWidth = size.x;
        groupHeight = size.y;
    }
}

int LevelMapList::getGroupIDByNodeIndex(int nodeIndex) const {
    // Finds the 1-based group of a node by dealing out pages in ring order, as pages may hold
    // different numbers of nodes. With pages of 10, 10, 8 and 8, node 40 needs 41 places, which
    // are reached in group 5. Leaving on a zero total also prevents an endless loop.
    int total = 0;
    for (const auto& g : itemGroups) total += g->itemCount;
    if (nodeIndex < 0 || total == 0) return 0;
    int covered = 0, groups = 0;
    for (int page = 0; covered < nodeIndex + 1; page = (page + 1) % uiGroupCount) {
        covered += itemGroups[page]->itemCount;
        ++groups;
    }
    return groups;
}

int LevelMapList::getUIGroupId(int dataGroupID) const {
    if (uiGroupCount == 0) return 0;
    // Groups count from 1 and pages from 0. With four pages, group 5 leaves remainder 1 and uses
    // page 0; group 8 leaves 0, which stands for the last page, 3.
    const int m = dataGroupID % uiGroupCount;
    return (m == 0 ? uiGroupCount : m) - 1;
}

LevelMapItemGroup* LevelMapList::SetGroup(int d) {
    // A group below 1 gives null, so callers may ask for d - 3 without a check.
    if (uiGroupCount == 0 || d < 1) return nullptr;
    LevelMapItemGroup* page = itemGroups[getUIGroupId(d)].get();
    page->gameObject()->SetActive(true);
    page->rect()->SetAnchoredPosition(Vector2(groupWidth * static_cast<float>(d - 1), 0));
    int start = 0;
    // The groups before this one decide its first node. With four pages of 10, group 6 uses page
    // 1, sits at 5 page widths and starts at index 50.
    for (int j = 0; j < d - 1; ++j) start += itemGroups[j % uiGroupCount]->itemCount;
    page->SetData(start);
    page->dataGroupID = d;
    return page;
}

void LevelMapList::SetDataAndStartIndex(int start) {
    startIndex = start;
    if (uiGroupCount == 0) return;
    int d = getGroupIDByNodeIndex(start);
    // One past the group of the next level, and the end of the scroll range unless all levels are
    // open. With 10 nodes a page and 7 passed, index 7 lies in group 1, so c is 2.
    const int c = getGroupIDByNodeIndex(MaxPassed()) + 1;
    if (OpenAllLevels()) d = std::max(3, d);
    for (auto& g : itemGroups) g->gameObject()->SetActive(false);
    // The window is up to four groups in a row. They need four different pages, because with fewer
    // two groups would share one and the later call would move it.
    if (d < dataGroupCount) {
        lastGroup = SetGroup(d + 1);
        if (d >= 3) {
            SetGroup(d);
            SetGroup(d - 1);
            firstGroup = SetGroup(d - 2);
            if (d + 1 <= c) lastGroup = SetGroup(d + 1);
        } else if (d == 1) {
            firstGroup = SetGroup(1);
            for (int g = 2; g <= 4; ++g)
                if (g <= c) lastGroup = SetGroup(g);
        } else {
            SetGroup(2);
            firstGroup = SetGroup(1);
            for (int g = 3; g <= 4; ++g)
                if (g <= c) lastGroup = SetGroup(g);
        }
    } else {
        // From the last group the window reaches backwards. With d at 3 or less, firstGroup is
        // null and onScrollValueChanged leaves the pages where they are.
        lastGroup = SetGroup(d);
        SetGroup(d - 1);
        SetGroup(d - 2);
        firstGroup = SetGroup(d - 3);
    }
    UpdateContentSize(OpenAllLevels() ? dataGroupCount : std::min(dataGroupCount, c));
    // Centre the start node.
    LevelMapItemGroup* page = itemGroups[getUIGroupId(std::max(1, d))].get();
    if (LevelMapListItem* node = page ? page->getItem(start) : nullptr; node && content) {
        const float w = ViewWidth();
        const float pageX = page->rect()->anchoredPosition().x;
        const float nodeX = node->rectTransform ? node->rectTransform->anchoredPosition().x : 0.0f;
        // With view and page both 1000 wide, a page at 2000 and a node at 100, the content goes to
        // -2100. A node left of the middle on the first page would ask for a positive x, which min
        // cuts to 0 so that no gap opens on the left.
        content->SetAnchoredPosition(Vector2(std::min(0.0f, (w - groupWidth) / 2 - pageX - nodeX), 0));
    }
}

float LevelMapList::ViewWidth() const {
    // The scrolled strip's viewport spans the canvas, whose width follows the window's aspect.
    auto* view = content ? dynamic_cast<RectTransform*>(content->parent()) : nullptr;
    return view ? view->rect().width : GlobalValue::CavansSize.x;
}

void LevelMapList::UpdateContentSize(int groupCount) {
    if (content) content->SetSizeDelta(Vector2(groupWidth * static_cast<float>(groupCount), groupHeight));
}

void LevelMapList::onScrollValueChanged(Vector2) {
    if (!firstGroup || !lastGroup || !content) return;
    const float contentX = content->anchoredPosition().x;
    const float w = ViewWidth();
    const float firstX = firstGroup->rect()->anchoredPosition().x;
    const float lastX = lastGroup->rect()->anchoredPosition().x;
    // The first page's left edge has come into view and levels remain before it, so the last page
    // goes round to the front. With pages 1000 wide at 2000 to 5000 and the content at -1900, the
    // edge is at 100 and the page at 5000 moves to 1000. A first page starting at 20 makes a
    // 10-node page start at 10.
    if (firstX + contentX > 0 && firstGroup->startIndex > 0) {
        LevelMapItemGroup* moved = lastGroup.get();
        LevelMapItemGroup* oldFirst = firstGroup.get();
        moved->rect()->SetAnchoredPosition(Vector2(firstX - groupWidth, 0));
        lastGroup = moved->preGroup;
        firstGroup = moved;
        moved->preGroup = lastGroup;
        moved->SetData(oldFirst->startIndex - moved->itemCount);
    } else if (w > lastX + groupWidth + contentX) {
        // The last page's right edge lies inside the view: with a view of 1000, that page at 3000
        // and the content at -3100, the edge is at 900. The first page goes to 4000 and takes the
        // indexes after the old last page.
        LevelMapItemGroup* moved = firstGroup.get();
        LevelMapItemGroup* oldLast = lastGroup.get();
        moved->rect()->SetAnchoredPosition(Vector2(lastX + groupWidth, 0));
        firstGroup = moved->nextGroup;
        lastGroup = moved;
        moved->nextGroup = firstGroup;
        moved->SetData(oldLast->startIndex + oldLast->itemCount);
    }
}

void LevelMapList::RefreshListView() {
    if (content) content->SetSizeDelta(GetContentSize());
}

void LevelMapList::OnCellSelectHandle(int, const LevelConfigsData& row) {
    GlobalValue::SetCurLevelID(row.id);
    Debug::Log("LevelID : " + row.id);
}

void LevelMapList::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("content", content);
}

// --- LevelMapListItem ---

bool LevelMapListItem::PlayClip(const std::shared_ptr<AnimationClip>& clip) {
    return screen_parts::PlayFromStart(anim.get(), clip);
}

void LevelMapListItem::QueueClip(const std::shared_ptr<AnimationClip>& clip) {
    screen_parts::PlayAfter(anim.get(), clip);
}

void LevelMapListItem::Pose(const std::shared_ptr<AnimationClip>& clip) { screen_parts::PoseAtEnd(anim.get(), clip); }

bool LevelMapListItem::IsTargetLevel() const {
    if (!data) return false;
    const int target = std::min(MaxPassed() + 1, PlayerDataManager::Instance()->GetPlayerTotalLevelCount());
    return data->id == std::to_string(target);
}

void LevelMapListItem::SetData(int k) {
    index = k;
    if (!anim) anim = GetComponent<Animation>();
    if (!rectTransform) rectTransform = dynamic_cast<RectTransform*>(transform());
    data = LevelConfigManager::Instance()->GetLevelConfigsData(k + 1);
    if (!data) return;
    const int stars = PlayerDataManager::Instance()->GetPlayerLevelStar(data->id);
    const int passed = MaxPassed();
    for (auto& e : starShowEffect) Activate(e.get(), false);
    Activate(baseItem.get(), true);

    // Exactly one of the three holds. With 7 passed, nodes 0 to 6 are finished; node 7 is current,
    // or still locked while IsFirstPass is set.
    const bool finished = k < passed;
    const bool current = k == passed && !GlobalValue::IsFirstPass;
    const bool locked = k > passed || (k == passed && GlobalValue::IsFirstPass);
    const std::string& ball = ballIcons.empty() ? blackBall : ballIcons[k % ballIcons.size()];
    auto setIcon = [&](GameObject* look) {
        if (GameObject* icon = Child(look, "icon_ball")) {
            iconBall = icon;
            if (auto* img = icon->GetComponent<Image>()) EngineExten::SetDynamicSprite(img, ball);
        }
    };

    if (title) title->SetText(data->id);
    GameObject* finish = Child(baseItem.get(), "finish");
    Activate(finish, finished);
    if (finished) {
        setIcon(finish);
        for (size_t i = 0; i < starItems.size(); ++i) Activate(starItems[i].get(), static_cast<int>(i) == stars - 1);
    }
    if (currentTitle) currentTitle->SetText(data->id);
    GameObject* cur = Child(baseItem.get(), "current");
    Activate(cur, current);
    if (current) setIcon(cur);
    Activate(Child(baseItem.get(), "lock"), locked);
    if (lockTitle) lockTitle->SetText(data->id);

    // Level 7 matches node 6. The flag is cleared first so that the sequence starts once, and the
    // return keeps the poses below from replacing its clip.
    if (GlobalValue::ShowLevelStarAnim && GlobalValue::PreLevelID == k + 1) {
        GlobalValue::ShowLevelStarAnim = false;
        PlayStarAnim(stars);
        return;
    }
    if (stars == 4)
        Pose(star4ShowAnim);
    else if (stars >= 1)
        Pose(deselectAnim);
    if (IsTargetLevel()) PlayClip(loopAnimTarget);
}

void LevelMapListItem::PlayStarAnim(int stars) { StarSequence(Ref<LevelMapListItem>(this), stars); }

Task<void> LevelMapListItem::StarSequence(Ref<LevelMapListItem> self, int stars) {
    // A node without stars (a first pass recorded no star) has no effect to show; it still lights
    // the next node and lifts the input mask, or the map would stay blocked.
    auto showEffect = [&] {
        for (size_t i = 0; i < self->starShowEffect.size(); ++i)
            Activate(self->starShowEffect[i].get(), static_cast<int>(i) == stars - 1);
    };
    if (stars == 4) {
        self->PlayClip(self->star4ShowAnim);
        showEffect();
        const float length = self->star4ShowAnim ? self->star4ShowAnim->length : 0.0f;
        // The sequence goes on half a second before the clip ends: a 2 s clip waits 1500 ms.
        co_await Delay{static_cast<int>(std::lround(length * 1000.0f - 500.0f))};
    } else {
        if (stars >= 1) showEffect();
        self->PlayClip(self->deselectAnim);
    }
    // Without four stars this is the one wait, and it lets the events go out after SetData has
    // returned. The node may be destroyed while waiting, so self is checked next.
    co_await Delay{1};
    if (!self) co_return;
    if (GlobalValue::IsFirstPass) {
        if (self->data && self->data->id == std::to_string(MaxPassed())) {
            EventBus::Send(UIEvent::LightMaxLevelNode, std::to_string(std::stoi(self->data->id) + 1));
            GlobalValue::IsFirstPass = false;
        }
    }
    EventBus::Send(UIEvent::EnableLevelScroll);
}

Task<void> LevelMapListItem::OnLightMaxLevelNodeAsync(std::string id) {
    if (!data || data->id != id) co_return;
    PlayClip(openAnim);
    QueueClip(loopAnimTarget);
    UIManager* ui = UIManager::Instance();
    // The node's clips play in any case; the checks from here on decide whether the target panel
    // may pop up. It stays away if it is already open, if the cue dialog or the tutorial focus is
    // up, or if the map is hidden.
    if (ui->GetIsDialogOpened<LevelTargetPanel>(UIPanelGroup::Dialog)) co_return;
    if (PanelType cue = PanelTypes::Find("PoolCuePanel"); cue && ui->GetPanel(cue) &&
                                                          ui->GetPanel(cue)->panelGroup == UIPanelGroup::Dialog)
        co_return;
    if (PanelType focus = PanelTypes::Find("GuideFoucsPanel"); focus && ui->GetPanel(focus)) co_return;
    if (!gameObject()->activeInHierarchy()) co_return;
    const float delay = ConfigManager::Instance()->globalConfig()->globalSetting.PopTargetPanleDelayTime;
    co_await Delay{ToMs(delay)};
    // After the wait just globals are used and no member of the node, so the node may be gone by
    // then.
    ui = UIManager::Instance();
    if (ui->GetIsDialogOpened<RateUsPanel>(UIPanelGroup::Dialog)) {
        GlobalValue::OpenLevelTargetOnRateClose = true;
    } else {
        ui->Open<LevelTargetPanel>();
    }
}

void LevelMapListItem::OnPanelClose(std::type_index panelType) {
    if (panelType != std::type_index(typeid(LevelTargetPanel)) || !data) return;
    if (GlobalValue::CurLevelID() == data->id && index < MaxPassed()) PlayClip(deselectAnim);
}

void LevelMapListItem::OnPointerClick(PointerEventData&) {
    if (!data) return;
    // With 7 passed, nodes 0 to 7 open, so level 8 can be played and level 9 gives the notice. The
    // id is set before the panel opens, and OnPanelClose later compares with it.
    if (OpenAllLevels() || MaxPassed() >= index) {
        GlobalValue::SetCurLevelID(data->id);
        UIManager::Instance()->Open<LevelTargetPanel>();
        PlayClip(selectAnim);
    } else {
        UIManager::Instance()->ShowTipMessage("level_lock");
    }
}

void LevelMapListItem::OnDisable() {
    EventListener::OnDisable();
    // Lets the entrance play again after the node has been switched off and on.
    isPlayedAnim = false;
}

void LevelMapListItem::PlayShowAnim() {
    if (!isPlayedAnim && IsTargetLevel()) StartCoroutine(ShowAnimRoutine());
    isPlayedAnim = true;
}

Coroutine LevelMapListItem::ShowAnimRoutine() {
    co_await WaitForSeconds{1.0f};
    PlayClip(openAnim);
    co_await WaitForSeconds{4 * animGapTime};
    // The target is worked out again after the waits, since progress or the bound level may have
    // changed meanwhile.
    QueueClip(IsTargetLevel() ? loopAnimTarget : loopAnim);
}

void LevelMapListItem::OnShow() {
    if (IsTargetLevel()) {
        PlayClip(loopAnimTarget);
    } else {
        PlayClip(openAnim);
        QueueClip(loopAnim);
    }
}

void LevelMapListItem::UpdateNode(bool isSelect) {
    const float s = isSelect ? 1.1f : 1.0f;
    transform()->SetLocalScale(Vector3(s, s, 1));
}

void LevelMapListItem::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("title", title);
    v.Field("lockTitle", lockTitle);
    v.Field("currentTitle", currentTitle);
    v.Field("baseItem", baseItem);
    v.Field("starItems", starItems);
    v.Field("starShowEffect", starShowEffect);
    v.Field("star4ShowAnim", star4ShowAnim);
    v.Field("ballIcons", ballIcons);
    v.Field("blackBall", blackBall);
    v.Field("openAnim", openAnim);
    v.Field("loopAnim", loopAnim);
    v.Field("loopAnimTarget", loopAnimTarget);
    v.Field("selectAnim", selectAnim);
    v.Field("deselectAnim", deselectAnim);
    v.Field("animGapTime", animGapTime);
    v.Field("linieAnimGapTime", linieAnimGapTime);
}
