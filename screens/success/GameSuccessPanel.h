#pragma once
// The screen of a won level: the best combo, the level's stars landing one by one and, after the
// first pass of a level that carries a key ball, the reward box that fills a key per such win and
// opens on the sixth.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Animation;
class AnimationClip;
class Animator;
class Image;
class RectTransform;
class Text;
class GameSuccessBoxView;

class GameSuccessPanel : public UIPanel {
    EVENT_LISTENER(GameSuccessPanel, UIPanel) {
        bind.On(GameEventEnum::GameSuccessShowUIPanel, &GameSuccessPanel::ShowUIPanle);
    }

    static UIPanelAttribute PanelAttribute() { return {"GameSuccessPanel", "GameSuccessPanel"}; }

    Ref<Text> comboTxt;
    Ref<RectTransform> boxView;
    Ref<RectTransform> fragView;
    Ref<Transform> box;
    Ref<GameSuccessBoxView> boxViewCtrl;
    Ref<RectTransform> successView;
    std::vector<Ref<GameObject>> stars;  // grades 1, 2, 3 and the all-clear last
    std::vector<std::shared_ptr<AnimationClip>> starAnims, starAnimsLoop;
    Ref<Image> comboNumber1, comboNumber2;
    bool isWin = true;

    void OnCloseClick();
    void ShowUIPanle();
    void PlayStarShowSound(int id);
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowCombo();
    static void RateUsCheck();
};

// The box with its six key-ball slots, their lights and level labels, the flying ball, the
// award card or cue model. Its steps are timed and run on when the screen closes early.
class GameSuccessBoxView : public EventListener {
    EVENT_LISTENER(GameSuccessBoxView, EventListener) {
        bind.On(GameEventEnum::GameSuccessBoxAnimStart, &GameSuccessBoxView::OnBallShowAnimStart);
        bind.On(GameEventEnum::GameSuccessBoxAnimEnd, &GameSuccessBoxView::OnBallShowAnimEnd);
        bind.On(GameEventEnum::GameSuccessPlayCardLoopAnim, &GameSuccessBoxView::OnGameSuccessPlayCardLoopAnim);
    }

    int NeedKeyCount = 6;
    Ref<Animator> boxAnim;
    Ref<Transform> animBallNode, staticBallNode;
    Ref<Animation> allLevelAnim;
    std::vector<Ref<Text>> allLevelTxt;
    std::vector<Ref<Transform>> allBallsNode, allBallsLight;
    Ref<GameObject> successHitEff, boxBottomEff;
    Ref<Animation> cardAnim;
    Ref<Transform> poolCueParent;
    Ref<Animation> poolCueAni;
    Ref<Transform> animBall, animBallLight;
    Vector3 ballPos;
    std::optional<std::vector<ItemData>> itemDatas;
    Ref<GameObject> awardNode;
    Ref<Text> awardNumTxt;
    float delayBallAnim = 1;
    float delayShowLevelTxtAnim = 1;
    float delayShowUIPanelAnim = 1;
    float delayShowBoxAward = 1;
    float delayShowBoxSound = 0.2f;
    float delayShowBoxParticle = 0.5f;
    float delayShowUIPanelAfterBoxAward = 1;
    bool testSuccess = false, testFail = false;
    bool isPoolCueAward = false;

    // The box as it stands, without a new key.
    void ShowBox();
    // The box sequence of this win; `isWin` false plays the failing ball.
    void InitBoxAsync(bool isWin) { BoxSequence(this, isWin); }
    void AddBoxAward();
    void OnBallShowAnimStart();
    void OnBallShowAnimEnd();
    void OnGameSuccessPlayCardLoopAnim();
    void ShowUIPanle();
    void VisitFields(FieldVisitor& v) override;

private:
    static Task<> BoxSequence(Ref<GameSuccessBoxView> self, bool isWin);
    static Task<> LevelLabelAnim(Ref<GameSuccessBoxView> self, int n);
    static Task<> AfterDelay(Ref<GameSuccessBoxView> self, float seconds, void (GameSuccessBoxView::*step)());
    void PlayOpenSound();
    void ShowBottomGlow();
    void Slot(int n, Ref<Transform>& ball, Ref<Transform>& light);
    void ShowSlots(int n);
    void ShowAwardModel();
};

// On the box model: its animation events, passed on to the bus.
class GameSuccessBoxAnimCtrl : public MonoBehaviour {
public:
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};
