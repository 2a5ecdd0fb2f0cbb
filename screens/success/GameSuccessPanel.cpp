/*
 * Shows the result of a finished level and decides in which order its pieces come in. Opening
 * draws the combo and the grade's star, hides the result view, then either starts the reward box
 * sequence or shows the box as it stands and slides the result view in at once. In the first case
 * the view waits for ShowUIPanle, which the GameSuccessShowUIPanel event or a call by name can
 * reach. Grade, combo and first-pass flag are read from GlobalValue, so they must be set before
 * the panel opens.
 */
#include "screens/success/GameSuccessPanel.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/CallByName.h"
#include "framework/ui/UIManager.h"
#include "screens/kit/ScreenParts.h"

REGISTER_COMPONENT(GameSuccessPanel);
REGISTER_PANEL(GameSuccessPanel);

namespace {

const GlobalConfig* Config() { return ConfigManager::Instance()->globalConfig(); }

bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void GameSuccessPanel::OnOpen() {
    UIPanel::OnOpen();
    isWin = Arg<bool>(0);
    ShowCombo();
    // Hidden until ShowUIPanle switches it on and slides it in.
    if (successView) successView->gameObject()->SetActive(false);
    const bool boxSequence = Config()->debugSetting.debugOpenBox || GlobalValue::GetNewBall;
    if (boxView) boxViewCtrl = boxView->gameObject()->GetComponent<GameSuccessBoxView>();
    // The box makes room for the result view on both paths; on a flat screen it would be hidden
    // behind the view otherwise.
    if (boxView)
        if (auto* animator = boxView->gameObject()->GetComponentInChildren<Animator>(true)) box = animator->transform();
    // This branch does not call ShowUIPanle itself: the result view stays hidden while the box
    // plays.
    if (boxSequence) {
        if (boxViewCtrl) boxViewCtrl->InitBoxAsync(isWin);
        RateUsCheck();
    } else {
        if (boxView) boxView->gameObject()->SetActive(true);
        if (fragView) fragView->gameObject()->SetActive(false);
        if (boxViewCtrl) boxViewCtrl->ShowBox();
        ShowUIPanle();
    }
    // Stars don't add up: grade 3 lights stars[2] alone, and grade 0 lights none.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(GlobalValue::PreLevelStar == static_cast<int>(i) + 1);
    AudioManager::Instance()->SetMusicVolume(Config()->soundSetting.uiBGMVolumeOnGameSuccess);
}

void GameSuccessPanel::OnClose() {
    UIPanel::OnClose();
    // Goes back to full volume, not to whatever was set before OnOpen.
    AudioManager::Instance()->SetMusicVolume(1);
}

// Combo 7 puts "7" in the first image and hides the second; 42 gives "4" and "2"; 123 gives "2"
// and "3".
void GameSuccessPanel::ShowCombo() {
    const int combo = GlobalValue::MaxComboCount;
    if (combo < 10) {
        if (comboNumber1) EngineExten::SetDynamicSprite(comboNumber1.get(), std::to_string(combo));
        if (comboNumber2) comboNumber2->gameObject()->SetActive(false);
        return;
    }
    // Two digits; a combo above 99 shows its last two.
    if (comboNumber1) EngineExten::SetDynamicSprite(comboNumber1.get(), std::to_string(combo / 10 % 10));
    if (comboNumber2) {
        // Undoes the hiding done by an earlier one-digit combo.
        comboNumber2->gameObject()->SetActive(true);
        EngineExten::SetDynamicSprite(comboNumber2.get(), std::to_string(combo % 10));
    }
}

// Clears the flag first, so every early return leaves it false. It is raised on a first pass of
// level 15, 25 or 35, if the player has not clicked before and the daily count is 0, 1 or 2. The
// count is only read here.
void GameSuccessPanel::RateUsCheck() {
    GlobalValue::ShowRateUSPanel = false;
    const std::string& id = GlobalValue::CurLevelID();
    if (!GlobalValue::IsFirstPass || (id != "15" && id != "25" && id != "35")) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player->PlayerDataAccess()->saveData()->rateUsClicked) return;
    if (player->PlayerDailyDataAccess()->saveData()->showRateUSCount > 2) return;
    GlobalValue::ShowRateUSPanel = true;
}

void GameSuccessPanel::ShowUIPanle() {
    // A win below the first star threshold (grade 0) has no grade clip: the view comes in bare.
    const int g = GlobalValue::PreLevelStar;
    Animation* anim = gameObject()->GetComponent<Animation>();
    // Grades start at 1 and clips at 0: grade 2 plays starAnims[1], then starAnimsLoop[1] if that
    // list is long enough.
    if (g >= 1 && g <= static_cast<int>(starAnims.size())) {
        screen_parts::PlayFromStart(anim, starAnims[g - 1]);
        if (g <= static_cast<int>(starAnimsLoop.size())) screen_parts::PlayAfter(anim, starAnimsLoop[g - 1]);
    }
    // The target is relative to where the box stands now, so every call moves it one more unit to
    // the left.
    if (box) TweenLocalMoveX(box.get(), box->localPosition().x - 1.0f, 1.0f);
    if (!successView) return;
    successView->gameObject()->SetActive(true);
    // Starts one view width to the right of its resting place, so the tween to zero slides it in
    // from there.
    successView->SetAnchoredPosition(Vector2(successView->rect().width, 0));
    TweenAnchorPos(successView.get(), Vector2(0, 0), 1.0f);
}

void GameSuccessPanel::PlayStarShowSound(int id) {
    const std::vector<std::string>& sounds = Config()->soundSetting.gameSuccessShowStar;
    auto play = [&](int index) {
        if (index >= 0 && index < static_cast<int>(sounds.size()) && !sounds[index].empty())
            AudioManager::Instance()->PlaySound(sounds[index]);
    };
    // With the all-clear grade only the last star is active, so the general test below would find
    // stars[0] hidden and stay silent for id 1.
    if (id == 1 && !stars.empty() && Shown(stars.back())) {
        play(0);
        return;
    }
    if (id >= 1 && id <= static_cast<int>(stars.size()) && Shown(stars[id - 1])) play(id - 1);
}

void GameSuccessPanel::OnCloseClick() { GameSceneManager::Instance()->GameToHomeScene(); }

bool GameSuccessPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // Handled apart from the table below because it takes an argument; a message without an int is
    // still consumed, silently.
    if (method == "PlayStarShowSound") {
        if (const int* id = std::get_if<int>(&arg)) PlayStarShowSound(*id);
        return true;
    }
    return CallByName(this, method,
                      {{"OnCloseClick", &GameSuccessPanel::OnCloseClick},
                       {"ShowUIPanle", &GameSuccessPanel::ShowUIPanle}}) ||
           UIPanel::ReceiveMessage(method, arg);
}

// box and boxViewCtrl are absent because OnOpen looks them up from boxView.
void GameSuccessPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("comboTxt", comboTxt);
    v.Field("boxView", boxView);
    v.Field("fragView", fragView);
    v.Field("successView", successView);
    v.Field("stars", stars);
    v.Field("starAnims", starAnims);
    v.Field("starAnimsLoop", starAnimsLoop);
    v.Field("comboNumber1", comboNumber1);
    v.Field("comboNumber2", comboNumber2);
}
