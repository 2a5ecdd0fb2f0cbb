/*
 * Declares event-driven views that keep little state of their own. Each EVENT_LISTENER block ties
 * events to handlers, so a handler's parameters have to fit what its event carries. Shared totals
 * are read when an event arrives, while members hold asset references and the progress of
 * animations. The score bar and the target display are also brought up to date in Start, so they
 * do not depend on an event having been sent first.
 */
#pragma once
// The screen of a level being played and its head-up views: the score bar with its star marks,
// the level and moves (a heart counter) with the potted targets, the combo number, the banner for
// several balls in one shot, and the ring on a tapped ball. It also hosts the shot controls and
// the prop buttons, which live in the screen asset.
#include <memory>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Animation;
class AnimationClip;
class Image;
class RectTransform;
class Text;

class GamePanel : public UIPanel {
    EVENT_LISTENER(GamePanel, UIPanel) { bind.On(GameEventEnum::GetScenePropHeart, &GamePanel::ShowHeart); }

    static UIPanelAttribute PanelAttribute() { return {"GamePanel", "GamePanel"}; }

    Ref<RectTransform> kickAreaBtn;
    // Template for the flying heart; the clones are made under the same parent.
    Ref<RectTransform> heartImg;
    Ref<RectTransform> heartTarget;

    void ShowHeart(Vector3 worldPos);
    void OnPauseClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;

private:
    // Static, with its arguments by value, because the coroutine runs on after the caller has
    // returned; references or a bare this could dangle across the wait.
    static Task<void> HeartFlight(Ref<GamePanel> self, Vector3 worldPos);
};

class GameScoreView : public EventListener {
    EVENT_LISTENER(GameScoreView, EventListener) {
        bind.On(GameEventEnum::ScoreChange, &GameScoreView::UpdateScore);
        bind.On(GameEventEnum::LevelResetComplete, &GameScoreView::OnLevelReset);
        bind.On(UIEvent::ShowMoveStepToScore, &GameScoreView::OnShowMoveStepToScore);
        bind.On(UIEvent::ShowExtroStarBySkill, &GameScoreView::OnShowExtroStarBySkill);
    }

    Ref<RectTransform> barMask;
    // Score of the full bar, taken from the last star threshold; 0 means the thresholds have not
    // been read.
    int totalScore = 0;
    // Matched by index with the level's star thresholds; surplus entries on either side are
    // ignored when the marks are placed.
    std::vector<Ref<RectTransform>> stars;
    Ref<RectTransform> extroStar;
    Ref<GameObject> starEffect;
    // Both the template of the heart that turns a spare move into points and the place it starts
    // from.
    Ref<RectTransform> heartPos;
    Ref<RectTransform> starImg, starTarget;
    // Fraction of the full bar, 0 to 1, that the latest tween is heading for.
    float targetP = 0;
    // Index in stars of the next mark to light, so marks light strictly in order.
    int getStarId = 0;

    void InitView();
    void UpdateScore(bool isTween);
    void OnLevelReset();
    void OnShowMoveStepToScore();
    void OnShowExtroStarBySkill(Vector3 startPos);
    // One star mark passed by the bar per call.
    void CheckStar();
    void ShowStarEffect(Vector3 localPoint);
    void VisitFields(FieldVisitor& v) override;

protected:
    // A first start takes the same path as a level reset, so both leave the bar and marks in the
    // same state.
    void Start() override { OnLevelReset(); }

private:
    float Width() const;
};

class GameTargetView : public EventListener {
    EVENT_LISTENER(GameTargetView, EventListener) {
        bind.On(GameEventEnum::MoveStepChange, &GameTargetView::UpdateMoveStep);
        // UpdateTarget recounts from the list of potted balls instead of adding one, so several
        // events can share it and a repeated event does no harm to the numbers.
        bind.On(GameEventEnum::BallEnterHole, &GameTargetView::UpdateTarget);
        bind.On(GameEventEnum::GameTargetChange, &GameTargetView::UpdateTarget);
        bind.On(GameEventEnum::LevelResetComplete, &GameTargetView::UpdateTarget);
        bind.On(UIEvent::ShowAddHeartAnim, &GameTargetView::OnShowAddHeart);
    }

    Ref<Text> levelTxt, stepTxt, scoreTxt, targetTxt;
    Ref<Animation> heartAnim;
    std::shared_ptr<AnimationClip> heartAnimNormal, heartAnimSpecial;
    float heartAnimNormalGapTime = 7;
    // Seconds left until the next regular heartbeat; heartAnimNormalGapTime is the full gap it is
    // refilled from.
    float _heartAnimNormalGapTime = 0;
    std::string heartBrokenSound;
    Ref<RectTransform> heartImg, heartTarget;
    Ref<Animation> targetAnim;
    std::shared_ptr<AnimationClip> targetOpen, targetComplete;

    void UpdateMoveStep();
    void UpdateTarget();
    void OnShowAddHeart(Vector3 startPos, int count);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Launches the hearts one after another; the Ref lets each round notice that the view has
    // gone.
    static Task<void> SkillHearts(Ref<GameTargetView> self, Vector3 startPos, int count);
};

class GameComboView : public EventListener {
    EVENT_LISTENER(GameComboView, EventListener) { bind.On(UIEvent::ShowComboNumber, &GameComboView::OnShowComboNumber); }
    // The view deactivates itself in Start, so it must hear events while inactive or it could
    // never show itself again.
    bool ListenOnlyActive() const override { return false; }

    Ref<Image> comboNumber1, comboNumber2;
    Ref<Animation> anim;

    void OnShowComboNumber(int count);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

class GameAmazingView : public EventListener {
    // Despite the handler's name, it is bound to a ball dropping and not to the combo event, and
    // takes its count from the scene.
    EVENT_LISTENER(GameAmazingView, EventListener) { bind.On(GameEventEnum::BallEnterHole, &GameAmazingView::OnShowComboNumber); }
    bool ListenOnlyActive() const override { return false; }

    Ref<Animation> anim;

    void OnShowComboNumber();

protected:
    void Start() override;
};

class GameSelectBallEffectView : public EventListener {
    EVENT_LISTENER(GameSelectBallEffectView, EventListener) {
        bind.On(GameEventEnum::SelectBall, &GameSelectBallEffectView::OnBallSelected);
    }

    Ref<Animation> anim;
    std::vector<Ref<Image>> imgs;
    // Palette indexed by ball number minus one, wrapping round when there are more balls than
    // colours.
    std::vector<Color> colors;

    void OnBallSelected(Billiard::Ball* ball);
    // The ring colour of a numbered ball; none for numbers below 1 (the cue ball, bad data).
    static const Color* ColorFor(const std::vector<Color>& colors, int ballNumber);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};
