/*
 * Plays the box part of the result screen: a ball flies at the box, a key ball fills a slot, and a
 * full set of keys opens the box and grants an award. ShowBox draws the resting state, while
 * BoxSequence runs the timed show and finishes through ShowUIPanle, which sends the award list on.
 * BoxSequence takes boxKeyCount as already including the new key, and AddBoxAward later takes the
 * spent keys off. GameSuccessBoxAnimCtrl turns calls made by name into events.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/LayerMask.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/assets/AssetManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "screens/kit/Playback.h"
#include "screens/success/GameSuccessPanel.h"

REGISTER_COMPONENT(GameSuccessBoxView);
REGISTER_COMPONENT(GameSuccessBoxAnimCtrl);

namespace {

const GlobalConfig::SoundSetting& Sounds() { return ConfigManager::Instance()->globalConfig()->soundSetting; }
// Rounds to the nearest millisecond instead of cutting off: 0.0006 s gives 1, not 0.
int Ms(float seconds) { return static_cast<int>(std::lround(seconds * 1000.0f)); }
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
std::string LevelLabel(int id) { return "Lv." + std::to_string(id); }

// An index out of range gives null, so callers can ask for slot n - 1 or n at either end of the
// list.
template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}
// A null pointer, or an object that is not a Component, is ignored.
void Show(Object* o, bool on) {
    if (auto* c = dynamic_cast<Component*>(o)) c->gameObject()->SetActive(on);
}
// The parent is set first, because the local position and rotation are relative to it.
void ParkUnder(Transform* t, Transform* parent, Vector3 local) {
    if (!t || !parent) return;
    t->SetParent(parent, false);
    t->SetLocalPosition(local);
    t->SetLocalRotation(Quaternion::identity);
}

}  // namespace

// --- GameSuccessBoxView ---

void GameSuccessBoxView::Slot(int n, Ref<Transform>& ball, Ref<Transform>& light) {
    ball = At(allBallsNode, n);
    light = At(allBallsLight, n);
}

void GameSuccessBoxView::ShowSlots(int n) {
    for (int i = 0; i < static_cast<int>(allBallsNode.size()); ++i) Show(At(allBallsNode, i), i < n);
    for (int i = 0; i < static_cast<int>(allBallsLight.size()); ++i) Show(At(allBallsLight, i), i < n);
}

void GameSuccessBoxView::ShowBox() {
    if (boxBottomEff) boxBottomEff->SetActive(false);
    // The count is capped, so surplus keys in the record still map to a full box.
    const int n = std::min(NeedKeyCount, Record().boxKeyCount);
    const std::string next = LevelLabel(LevelConfigManager::Instance()->GetNextBallLevelID());
    for (int i = 0; i < static_cast<int>(allLevelTxt.size()); ++i) {
        Text* label = At(allLevelTxt, i);
        if (!label) continue;
        // Label n marks the next slot to fill: with 2 keys, slots 0 and 1 show balls and label 2
        // shows the next level.
        label->gameObject()->SetActive(i == n);
        label->SetText(next);
    }
    ShowSlots(n);
    if (awardNode) awardNode->SetActive(false);
}

Task<> GameSuccessBoxView::BoxSequence(Ref<GameSuccessBoxView> self, bool isWin) {
    const int n = std::min(self->NeedKeyCount, Record().boxKeyCount);
    if (self->boxBottomEff) self->boxBottomEff->SetActive(false);
    // Here the new key is already counted, so its slot is n - 1. With n = 2, label 1 shows the
    // current level, while label 2 gets the next level's text but stays hidden.
    for (int i = 0; i < static_cast<int>(self->allLevelTxt.size()); ++i)
        Show(At(self->allLevelTxt, i), i == n - 1);
    LevelConfigManager* levels = LevelConfigManager::Instance();
    if (Text* current = At(self->allLevelTxt, n - 1)) current->SetText(LevelLabel(levels->GetCurrentBallLevelID()));
    if (Text* next = At(self->allLevelTxt, n)) next->SetText(LevelLabel(levels->GetNextBallLevelID()));
    self->ShowSlots(n);

    // A win without IsFirstPass takes the failing branch too, and so does n = 0, for which slot n
    // - 1 would not exist.
    if (!(isWin && n > 0 && GlobalValue::IsFirstPass)) {
        // The failing ball: it bounces off the box. The result view still comes in, so the
        // player has the same way off the screen as after a key ball.
        self->Slot(n, self->animBall, self->animBallLight);
        if (self->animBall) {
            // Saved before ParkUnder resets the local position; OnBallShowAnimEnd uses it to put
            // the ball back.
            self->ballPos = self->animBall->localPosition();
            self->animBall->gameObject()->SetActive(true);
            ParkUnder(self->animBall.get(), self->animBallNode.get(), Vector3());
        }
        if (self->boxAnim) {
            // BallID counts from 1. With n = 2 the failing ball is slot 2 and gets BallID 3, while
            // a key ball is slot 1 and gets BallID 2. It is set before the triggers so that the
            // animation starts with the right ball.
            self->boxAnim->SetFloat("BallID", static_cast<float>(n + 1));
            self->boxAnim->SetTrigger("IsShow");
            self->boxAnim->SetTrigger("IsFail");
        }
        co_await Delay{Ms(self->delayShowUIPanelAnim)};
        if (self) self->ShowUIPanle();
        co_return;
    }

    self->Slot(n - 1, self->animBall, self->animBallLight);
    // ShowSlots has just shown this slot with the earlier ones; it is hidden again so that the
    // ball does not appear before its flight.
    Show(self->animBall.get(), false);
    Show(self->animBallLight.get(), false);
    if (self->animBall) {
        self->ballPos = self->animBall->localPosition();
        ParkUnder(self->animBall.get(), self->animBallNode.get(), Vector3());
    }
    co_await Delay{Ms(self->delayBallAnim)};
    // The view may have been destroyed during the wait, so self is tested after each one.
    if (!self) co_return;
    Show(self->animBall.get(), true);
    if (self->boxAnim) {
        self->boxAnim->SetFloat("BallID", static_cast<float>(n));
        self->boxAnim->SetTrigger("IsShow");
        self->boxAnim->SetTrigger("IsSuccess");
    }
    kit::PlayNamedSound(Sounds().boxBallFly);
    // Not awaited: the label's delay runs alongside the rest of the sequence.
    LevelLabelAnim(self, n);

    if (Record().boxKeyCount < self->NeedKeyCount) {
        co_await Delay{Ms(self->delayShowUIPanelAnim)};
        if (!self) co_return;
        self->ShowUIPanle();
        if (self->awardNode) self->awardNode->SetActive(false);
        co_return;
    }
    if (self->boxAnim) self->boxAnim->SetTrigger("IsOpen");
    // Both delays count from the opening trigger, not one after the other.
    AfterDelay(self, self->delayShowBoxSound, &GameSuccessBoxView::PlayOpenSound);
    AfterDelay(self, self->delayShowBoxParticle, &GameSuccessBoxView::ShowBottomGlow);
    // Grants and saves before the next wait, so the award is kept even if the view goes away
    // during the show. It also sets isPoolCueAward, which is read below.
    self->AddBoxAward();
    co_await Delay{Ms(self->delayShowBoxAward)};
    if (!self) co_return;
    if (self->isPoolCueAward && self->poolCueAni) {
        self->poolCueAni->Play("PoolCuesopen");
        self->poolCueAni->PlayQueued("PoolCuesLoop");
    }
    co_await Delay{Ms(self->delayShowUIPanelAfterBoxAward)};
    if (self) self->ShowUIPanle();
}

Task<> GameSuccessBoxView::LevelLabelAnim(Ref<GameSuccessBoxView> self, int n) {
    co_await Delay{Ms(self->delayShowLevelTxtAnim)};
    // Clip names count from 1, so n = 2 plays GameSuccessBoxLevel2; with fewer than n clips
    // nothing plays.
    if (!self || !self->allLevelAnim || self->allLevelAnim->GetClipCount() < n) co_return;
    self->allLevelAnim->Play("GameSuccessBoxLevel" + std::to_string(n));
}

Task<> GameSuccessBoxView::AfterDelay(Ref<GameSuccessBoxView> self, float seconds, void (GameSuccessBoxView::*step)()) {
    co_await Delay{Ms(seconds)};
    if (self) (self.get()->*step)();
}

void GameSuccessBoxView::PlayOpenSound() { kit::PlayNamedSound(Sounds().boxOpen); }
void GameSuccessBoxView::ShowBottomGlow() {
    if (boxBottomEff) boxBottomEff->SetActive(true);
}

void GameSuccessBoxView::AddBoxAward() {
    PlayerDataManager::PlayerData& record = Record();
    const auto& rows = ConfigManager::Instance()->GetConfigs<BoxAwardConfigs>()->dataArray;
    isPoolCueAward = false;
    // Gives the optional a value even when the table has no rows, so the dereference below is
    // valid.
    itemDatas.emplace();
    if (!rows.empty()) {
        // Once the rows run out, the last one repeats: with 5 rows, an openBoxCount of 7 uses row
        // 4. A negative count uses row 0.
        const size_t row = std::min<size_t>(static_cast<size_t>(std::max(0, record.openBoxCount)), rows.size() - 1);
        itemDatas = ItemManager::Deserialize(rows[row].award);
    }
    const std::vector<ItemData>& items = *itemDatas;
    ItemManager::Instance()->AddItemCounts(items);
    const std::string first = items.empty() ? std::string() : items.front().item;
    // Every item is granted above, but the first alone decides how the award is shown. This
    // matches the start of the id only, so "frag_cue" does not count as a cue.
    if (first.rfind("cue", 0) == 0) {
        isPoolCueAward = true;
        PoolCueManager::Instance()->SetNewPoolCueID(first);
    }
    const bool fragment = first.find("frag") != std::string::npos;
    if (awardNode) awardNode->SetActive(fragment);
    if (fragment && awardNumTxt) awardNumTxt->SetText("x" + std::to_string(items.front().count));
    // Subtracts instead of clearing, so surplus keys carry over: 4 keys with a need of 3 leave 1.
    record.boxKeyCount = std::max(0, record.boxKeyCount - NeedKeyCount);
    record.openBoxCount += 1;
    PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage();
    // Comes last because it reads itemDatas and isPoolCueAward, both set above.
    ShowAwardModel();
}

void GameSuccessBoxView::ShowAwardModel() {
    // Removes the card model left by an earlier award before a new one is added.
    if (cardAnim)
        for (Transform* child : cardAnim->transform()->children()) GameObject::Destroy(child->gameObject());
    if (!itemDatas || itemDatas->empty()) return;
    const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(itemDatas->front().item);
    if (!row) return;
    // isPoolCueAward picks both the folder and the parent: a cue goes under poolCueParent, and
    // other awards go under cardAnim, whose animation then moves them.
    const std::string path = (isPoolCueAward ? "PoolCues/" : "") + row->prefab;
    GameObject* model = AssetManager::Instance()->StartLoadEntity(path);
    if (!model) return;
    Transform* parent = isPoolCueAward ? poolCueParent.get() : (cardAnim ? cardAnim->transform() : nullptr);
    if (parent) model->transform()->SetParent(parent, false);
    // Reset after the parenting, so the model sits at its parent's origin whatever its prefab
    // held.
    model->transform()->SetLocalPosition(Vector3());
    model->transform()->SetLocalRotation(Quaternion::identity);
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    EngineExten::SetLayer(model, LayerMask::NameToLayer("Ball"), true);
}

void GameSuccessBoxView::OnBallShowAnimStart() { Show(animBall.get(), true); }

void GameSuccessBoxView::OnBallShowAnimEnd() {
    // Relies on BoxSequence having chosen animBall and stored ballPos; the ball returns to that
    // position under staticBallNode.
    ParkUnder(animBall.get(), staticBallNode.get(), ballPos);
    if (GlobalValue::IsFirstPass) {
        if (successHitEff) {
            ParkUnder(successHitEff->transform(), staticBallNode.get(), ballPos);
            successHitEff->SetActive(true);
        }
        Show(animBallLight.get(), true);
        Show(animBall.get(), true);
        kit::PlayNamedSound(Sounds().boxBallSuccess);
    } else {
        kit::PlayNamedSound(Sounds().boxBallFilure);
    }
}

void GameSuccessBoxView::OnGameSuccessPlayCardLoopAnim() {
    // Cue awards are left out because BoxSequence plays poolCueAni for them.
    if (!isPoolCueAward && cardAnim) cardAnim->Play();
}

void GameSuccessBoxView::ShowUIPanle() {
    // When no award was set, the event still goes out with an empty list, so the result view comes
    // in after a failing ball as well.
    EventBus::Send(GameEventEnum::GameSuccessShowUIPanel, itemDatas ? *itemDatas : std::vector<ItemData>{});
}

void GameSuccessBoxView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("NeedKeyCount", NeedKeyCount);
    v.Field("boxAnim", boxAnim);
    v.Field("animBallNode", animBallNode);
    v.Field("staticBallNode", staticBallNode);
    v.Field("allLevelAnim", allLevelAnim);
    v.Field("allLevelTxt", allLevelTxt);
    v.Field("allBallsNode", allBallsNode);
    v.Field("allBallsLight", allBallsLight);
    v.Field("successHitEff", successHitEff);
    v.Field("boxBottomEff", boxBottomEff);
    v.Field("cardAnim", cardAnim);
    v.Field("poolCueParent", poolCueParent);
    v.Field("poolCueAni", poolCueAni);
    v.Field("awardNode", awardNode);
    v.Field("awardNumTxt", awardNumTxt);
    v.Field("delayBallAnim", delayBallAnim);
    v.Field("delayShowLevelTxtAnim", delayShowLevelTxtAnim);
    v.Field("delayShowUIPanelAnim", delayShowUIPanelAnim);
    v.Field("delayShowBoxAward", delayShowBoxAward);
    v.Field("delayShowBoxSound", delayShowBoxSound);
    v.Field("delayShowBoxParticle", delayShowBoxParticle);
    v.Field("delayShowUIPanelAfterBoxAward", delayShowUIPanelAfterBoxAward);
    v.Field("testSuccess", testSuccess);
    v.Field("testFail", testFail);
}

// --- GameSuccessBoxAnimCtrl ---

bool GameSuccessBoxAnimCtrl::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // Maps the names received to events. Two names, OnOpenAnimEnd and TweenPanel, lead to the same
    // event, so its listeners cannot tell them apart.
    static const std::pair<std::string_view, GameEventEnum> relays[] = {
        {"OnBallAnimStart", GameEventEnum::GameSuccessBoxAnimStart},
        {"OnBallAnimEnd", GameEventEnum::GameSuccessBoxAnimEnd},
        {"PlayCardLoopAnim", GameEventEnum::GameSuccessPlayCardLoopAnim},
        {"PlayOpenSound", GameEventEnum::GameSuccessBoxPlayOpenSound},
        {"OnOpenAnimEnd", GameEventEnum::GameSuccessBoxOpenAnimEnd},
        {"TweenPanel", GameEventEnum::GameSuccessBoxOpenAnimEnd},
        {"PlayPoolCueOpenAnim", GameEventEnum::GameSuccessPoolCueOpenAnim},
        {"ShowBallFailAnim", GameEventEnum::GameSuccessShowBallFailAnim},
    };
    for (const auto& [name, event] : relays) {
        if (name != method) continue;
        EventBus::Send(event);
        return true;
    }
    // Names missing from the table go on to the base class.
    return MonoBehaviour::ReceiveMessage(method, arg);
}
