/*
 * Starts a level from its dialog and drives the small controls around it, sharing state through
 * GlobalValue, the item counts and the player's save data. Opening the dialog settles which level
 * is current before filling the labels; play then waits a moment, starts the game scene and takes
 * the map and the dialog away. The star view reads the last level's star count when it is enabled
 * and runs an awaited sequence that changes the item counts as the stars land. Several handlers
 * are reached by method name through ReceiveMessage, and some also advance the guide steps.
 */
#include "screens/leveltarget/LevelTargetPanel.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/log/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/player/PlayerDataManager.h"
#include "flow/gamescene/GameScene.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "screens/home/HomePanel.h"
#include "framework/ui/CallByName.h"
#include "screens/kit/ScreenParts.h"
#include "screens/levelmap/LevelMapPanel.h"

using namespace Billiard;

REGISTER_COMPONENT(LevelTargetPanel);
REGISTER_PANEL(LevelTargetPanel);
REGISTER_COMPONENT(LevelCueButton);
REGISTER_COMPONENT(LevelPanelDoubleStarView);
REGISTER_COMPONENT(LevelSettingButton);

namespace {

constexpr const char* kDoubleStar = "doubleGold";
constexpr const char* kStar = "gold";

// Returns a reference into the save data, so an assignment through it changes the record in place;
// the handlers below still call SaveToStorage afterwards.
PlayerDataManager::PlayerData& Record() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }

}  // namespace

// --- LevelTargetPanel ---

void LevelTargetPanel::OnOpen() {
    UIPanel::OnOpen();
    const bool guided = GlobalValue::Guide1Step == Guide1StepEnum::ShowLevelTargetView ||
                        GlobalValue::Guide2Step == Guide2StepEnum::ShowLevelTargetView;
    // In a guide step the level is forced to the one after the player's maximum: a maximum of 4
    // gives level "5". This must come before the label and the config lookup, which both read
    // CurLevelID.
    if (guided) GlobalValue::SetCurLevelID(std::to_string(PlayerDataManager::Instance()->GetPlayerMaxLevelID() + 1));
    // The finger shows up to and including level 20, and on any level during the two guide steps.
    if (finger) finger->SetActive(guided || GlobalValue::CurLevelNumberID <= 20);
    if (levelTxt) levelTxt->SetText("Level " + GlobalValue::CurLevelID());
    const auto level = LevelConfigManager::Instance()->LoadLevelData(GlobalValue::CurLevelID());
    if (targetTxt) targetTxt->SetText(level ? std::to_string(level->GetTargetBallCount()) : "0");
    // Re-arms the play button, since the flag set by an earlier click would otherwise make
    // PlaySequence return at once.
    isClickedPlay = false;
}

void LevelTargetPanel::OnPlayBtnClick() { PlaySequence(Ref<LevelTargetPanel>(this)); }

// Advances the guide, then starts the level after delayTime. The guide part runs once because it
// moves the step it tests; the rest runs once per opening because of isClickedPlay.
Task<void> LevelTargetPanel::PlaySequence(Ref<LevelTargetPanel> self) {
    if (GlobalValue::Guide1Step == Guide1StepEnum::ShowLevelTargetView) {
        GlobalValue::Guide1Step = Guide1StepEnum::ClickPlayButton;
        GuideManager::Instance()->SaveGuideData();
        GuideManager::Instance()->Record(1, 7);
    }
    if (self->isClickedPlay) co_return;
    // Set before the wait, so a second click during the delay cannot start the game again.
    self->isClickedPlay = true;
    // Seconds to whole milliseconds: the default 0.4 gives 400.
    co_await Delay{static_cast<int>(std::lround(self->delayTime * 1000.0f))};
    if (GameScene* scene = GameScene::Instance()) scene->StartGame();
    else Debug::LogError("no game scene to start the level in");
    UIManager::Instance()->Hide<LevelMapPanel>();
    UIManager::Instance()->Close<LevelTargetPanel>(false, false);
}

// LevelMapPanel listens for this event, so closing the dialog is what tells the map it may scroll
// again.
void LevelTargetPanel::onClose() { EventBus::Send(UIEvent::EnableLevelScroll); }

bool LevelTargetPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // The strings are the names senders use, so they must stay the same if a method is renamed. A
    // name not listed here goes on to the base class.
    return CallByName(this, method,
                      {{"OnPlayBtnClick", &LevelTargetPanel::OnPlayBtnClick},
                       {"onClose", &LevelTargetPanel::onClose},
                       {"ClosePanel", &LevelTargetPanel::ClosePanel}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

void LevelTargetPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("levelTxt", levelTxt);
    v.Field("targetTxt", targetTxt);
    v.Field("finger", finger);
    v.Field("delayTime", delayTime);
}

// --- LevelCueButton ---

void LevelCueButton::OnEnable() {
    EventListener::OnEnable();
    UpdateView();
}

// Runs on enable and on each PlayerItemChange event. The finger is hidden first so that the early
// return leaves it off while the second guide can start.
void LevelCueButton::UpdateView() {
    if (finger) finger->SetActive(false);
    if (GuideManager::Instance()->CanStartGuide2()) return;
    if (finger) finger->SetActive(PoolCueManager::Instance()->HaveValidUpgradePool());
}

void LevelCueButton::OnPointerClick(PointerEventData&) { UIManager::Instance()->Open("PoolCuePanel"); }

void LevelCueButton::OnGuideClick() {
    UIManager::Instance()->Open("PoolCuePanel");
    // Only a click made in this step is recorded and moves the guide on; later clicks just open
    // the panel.
    if (GlobalValue::Guide2Step == Guide2StepEnum::ClickPoolCueButton) {
        GuideManager::Instance()->Record(2, 2);
        GlobalValue::Guide2Step = Guide2StepEnum::FocusPoolCue2;
    }
}

bool LevelCueButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method, {{"OnGuideClick", &LevelCueButton::OnGuideClick}}) ||
           EventListener::ReceiveMessage(method, arg);
}

void LevelCueButton::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("finger", finger);
}

// --- LevelPanelDoubleStarView ---

void LevelPanelDoubleStarView::OnEnable() {
    rect = dynamic_cast<RectTransform*>(transform());
    // A position already stored is kept. The sequence leaves the panel 220 units to the left, so
    // reading it again on the next enable would take the hidden place for the resting one.
    if (startPos.sqrMagnitude() < 1e-10f) startPos = rect->anchoredPosition();
    if (starImg) starImg->gameObject()->SetActive(false);
    const int owned = ItemManager::Instance()->GetItemCount(kDoubleStar);
    if (starNum) starNum->SetText(std::to_string(owned));
    // Never converts more than the player holds: 3 stars from the last level with 2 items owned
    // gives 2.
    addStarCount = std::min(GlobalValue::PreLevelPassStarCount, owned);
    if (addStarCount > 0)
        ShowStar();
    else
        rect->SetAnchoredPosition(Vector2(startPos.x - 220, rect->anchoredPosition().y));
}

void LevelPanelDoubleStarView::OnDisable() { Debug::Log("1"); }

void LevelPanelDoubleStarView::ShowStar() { StarSequence(Ref<LevelPanelDoubleStarView>(this)); }

// Slides the panel in, launches the stars and slides it out again. The view may be destroyed
// during a wait, so self is tested after each one before it is used.
Task<void> LevelPanelDoubleStarView::StarSequence(Ref<LevelPanelDoubleStarView> self) {
    const Vector2 hidden(self->startPos.x - 220, self->rect->anchoredPosition().y);
    self->rect->SetAnchoredPosition(hidden);
    co_await TweenAnchorPos(self->rect.get(), self->startPos, 1.0f)->WaitForCompletion();
    if (!self) co_return;
    // A display count only, lowered at launch, while the real item count falls at landing. With 5
    // owned and 2 to convert, the label goes to 4, then 3.
    int count = ItemManager::Instance()->GetItemCount(kDoubleStar);
    const int times = self->addStarCount;
    for (int i = 0; i < times; ++i) {
        // Flights last 0.6 s but launches are 0.2 s apart, so several stars can be in the air
        // together.
        co_await Delay{200};
        if (!self || !self->starImg || !self->starTarget) co_return;
        RectTransform* templ = self->starImg.get();
        GameObject* clone = GameObject::Instantiate(templ->gameObject(), templ->parent());
        auto* rt = dynamic_cast<RectTransform*>(clone->transform());
        // The clone shares the template's parent, so the same anchored position puts it exactly
        // over the template. It then needs activating, because OnEnable switched the template off.
        rt->SetAnchoredPosition(templ->anchoredPosition());
        clone->SetActive(true);
        --count;
        if (self->starNum) self->starNum->SetText(std::to_string(count));
        Ref<GameObject> star(clone);
        Ref<GameObject> gold = self->goldPanel;
        // Captures the star and the gold panel instead of self, so the landing does not depend on
        // the view still existing. One star is added for each double star removed.
        TweenMove(clone->transform(), self->starTarget->position(), 0.6f)->OnComplete([star, gold] {
            if (star) GameObject::DestroyImmediate(star.get());
            ItemManager::Instance()->AddItemCount(kStar, 1, false, true);
            ItemManager::Instance()->ReduceItemCount(kDoubleStar, 1, true);
            if (gold) gold->SendMessage("ShowStarEffect", {}, SendMessageOptions::DontRequireReceiver);
        });
    }
    co_await Delay{500};
    if (!self) co_return;
    TweenAnchorPos(self->rect.get(), hidden, 1.0f);
}

void LevelPanelDoubleStarView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("starNum", starNum);
    v.Field("starImg", starImg);
    v.Field("starTarget", starTarget);
    v.Field("goldPanel", goldPanel);
}

// --- LevelSettingButton ---

void LevelSettingButton::Start() {
    anim = GetComponent<Animation>();
    Reset();
}

// Puts the menu in its collapsed state: children back at the origin and isOpen false, so the next
// toggle plays openAnim. It also runs on enable, which brings the icons in line with the save
// data.
void LevelSettingButton::Reset() {
    for (Transform* child : transform()->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->SetAnchoredPosition(Vector2());
    isOpen = false;
    screen_parts::ShowExactly(musicOn.get(), musicOff.get(), Record().musicOn);
    screen_parts::ShowExactly(soundOn.get(), soundOff.get(), Record().soundOn);
}

void LevelSettingButton::OnMusicClick() {
    const bool on = !Record().musicOn;
    screen_parts::ShowExactly(musicOn.get(), musicOff.get(), on);
    Record().musicOn = on;
    PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage();
    // Sent last, so a listener that reads the record finds the new value already stored.
    EventBus::Send(GameEventEnum::MusicSettingChange);
}

void LevelSettingButton::OnSoundClick() {
    const bool on = !Record().soundOn;
    screen_parts::ShowExactly(soundOn.get(), soundOff.get(), on);
    Record().soundOn = on;
    PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage();
    EventBus::Send(GameEventEnum::SoundSettingChange);
}

void LevelSettingButton::OnRateClick() { UIManager::Instance()->Open<RateUsPanel>(); }
void LevelSettingButton::OnSocialClick() { WebPages::Open(WebPages::kSocialPage); }
void LevelSettingButton::OnBackClick() { UIManager::Instance()->Open("PausePanel"); }

void LevelSettingButton::OnToggleClick() {
    // Chosen from the state before the flip: a closed menu plays openAnim and then counts as open.
    const std::shared_ptr<AnimationClip>& clip = isOpen ? closeAnim : openAnim;
    isOpen = !isOpen;
    if (screen_parts::Hold(anim.get(), clip)) anim->Play(clip->name);
}

bool LevelSettingButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"Reset", &LevelSettingButton::Reset},
                       {"OnMusicClick", &LevelSettingButton::OnMusicClick},
                       {"OnSoundClick", &LevelSettingButton::OnSoundClick},
                       {"OnRateClick", &LevelSettingButton::OnRateClick},
                       {"OnSocialClick", &LevelSettingButton::OnSocialClick},
                       {"OnBackClick", &LevelSettingButton::OnBackClick},
                       {"OnToggleClick", &LevelSettingButton::OnToggleClick}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

void LevelSettingButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("openAnim", openAnim);
    v.Field("closeAnim", closeAnim);
    v.Field("soundOn", soundOn);
    v.Field("soundOff", soundOff);
    v.Field("musicOn", musicOn);
    v.Field("musicOff", musicOff);
}
