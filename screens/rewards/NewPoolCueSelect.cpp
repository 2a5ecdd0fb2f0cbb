/*
 * Lets the player pick between the equipped cue and a newly granted one while the game is paused.
 * OnOpen gives each of the two cells its cue id, which makes the cell load its own rank icon and
 * model, and marks the new cue. The click handlers only move the mark between the cells.
 * OnCloseClick turns the mark into the equipped cue, clears the pending new cue and lets the game
 * run again, so it must follow every OnOpen.
 */
#include "screens/rewards/NewPoolCueSelect.h"

#include "balls/cue/PoolCue.h"
#include "engine/anim/Animator.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/game/GameManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(NewPoolCueItem);
REGISTER_COMPONENT(NewPoolCueSelect);
REGISTER_PANEL(NewPoolCueSelect);

using Billiard::GameManager;

// --- NewPoolCueItem ---

void NewPoolCueItem::SetPoolCueId(const std::string& id) {
    cueid = id;
    UpdateView();
}

// Changes this cell only; the panel must clear the other cell itself to keep a single pick.
void NewPoolCueItem::SetSelected(bool on) {
    isSelect = on;
    if (equipObj) equipObj->SetActive(on);
}

void NewPoolCueItem::UpdateView() {
    const ItemConfigsData* item = ConfigManager::Instance()->FindConfigData<ItemConfigs>(cueid);
    // The sprite name is built from the quality: 3 gives "Rank_03".
    if (item && rankIcon) EngineExten::SetDynamicSprite(rankIcon.get(), "Rank_0" + std::to_string(item->quality));
    PoolCueManager* cues = PoolCueManager::Instance();
    // The model comes from the row of the cue's current level, so a cue can look different as it
    // is upgraded.
    const PoolCueManager::Row* level = cues->GetPoolCueLevelData(cueid, cues->GetPoolCueLevel(cueid));
    if (!level) {
        Debug::LogError("NewPoolCueItem: no cue level row for " + cueid);
        return;
    }
    // The load can finish after the cell is gone, so the callback holds a Ref and destroys a model
    // that has nowhere to go.
    Ref<NewPoolCueItem> self(this);
    AssetManager::Instance()->StartLoadObject(
        "PoolCues/" + level->prefab,
        [self](GameObject* model) {
            if (!self) {
                GameObject::Destroy(model);
                return;
            }
            // A picture of the cue: no cue behaviour, no animation.
            if (auto* cue = model->GetComponent<Billiard::PoolCue>()) Object::Destroy(cue);
            if (auto* animator = model->GetComponent<Animator>()) animator->SetEnabled(false);
            Transform* t = model->transform();
            // The parent comes first, because the position, scale and angles set below are local
            // to it.
            t->SetParent(self->modelContainer ? self->modelContainer.get() : self->transform(), false);
            EngineExten::SetLayer(model, self->modelLayer, true);
            t->SetLocalPosition(Vector3());
            t->SetLocalScale(Vector3(1, 1, 1));
            t->SetLocalEulerAngles(Vector3(0, 90, -90));
        },
        nullptr);
}

void NewPoolCueItem::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("rankIcon", rankIcon);
    v.Field("modelContainer", modelContainer);
    v.Field("equipObj", equipObj);
    v.Field("modelLayer", modelLayer);
}

// --- NewPoolCueSelect ---

void NewPoolCueSelect::OnOpen() {
    UIPanel::OnOpen();
    // Paired with Run in OnCloseClick. The back button does nothing on this panel, so it cannot
    // dismiss the dialog and leave the game paused.
    if (GameManager::HaveInstance()) GameManager::Instance()->Pause();
    PoolCueManager* cues = PoolCueManager::Instance();
    if (prePool) {
        prePool->SetPoolCueId(cues->GetEquipPoolCueID());
        prePool->SetSelected(false);
    }
    if (newPool) {
        newPool->SetPoolCueId(cues->GetNewPoolCueID());
        // The new cue starts as the pick, so closing without a tap equips it.
        newPool->SetSelected(true);
    }
}

void NewPoolCueSelect::OnPrePoolClick() {
    if (prePool) prePool->SetSelected(true);
    if (newPool) newPool->SetSelected(false);
}

void NewPoolCueSelect::OnNewPoolClick() {
    if (newPool) newPool->SetSelected(true);
    if (prePool) prePool->SetSelected(false);
}

void NewPoolCueSelect::OnCloseClick() {
    // The old cue is the fallback whenever the new one is not marked or its cell is not assigned.
    const NewPoolCueItem* picked = newPool && newPool->isSelect ? newPool.get() : prePool.get();
    PoolCueManager* cues = PoolCueManager::Instance();
    if (picked && !picked->cueid.empty()) cues->SetEquip(picked->cueid);
    // Cleared whichever cue was picked, as the choice has now been made.
    cues->SetNewPoolCueID("");
    UIManager::Instance()->Close<NewPoolCueSelect>(false, true);
    if (GameManager::HaveInstance()) GameManager::Instance()->Run();
}

bool NewPoolCueSelect::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnPrePoolClick", &NewPoolCueSelect::OnPrePoolClick},
                       {"OnNewPoolClick", &NewPoolCueSelect::OnNewPoolClick},
                       {"OnCloseClick", &NewPoolCueSelect::OnCloseClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void NewPoolCueSelect::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("prePool", prePool);
    v.Field("newPool", newPool);
}
