/*
 * Runs the two pause surfaces of a level: a dialog whose buttons resume, reset or leave, and a
 * menu that folds out over the game screen. The dialog closes itself first and then acts on the
 * level, if one is in play. The fold-out menu pauses the game and plays its clips; when folding
 * in, it waits out the close clip before it shows the pool camera and runs the game again. Clicks
 * arrive as method names through ReceiveMessage, so the strings listed there have to match the
 * names the callers send.
 */
#include "screens/pause/PausePanel.h"

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/sdk/TarvoSdk.h"
#include "flow/game/GameManager.h"
#include "flow/game/GameState.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"
#include "screens/home/HomePanel.h"
#include "screens/kit/LevelInPlay.h"
#include "screens/kit/ScreenParts.h"

using Billiard::GameManager;

REGISTER_COMPONENT(PausePanel);
REGISTER_PANEL(PausePanel);
REGISTER_COMPONENT(GamePauseButton);

namespace {

// Null unless a level is in play and a manager already exists, so the dialog's handlers need a
// single null test before acting on the level.
GameManager* RunningLevel() {
    return LevelInPlay() && GameManager::HaveInstance() ? GameManager::Instance() : nullptr;
}

// An interstitial at each fold of the pause menu when the remote setting asks for it; read from
// the bridge directly, so nothing is logged.
void PauseInterstitial() {
    if (TarvoSdk::GetRemoteConfigBoolean("inter_level_pause")) HalverySDK::Instance()->ShowInterstitialAd(nullptr);
}

}  // namespace

// --- PausePanel ---

void PausePanel::OnOpen() {
    UIPanel::OnOpen();
    // Over the menus there is no level to resume or restart.
    const bool inLevel = LevelInPlay();
    // A button that the layout lacks is skipped, since Find's result is tested before use.
    for (const char* button : {"Frame/Resume", "Frame/Restart"})
        if (Transform* t = transform()->Find(button)) t->gameObject()->SetActive(inLevel);
}

void PausePanel::OnMainClick() {
    // Closing comes before the branch, so the dialog goes away on both routes home.
    ClosePanel();
    // Over the menus there is no level to leave: home is the home screen.
    if (!LevelInPlay()) {
        HomePanel::ReturnFromMenus();
        return;
    }
    GameSceneManager::Instance()->GameToHomeScene();
}

void PausePanel::OnCloseClick() {
    UIManager::Instance()->Close<PausePanel>(false, true);
    // Over the menus RunningLevel gives null, and closing the dialog is all that happens.
    if (GameManager* game = RunningLevel()) game->Run();
}

void PausePanel::OnResetClick() {
    UIManager::Instance()->Close<PausePanel>(false, true);
    if (GameManager* game = RunningLevel()) game->ResetLevel();
}

void PausePanel::OnButtonPolicyClick() { WebPages::Open(WebPages::kPrivacyPolicy); }
void PausePanel::OnButtonServiceClick() { WebPages::Open(WebPages::kTermsOfUse); }

bool PausePanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnMainClick", &PausePanel::OnMainClick},
                       {"OnCloseClick", &PausePanel::OnCloseClick},
                       {"OnResetClick", &PausePanel::OnResetClick},
                       {"OnButtonPolicyClick", &PausePanel::OnButtonPolicyClick},
                       {"OnButtonServiceClick", &PausePanel::OnButtonServiceClick}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

// --- GamePauseButton ---

void GamePauseButton::OnEnable() {
    // Every enable starts from the folded state: both objects hidden and isOpen false, so the next
    // Toggle takes the opening branch. The Animation is looked up again here and may be absent,
    // hence the null tests where it is used.
    if (buttons) buttons->SetActive(false);
    if (backImg) backImg->SetActive(false);
    isOpen = false;
    anim = gameObject()->GetComponent<Animation>();
}

namespace {

// The menu's clip alone, from its start.
void PlayAlone(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (anim) anim->Stop();
    screen_parts::PlayFromStart(anim, clip);
}

// Clip length in whole milliseconds for Delay, rounded rather than cut off: 0.35 gives 350. A
// missing clip gives 0, so folding in then has no clip time to wait for.
int LengthMs(const std::shared_ptr<AnimationClip>& clip) {
    return clip ? static_cast<int>(std::lround(clip->length * 1000.0f)) : 0;
}

}  // namespace

void GamePauseButton::OnBackClick() { Toggle(this); }

// A coroutine that holds the component through a Ref parameter instead of `this`, because the
// component can be destroyed while the close clip is being waited for.
Task<> GamePauseButton::Toggle(Ref<GamePauseButton> self) {
    // A click outside the AimBall state does nothing at all: no pause, no clip, no interstitial.
    if (!GameManager::HaveInstance() || !GameManager::Instance()->IsState(Billiard::GameState::AimBall)) co_return;
    GameManager::Instance()->Pause();
    if (self->buttons) self->buttons->SetActive(true);
    if (self->backImg) self->backImg->SetActive(true);
    if (!self->isOpen) {
        self->isOpen = true;
        PlayAlone(self->anim.get(), self->openAnim);
        Billiard::SceneObjectManager::Instance()->HidePoolCamera();
        // Has to follow PlayAlone, whose Stop would otherwise cut this clip off. It is played only
        // when the component holds a clip of that name.
        if (self->anim && self->anim->GetClip("CompletHear2")) self->anim->Play("CompletHear2");
    } else {
        // Cleared before the wait, so whatever reads isOpen during the clip already sees the menu
        // as folded.
        self->isOpen = false;
        PlayAlone(self->anim.get(), self->closeAnim);
        co_await Delay{LengthMs(self->closeAnim)};
        // The Ref is tested again after the wait; if the component has gone, neither FoldedIn nor
        // the interstitial follows.
        if (!self) co_return;
        self->FoldedIn();
    }
    PauseInterstitial();
}

void GamePauseButton::HidePanel() { FoldIn(this); }

// The closing half of Toggle without its state test, its Pause call or the interstitial.
Task<> GamePauseButton::FoldIn(Ref<GamePauseButton> self) {
    self->isOpen = false;
    PlayAlone(self->anim.get(), self->closeAnim);
    co_await Delay{LengthMs(self->closeAnim)};
    if (self) self->FoldedIn();
}

void GamePauseButton::FoldedIn() {
    // The manager may have gone during the delay, so it is tested again before the camera and the
    // game are touched.
    if (!GameManager::HaveInstance()) return;
    Billiard::SceneObjectManager::Instance()->ShowPoolCamera();
    GameManager::Instance()->Run();
}

void GamePauseButton::OnMainClick() {
    // Leaving the level skips the close clip and its wait: the objects are hidden at once, and
    // isOpen is cleared so that it agrees with what is shown.
    if (buttons) buttons->SetActive(false);
    if (backImg) backImg->SetActive(false);
    isOpen = false;
    GameSceneManager::Instance()->GameToHomeScene();
}

void GamePauseButton::OnResetClick() {
    if (buttons) buttons->SetActive(false);
    if (backImg) backImg->SetActive(false);
    isOpen = false;
    GameManager::Instance()->ResetLevel();
}

bool GamePauseButton::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    return CallByName(this, method,
                      {{"OnBackClick", &GamePauseButton::OnBackClick},
                       {"HidePanel", &GamePauseButton::HidePanel},
                       {"OnMainClick", &GamePauseButton::OnMainClick},
                       {"OnResetClick", &GamePauseButton::OnResetClick}}) ||
           MonoBehaviour::ReceiveMessage(method, arg);
}

// `anim` is not listed because OnEnable finds it on the game object.
void GamePauseButton::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("openAnim", openAnim);
    v.Field("closeAnim", closeAnim);
    v.Field("buttons", buttons);
    v.Field("backImg", backImg);
    v.Field("isOpen", isOpen);
}
