/*
 * Turns game events into short tips on the game screen: result banners, introduction cards, the
 * immune marker and the reward icon. The banners and the icon simply restart their clip on each
 * event, while the cards go through a queue that a coroutine empties one at a time. That queue is
 * guarded by isPlay, which has to be true exactly while a card's routine is waiting. The marker is
 * attached to a ball instead of being timed.
 */
#include "screens/game/GamePanelTips.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "screens/kit/Playback.h"

using namespace Billiard;

REGISTER_COMPONENT(GamePanelSuccessTip);
REGISTER_COMPONENT(GamePanelAllClearTip);
REGISTER_COMPONENT(GamePanelFailureTip);
REGISTER_COMPONENT(GamePanelBlockTipView);
REGISTER_COMPONENT(GamePanelImmuneTips);
REGISTER_COMPONENT(GamePanelReweadView);
REGISTER_COMPONENT(GamePanelBannerView);

namespace {

const GlobalConfig::SoundSetting& Sounds() { return ConfigManager::Instance()->globalConfig()->soundSetting; }

}  // namespace

// --- Result banners ---

void GamePanelResultTip::Start() {
    anim = GetComponent<Animation>();
    // The clip is started by Show alone, not by the object becoming active.
    if (anim) anim->playAutomatically = false;
    gameObject()->SetActive(false);
}

void GamePanelResultTip::Show(const std::string& sound) {
    // The clip sits on this same object, which Start switched off, so it is activated before
    // playing.
    gameObject()->SetActive(true);
    kit::RewindAndPlay(anim.get());
    kit::PlayNamedSound(sound);
}

void GamePanelResultTip::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("anim", anim);
}

void GamePanelSuccessTip::OnShowGameSuccessAnim() { Show(Sounds().gameSuccessSound); }
void GamePanelAllClearTip::OnShowGameSuccessAnim() { Show(Sounds().gameSuccessSound); }
void GamePanelFailureTip::OnShowGameFailAnim() { Show(Sounds().gameFailSound); }
// The object is only deactivated, so the next failure can show it again.
void GamePanelFailureTip::OnLevelReset() { gameObject()->SetActive(false); }

// --- Special-ball cards ---

void GamePanelBlockTipView::Awake() { anim = GetComponent<Animation>(); }

void GamePanelBlockTipView::Start() {
    if (isPlay) return;  // a card announced in the screen's first frame is already up
    for (const Ref<GameObject>& card : tips)
        if (card) card->SetActive(false);
}

void GamePanelBlockTipView::OnShowBlockTip(BlockBallType type) {
    // The insert reports false for a kind already in the set, which drops repeats even after their
    // card has left the queue.
    if (!announced_.insert(type).second) return;
    typeList.push_back(type);
    TryShowNext();
}

void GamePanelBlockTipView::TryShowNext() {
    // Called after an announcement, after a card ends and when the view is enabled; whichever call
    // finds the view visible, idle and with something waiting starts the next card.
    if (!gameObject()->activeInHierarchy() || isPlay || typeList.empty()) return;
    const BlockBallType next = typeList.front();
    // The kind leaves the queue before its routine starts; OnDisable puts it back if the card is
    // interrupted.
    typeList.erase(typeList.begin());
    StartCoroutine(PlayCard(next));
}

Coroutine GamePanelBlockTipView::PlayCard(BlockBallType type) {
    // Kind 3 uses entry 2. Kind 0 gives -1 and is caught by the range test below.
    const int index = static_cast<int>(type) - 1;
    // A kind without a card (the plain stone ball, a short list) is skipped without a pause.
    if (index < 0 || index >= static_cast<int>(tips.size()) || !tips[index]) co_return;
    // Leaves exactly one card active, which is what lets ShownCard find the current one by its
    // active flag.
    for (size_t i = 0; i < tips.size(); ++i)
        if (tips[i]) tips[i]->SetActive(static_cast<int>(i) == index);
    kit::RewindAndPlay(anim.get());
    isPlay = true;
    playing_ = type;
    // Waits for the clip plus the gap, so a 2 s clip holds the queue for 2.2 s.
    co_await WaitForSeconds{kit::DefaultClipLength(anim.get()) + kGapSeconds};
    isPlay = false;
    TryShowNext();
}

GameObject* GamePanelBlockTipView::ShownCard() const {
    // A finished card stays active until another replaces it, so the active flag alone would not
    // prove that a card is still playing.
    if (!isPlay) return nullptr;
    for (const Ref<GameObject>& card : tips)
        if (card && card->activeSelf()) return card.get();
    return nullptr;
}

// Cards announced while the screen was hidden wait for it.
void GamePanelBlockTipView::OnEnable() { TryShowNext(); }

void GamePanelBlockTipView::OnDisable() {
    // Hiding stops the card's routine, which would leave the queue blocked for good: the card is
    // taken down and shown again, first, when the view is back.
    StopAllCoroutines();
    // Must run before isPlay is cleared, because ShownCard returns nothing once it is false.
    if (GameObject* card = ShownCard()) {
        card->SetActive(false);
        typeList.insert(typeList.begin(), playing_);
    }
    isPlay = false;
}

void GamePanelBlockTipView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("anim", anim);
    v.Field("tips", tips);
}

// --- Immune marker ---

void GamePanelImmuneTips::Start() {
    if (tip) tip->SetActive(false);
    // The level's balls joined the table before the game screen opened: mark them now.
    for (const Ref<Ball>& ball : SceneObjectManager::Instance()->balls)
        if (ball) OnBallAddTable(ball.get());
}

void GamePanelImmuneTips::OnBallAddTable(Ball* ball) {
    // A ball that already has a view is skipped, so one met both in Start's pass and through the
    // event gets a single marker.
    if (!ball || !tip || ball->uiView || GlobalValue::ImmuneBallName.empty()) return;
    if (ball->gameObject()->name() != GlobalValue::ImmuneBallName) return;
    GameObject* marker = GameObject::Instantiate(tip.get(), transform());
    // The copy is made from a template that Start has hidden, so it has to be switched on.
    marker->SetActive(true);
    ball->AddUIView(dynamic_cast<RectTransform*>(marker->transform()));
}

void GamePanelImmuneTips::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("tip", tip);
}

// --- Reward icon ---

void GamePanelReweadView::Awake() {
    // A clip assigned in the asset takes precedence over the one on this object.
    if (!anim) anim = GetComponent<Animation>();
}

void GamePanelReweadView::OnShowGameReward(ItemData reward) {
    const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(reward.item);
    // An item without a config row shows no icon and plays neither clip nor sound.
    if (!row) return;
    if (icon) EngineExten::SetDynamicSprite(icon.get(), row->icon);
    kit::RewindAndPlay(anim.get());
    kit::PlayNamedSound(rewardSound);
}

void GamePanelReweadView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("icon", icon);
    v.Field("rewardSound", rewardSound);
    v.Field("anim", anim);
}
