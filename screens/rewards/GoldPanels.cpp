/*
 * Keeps the star counter in step with the inventory's gold and runs the dialog that pays stars for
 * a video. Normally an item event makes the counter read the inventory again; a table pickup
 * instead starts the FlyIn coroutine, which sets isShowAnim and drives the number itself.
 * MoreGoldPanel fixes its offer on opening from the saved number of videos, and the ad callback
 * pays it, raises that number and saves.
 */
#include "screens/rewards/GoldPanels.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"
#include "physics/geometry/ScreenMath.h"

REGISTER_COMPONENT(CommonGoldPanel);
REGISTER_COMPONENT(MoreGoldPanel);
REGISTER_PANEL(MoreGoldPanel);

namespace {

const GlobalConfig* Config() { return ConfigManager::Instance()->globalConfig(); }
int Gold() { return ItemManager::Instance()->GetItemCount("gold"); }
// Null when the object has a plain transform; the object itself must not be null.
RectTransform* RectOf(GameObject* go) { return dynamic_cast<RectTransform*>(go->transform()); }

}  // namespace

// --- CommonGoldPanel ---

void CommonGoldPanel::Start() {
    if (starEff) starEff->SetActive(false);
    ShowCount(Gold());
}

// Reading the inventory on each enable picks up changes made while the counter was off.
void CommonGoldPanel::OnEnable() {
    EventListener::OnEnable();
    ShowCount(Gold());
}

void CommonGoldPanel::ShowCount(int count) {
    shown_ = count;
    if (countTxt) countTxt->SetText(std::to_string(count));
}

// During a flight the inventory already holds the full total, so following it here would jump the
// number ahead of the stars still in the air.
void CommonGoldPanel::OnItemChange() {
    if (!isShowAnim) ShowCount(Gold());
}

void CommonGoldPanel::OnPointerClick(PointerEventData&) { UIManager::Instance()->Open<MoreGoldPanel>(); }

void CommonGoldPanel::ShowStars(Vector3 worldPos, int count) { FlyIn(this, worldPos, count); }

// Each landing gets its own copy of the inactive template, so bursts can overlap; a copy is
// removed after 1.5 seconds.
void CommonGoldPanel::ShowStarEff() {
    if (!starEff) return;
    GameObject* burst = GameObject::Instantiate(starEff.get(), starEff->transform()->parent());
    burst->transform()->SetLocalPosition(starEff->transform()->localPosition());
    burst->SetActive(true);
    GameObject::Destroy(burst, 1.5f);
}

// Static, with the panel held as a Ref, because the panel can be destroyed while the coroutine
// waits: self is tested again after each wait before it is used. With 50 gold and a pickup of 3,
// the count starts at 47 and each landing adds one, back to 50.
Task<> CommonGoldPanel::FlyIn(Ref<CommonGoldPanel> self, Vector3 worldPos, int count) {
    RectTransform* counter = RectOf(self->gameObject());
    if (!counter || !self->starImg || !self->starTarget) co_return;
    self->isShowAnim = true;
    // The pickup has already paid the stars: the count starts below and climbs as they land.
    self->ShowCount(Gold() - count);
    const Vector2 p = counter->anchoredPosition();
    std::vector<Ref<RectTransform>> stars;
    for (int i = 0; i < count; ++i) {
        RectTransform* templ = self->starImg.get();
        GameObject* clone = GameObject::Instantiate(templ->gameObject(), templ->parent());
        RectTransform* star = RectOf(clone);
        star->SetAnchoredPosition(Billiard::ScreenMath::WorldToCanvasPosition(worldPos));
        Vector3 lp = star->localPosition();
        // Only the depth is reset; x and y keep the place of the pickup on the canvas.
        star->SetLocalPosition(Vector3(lp.x, lp.y, 0));
        clone->SetActive(true);
        star->SetParent(counter->parent(), true);
        star->SetLocalScale(Vector3(0.1f, 0.1f, 1));
        // The rise and the growth from 0.1 to full size take 0.6, less than the counter's slide of
        // 1.0 below, so they are over before the first star leaves.
        TweenAnchorPos(star, star->anchoredPosition() + Vector2(0, 50), 0.6f);
        TweenScale(star, 1.0f, 0.6f);
        stars.emplace_back(star);
    }
    co_await TweenAnchorPos(counter, Vector2(0, p.y), 1.0f);
    if (!self) co_return;
    for (size_t i = 0; i < stars.size(); ++i) {
        // The waits add up, because each begins after the previous launch: three stars leave at 0,
        // 200 and 600 in Delay's units.
        co_await Delay{static_cast<int>(i) * 200};
        if (!self || !stars[i]) co_return;
        RectTransform* star = stars[i].get();
        star->SetParent(counter, true);
        Ref<CommonGoldPanel> panel = self;
        Ref<RectTransform> flying = star;
        // The landing runs after the loop has moved on, so the callback keeps its own Refs and
        // tests both. The star object goes even if the panel is already gone, but the count and
        // score then stay as they are.
        TweenAnchorPos(star, self->starTarget->anchoredPosition(), 1.0f)->OnComplete([panel, flying] {
            if (flying) GameObject::Destroy(flying->gameObject());
            if (!panel) return;
            panel->ShowStarEff();
            panel->ShowCount(panel->shown_ + 1);
            GlobalValue::SetScore(GlobalValue::Score() + Config()->globalSetting.ScenePropStarScore);
        });
        AudioManager::Instance()->PlaySound(Config()->soundSetting.gameGetHeartProp);
    }
    // Gives the last star launched time to land and be counted before the counter slides away.
    co_await Delay{1400};
    if (!self) co_return;
    co_await TweenAnchorPos(counter, Vector2(counter->rect().width + 50, p.y), 1.0f);
    if (self) self->isShowAnim = false;
}

void CommonGoldPanel::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("countTxt", countTxt);
    v.Field("starEff", starEff);
    v.Field("starImg", starImg);
    v.Field("starTarget", starTarget);
}

// --- MoreGoldPanel ---

int MoreGoldPanel::RewardAfter(int watched) { return std::min(100, watched * 10 + 10); }

void MoreGoldPanel::OnOpen() {
    UIPanel::OnOpen();
    // Replaces the field's initial value: no videos watched offers 10, four offer 50, and from
    // nine on the offer stays at 100.
    goldNum = RewardAfter(PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->getMoreGoldCount);
    if (goldTxt) goldTxt->SetText("x" + std::to_string(goldNum));
}

void MoreGoldPanel::OnVideoClick() {
    // The reward is fixed now: the video's result may come after this dialog has gone.
    const int reward = goldNum;
    HalverySDK::Instance()->ShowRewardAd(VideoEnum::AddGold, [reward] {
        UIManager::Instance()->Close<MoreGoldPanel>(false, true);
        ItemManager::Instance()->AddItemCount("gold", reward, true, true);
        AudioManager::Instance()->PlaySound(Config()->soundSetting.buySuccessSound);
        auto* record = PlayerDataManager::Instance()->PlayerDataAccess();
        // Raised only after the payment and then saved, so the next opening offers the next
        // amount: after the first video the count is 1 and the offer 20.
        ++record->saveData()->getMoreGoldCount;
        record->SaveToStorage();
    });
}

bool MoreGoldPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnVideoClick", &MoreGoldPanel::OnVideoClick}, {"OnCloseClick", &MoreGoldPanel::OnCloseClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void MoreGoldPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("goldTxt", goldTxt);
    v.Field("goldNum", goldNum);
}
