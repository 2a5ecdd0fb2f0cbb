/*
 * Lets the player change cue during a level, from a button that opens a popup with a list of owned
 * cues. Enabling the popup hides the pool camera and closing it brings the camera back; enabling
 * the list rebuilds its rows and selects the equipped cue. A selection redraws the cells, and the
 * selected cell equips its cue unless the list is being laid out. Each cell loads its cue model
 * asynchronously and checks on arrival that the model is still wanted.
 */
#include "screens/game/GamePanelPoolCue.h"

#include <algorithm>
#include <cmath>

#include "balls/cue/PoolCue.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/extensions/EnumText.h"
#include "framework/ui/CallByName.h"

using namespace Billiard;

REGISTER_COMPONENT(GamePanelShowPoolCueButton);
REGISTER_COMPONENT(GamePanelSelectPoolCue);
REGISTER_COMPONENT(GamePanelPoolCueList);
REGISTER_COMPONENT(GamePanelPoolCueItem);

namespace {

int Quality(const std::string& cueId) {
    const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(cueId);
    // A cue without a config row counts as quality 0 and therefore sorts last among ordinary
    // qualities.
    return row ? row->quality : 0;
}

}  // namespace

// --- The button ---

void GamePanelShowPoolCueButton::OnEnable() {
    if (poolCuePanel) poolCuePanel->gameObject()->SetActive(false);
}

void GamePanelShowPoolCueButton::OnPointerClick(PointerEventData&) {
    GameManager* game = GameManager::Instance();
    Debug::Log("GameState:" + ToEnumStr(game->state));
    // The popup opens only while the player is aiming, so the cue cannot be swapped in another
    // game state.
    if (!game->IsState(GameState::AimBall) || !poolCuePanel) return;
    if (!poolCuePanel->gameObject()->activeSelf()) poolCuePanel->gameObject()->SetActive(true);
}

void GamePanelShowPoolCueButton::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("poolCuePanel", poolCuePanel);
}

// --- The popup ---

void GamePanelSelectPoolCue::OnEnable() {
    // The asset's own reference wins; the component on this object is the fallback.
    if (!anim) anim = GetComponent<Animation>();
    if (anim) anim->Play(kOpenClip);
    SceneObjectManager::Instance()->HidePoolCamera();
}

void GamePanelSelectPoolCue::onCloseClick() { Close(Ref<GamePanelSelectPoolCue>(this)); }

Task<void> GamePanelSelectPoolCue::Close(Ref<GamePanelSelectPoolCue> self) {
    // Stays 0 when there is no animation or the clip cannot play, so the popup then closes after a
    // zero delay.
    float seconds = 0;
    if (Animation* a = self->anim.get(); a && a->Play(kCloseClip))
        if (AnimationState* s = a->GetState(kCloseClip)) seconds = s->length();
    // The popup stays active until the closing clip has run; a clip of 0.35 s gives 350 ms.
    co_await Delay{static_cast<int>(std::lround(seconds * 1000.0f))};
    if (!self) co_return;
    self->gameObject()->SetActive(false);
    SceneObjectManager::Instance()->ShowPoolCamera();
}

bool GamePanelSelectPoolCue::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"onCloseClick", &GamePanelSelectPoolCue::onCloseClick}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

void GamePanelSelectPoolCue::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("anim", anim);
    v.Field("panel", panel);
}

// --- The list ---

std::vector<PoolCueLevelConfigsData*> GamePanelPoolCueList::OwnedCues() {
    PoolCueManager* cues = PoolCueManager::Instance();
    std::vector<PoolCueLevelConfigsData*> rows =
        cues->GetPoolCueBaseConfigDatas([cues](const PoolCueLevelConfigsData& r) { return cues->IsUnlock(r.cueid); });
    // Reversing first and then sorting stably puts later config rows ahead within one quality.
    // Rows A(2), B(1), C(2) become C, B, A and then C, A, B; an unstable sort could lose that
    // order.
    std::reverse(rows.begin(), rows.end());
    std::stable_sort(rows.begin(), rows.end(), [](const PoolCueLevelConfigsData* a, const PoolCueLevelConfigsData* b) {
        return Quality(a->cueid) > Quality(b->cueid);
    });
    return rows;
}

void GamePanelPoolCueList::Init() {
    ListViewSimple::Init();
    Ref<GamePanelPoolCueList> self(this);
    // The callback holds a Ref, so a call after the list has been destroyed does nothing.
    OnSelectedCellChange = [self] {
        if (self) self->OnSelectIndexChange();
    };
}

void GamePanelPoolCueList::OnEnable() {
    // Read anew each time the list is enabled, so cues unlocked since then appear.
    const std::vector<PoolCueLevelConfigsData*> rows = OwnedCues();
    const std::string equipped = PoolCueManager::Instance()->GetEquipPoolCueID();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const PoolCueLevelConfigsData* r) { return r->cueid == equipped; });
    // If the equipped cue is not among the rows, the first one is selected, but the layout flag
    // keeps it from being equipped.
    const int selected = it == rows.end() ? 0 : static_cast<int>(it - rows.begin());
    // Laying the list out must not equip the cells it passes on the way to the equipped cue.
    layingOut_ = true;
    SetData(rows);
    InitStartIndex(0);
    SetSelectIndex(selected);
    layingOut_ = false;
}

void GamePanelPoolCueList::RefreshListView() {
    RectTransform* c = content.get();
    if (!c) return;
    // The flag may already be set by OnEnable, so the old value is restored at the end; simply
    // clearing it would drop the guard too early.
    const bool outer = layingOut_;
    layingOut_ = true;
    c->SetSizeDelta(GetContentSize());
    activeItemCells.clear();
    const int count = static_cast<int>(lstData.size());
    // Every row gets a cell, whether or not it is in view.
    for (int k = 0; k < count; ++k) {
        GameObject* go = GetItemEntity(k);
        auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
        ListViewItemBase* item = go ? go->GetComponent<ListViewItemBase>() : nullptr;
        if (!rt || !item) continue;
        rt->SetParent(c, false);
        // Centred anchors make the anchored position an offset from the content's centre, which
        // OnSelectIndexChange relies on.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition(GetItemAnchorPos(k));
        rt->SetLocalScale(Vector3::one);
        activeItemCells.push_back(item);
        // The list and index are set before the data because drawing a cell asks the list whether
        // its index is selected.
        item->listView = this;
        item->index = k;
        item->sharedData = sharedData;
        item->SetData(lstData[static_cast<size_t>(k)]);
    }
    HidePoolFrom(lstItems, static_cast<size_t>(count));
    layingOut_ = outer;
}

void GamePanelPoolCueList::OnCellSelectHandle(int index, const std::any& data) {
    ListViewSimple::OnCellSelectHandle(index, data);
    // The pointer form of any_cast gives null for another type instead of throwing, and the stored
    // pointer may itself be null, so both are tested.
    if (const auto* row = std::any_cast<PoolCueLevelConfigsData*>(&data); row && *row)
        EventBus::Send(GamePanelEventEnum::PoolCuePanelSelected, (*row)->cueid);
}

void GamePanelPoolCueList::OnSelectIndexChange() {
    RectTransform* c = content.get();
    if (!c) return;
    c->SetSizeDelta(GetContentSize());
    ListViewItemBase* cell = nullptr;
    for (const Ref<ListViewItemBase>& item : activeItemCells)
        if (item && item->index == selectIndex()) cell = item.get();
    if (!cell) {
        // With no cell for the selected index, the content jumps to its place and the cells are
        // rebuilt.
        c->SetAnchoredPosition(GetContentAnchorPos(selectIndex(), false));
        RefreshListView();
        return;
    }
    RectTransform* rt = cell->rectTransform();
    const float cellHeight = rt->rect().height;
    const Vector2 at = c->anchoredPosition();
    // The cell's centre in the view, y up and 0 at the view's top edge.
    const float centre = rt->anchoredPosition().y - c->rect().height / 2 + at.y;
    // The top edge is above the view, so the content moves by just that overhang. A centre of -50
    // and height 200 put the top at 50, and a content y of 100 becomes 50.
    if (centre + cellHeight / 2 > 0) {
        c->SetAnchoredPosition({at.x, at.y - (centre + cellHeight / 2)});
    } else if (centre - cellHeight / 2 < -scrollRectSize.y) {
        // Same for the bottom edge. In a view 200 high, a centre of -150 and height 200 put the
        // bottom at -250, so the content rises by 50.
        c->SetAnchoredPosition({at.x, at.y + (-scrollRectSize.y - (centre - cellHeight / 2))});
    }
}

// --- A cell ---

bool GamePanelPoolCueItem::IsSelect() const {
    const IListView* list = listView.get();
    return list && list->selectIndex() == index;
}

bool GamePanelPoolCueItem::IsEquip() const { return data && PoolCueManager::Instance()->IsEquip(data->cueid); }

void GamePanelPoolCueItem::OnSetData(const std::any& value) {
    const auto* row = std::any_cast<PoolCueLevelConfigsData*>(&value);
    data = row ? *row : nullptr;
    Redraw();
}

void GamePanelPoolCueItem::OnListCellSelect(int) {
    // The index argument is ignored and the list is asked instead, so a cell that lost the
    // selection drops its mark and only the selected one can equip.
    Redraw();
    const auto* list = dynamic_cast<const GamePanelPoolCueList*>(listView.get());
    if (IsSelect() && data && !(list && list->isLayingOut())) PoolCueManager::Instance()->SetEquip(data->cueid);
}

void GamePanelPoolCueItem::Redraw() {
    // Set before the data test, so a cell without data still gets the right mark.
    if (equipObj) equipObj->SetActive(IsSelect());
    if (!data) return;
    if (rankIcon) EngineExten::SetDynamicSprite(rankIcon.get(), "Rank_0" + std::to_string(Quality(data->cueid)));
    if (const PoolCueLevelConfigsData* level = PoolCueManager::Instance()->GetPoolCueLevelData(data->cueid))
        ShowPrefab(level->prefab);
}

void GamePanelPoolCueItem::ShowPrefab(const std::string& path) {
    // Selection changes redraw the cell often; the same path keeps the model already shown or
    // still loading.
    if (path == showPath) return;
    Debug::Log("ShowPrefab : " + showPath + " " + path);
    if (showObject) {
        Object::Destroy(showObject.get());
        showObject = nullptr;
        AssetManager::Instance()->StartUnloadObject(showPath);
    }
    // Recorded before the load starts, since OnModelLoaded compares against it; the old path was
    // needed above for the unload.
    showPath = path;
    Ref<GamePanelPoolCueItem> self(this);
    AssetManager::Instance()->StartLoadObject(
        "PoolCues/" + path,
        [self, path](GameObject* model) {
            if (self) self->OnModelLoaded(path, model);
            else Object::Destroy(model);
        },
        {});
}

void GamePanelPoolCueItem::OnModelLoaded(const std::string& path, GameObject* model) {
    if (!model) return;
    // Loads can finish late: if the cell asked for A and then B, A no longer matches showPath and
    // is thrown away instead of covering B.
    if (!gameObject()->activeInHierarchy() || path != showPath) {
        Object::Destroy(model);
        AssetManager::Instance()->StartUnloadObject(path);
        return;
    }
    // A picture of the cue, not a cue: it must not hear the shot controls.
    if (PoolCue* cue = model->GetComponent<PoolCue>()) Object::DestroyImmediate(cue);
    if (Animator* animator = model->GetComponent<Animator>()) animator->SetEnabled(false);
    // Without a container the model hangs on the cell itself. The cast gives both arms of the
    // conditional the same pointer type.
    model->transform()->SetParent(modelContainer ? static_cast<Transform*>(modelContainer.get()) : transform(), false);
    EngineExten::SetLayer(model, renderLayer, true);
    model->transform()->SetLocalPosition(Vector3::zero);
    model->transform()->SetLocalScale(Vector3::one);
    model->transform()->SetLocalRotation(Quaternion::Euler(0, kModelYaw, 0));
    // Kept so that ShowPrefab can destroy this model when the path changes.
    showObject = model;
}

void GamePanelPoolCueItem::VisitFields(FieldVisitor& v) {
    ListViewItemBase::VisitFields(v);
    v.Field("renderLayer", renderLayer);
    v.Field("rankIcon", rankIcon);
    v.Field("rankBack", rankBack);
    v.Field("equipObj", equipObj);
    v.Field("modelContainer", modelContainer);
}
