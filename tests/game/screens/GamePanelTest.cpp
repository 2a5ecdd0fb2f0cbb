// The game screen's head-up views reacting to the level's events, on the shipped screen asset.
#include "engine/anim/Animation.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "screens/game/GamePanel.h"
#include "tests/game/screens/ScreenFixture.h"

using namespace Billiard;

namespace {

// Opens the game screen with known score marks, ten moves and a target of five balls, so the tests
// can state exact widths and texts.
class Hud : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        GlobalValue::OnGameStart();
        // The last mark is the full bar, so the three marks sit at 0.3, 0.6 and 1.0 of its width.
        // The values are set before the screen opens, for its views to start from.
        GlobalValue::CurLevelStarByScores = {300, 600, 1000};
        GlobalValue::SetCurLevelID("4");
        GlobalValue::SetMaxMoveSteps(10);
        SceneObjectManager::Instance()->targetBallCount = 5;
        UIManager::Instance()->Open<GamePanel>();
        panel = UIManager::Instance()->GetPanel<GamePanel>();
        ASSERT_NE(panel, nullptr);
        score = panel->GetComponentInChildren<GameScoreView>();
        target = panel->GetComponentInChildren<GameTargetView>();
        ASSERT_NE(score, nullptr);
        ASSERT_NE(target, nullptr);
        Frames(2);
    }
    void TearDown() override {
        GlobalValue::OnGameStart();
        // The potted balls are global state that some tests fill, so they are emptied for the next
        // one.
        GlobalValue::BallEnterList.clear();
        ShippedScreenTest::TearDown();
    }
    float BarWidth() const { return score->barMask->sizeDelta().x; }
    float FullWidth() const { return static_cast<RectTransform*>(score->transform())->rect().width; }
    // A mark is lit when its child named Full is active; that child has to exist, as the result of
    // Find is used unchecked.
    bool MarkLit(int i) const { return score->stars[i]->transform()->Find("Full")->gameObject()->activeSelf(); }

    GamePanel* panel = nullptr;
    GameScoreView* score = nullptr;
    GameTargetView* target = nullptr;
};

TEST_F(Hud, TheBarFollowsTheScoreAndLightsTheMarksInOrder) {
    EXPECT_EQ(BarWidth(), 0);
    EXPECT_NEAR(score->stars[0]->anchoredPosition().x, 0.3f * FullWidth(), 0.01f);
    EXPECT_NEAR(score->stars[2]->anchoredPosition().x, FullWidth(), 0.01f);
    GlobalValue::SetScore(650);  // past two marks at once
    // Stops on the very frame the first mark lights. The next check can then catch a second mark
    // that lights together with it, although 650 is past both 300 and 600.
    for (int i = 0; i < 30 && !MarkLit(0); ++i) Frame();
    EXPECT_TRUE(MarkLit(0));
    EXPECT_FALSE(MarkLit(1)) << "in order";
    Frames(40);
    EXPECT_TRUE(MarkLit(1));
    EXPECT_FALSE(MarkLit(2));
    // 650 of 1000 points fill 0.65 of the bar.
    EXPECT_NEAR(BarWidth(), 0.65f * FullWidth(), 0.5f);
    // Five times the last mark must stop at the full width and not run past it.
    GlobalValue::SetScore(5000);
    Frames(40);
    EXPECT_NEAR(BarWidth(), FullWidth(), 0.5f);
    EXPECT_TRUE(MarkLit(2));
    GlobalValue::SetScore(5100);
    Frames(5);
    EXPECT_NEAR(BarWidth(), FullWidth(), 0.5f) << "a full bar stays full";
}

TEST_F(Hud, ARetryEmptiesTheBarAndUnlightsTheMarks) {
    GlobalValue::SetScore(700);
    Frames(40);
    ASSERT_TRUE(MarkLit(1));
    // The score is zeroed before the event, so the views find the new attempt's score when they
    // reset.
    GlobalValue::SetScore(0);
    EventBus::Send(GameEventEnum::LevelResetComplete);
    Frame();
    EXPECT_EQ(BarWidth(), 0);
    EXPECT_FALSE(MarkLit(0));
    // 320 is just past the first mark, which must be able to light a second time after the reset.
    GlobalValue::SetScore(320);
    Frames(40);
    EXPECT_TRUE(MarkLit(0));
}

TEST_F(Hud, MovesLeftBreakAHeartOnlyWhenAMoveIsSpentInPlay) {
    Animation* heart = target->heartAnim.get();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(target->stepTxt->text(), "10");
    GameManager::Instance()->Run();
    // 10 moves allowed less 1 spent leaves 9; the text changes at once, with no frame played.
    GlobalValue::SetMovedSteps(1);
    EXPECT_EQ(target->stepTxt->text(), "9");
    EXPECT_TRUE(heart->IsPlaying("HeartBreak"));
    // Stopped by hand so that a clip still running from the spent move is not taken for a new
    // break.
    heart->Stop();
    // 15 allowed less 1 spent leaves 14.
    GlobalValue::SetMaxMoveSteps(15);  // a revive or a heart: more moves, no break
    EXPECT_EQ(target->stepTxt->text(), "14");
    EXPECT_FALSE(heart->IsPlaying("HeartBreak"));
    GameManager::Instance()->Pause();
    GlobalValue::SetMovedSteps(2);  // not running: no break
    EXPECT_FALSE(heart->IsPlaying("HeartBreak"));
    // 15 less 20 would be -5, which the text must hold at 0.
    GlobalValue::SetMovedSteps(20);
    EXPECT_EQ(target->stepTxt->text(), "0") << "never below zero";
}

TEST_F(Hud, TargetsCountPottedBallsOverTheTarget) {
    EXPECT_EQ(target->targetTxt->text(), "/5");
    // The number of entries counts, not their values: this list must show 2, not the sum 3.
    GlobalValue::BallEnterList = {1, 2};
    EventBus::Send(GameEventEnum::BallEnterHole);
    EXPECT_EQ(target->scoreTxt->text(), "2");
    EXPECT_FALSE(target->targetAnim->IsPlaying("TargetComplete"));
    GlobalValue::BallEnterList = {1, 2, 3, 4, 5};
    // A different event from the one above, which must also refresh the count; reaching 5 of 5
    // starts the completion clip.
    EventBus::Send(GameEventEnum::GameTargetChange);
    EXPECT_EQ(target->scoreTxt->text(), "5");
    EXPECT_TRUE(target->targetAnim->IsPlaying("TargetComplete"));
}

TEST_F(Hud, ComboShowsOneOrTwoDigits) {
    auto* combo = panel->GetComponentInChildren<GameComboView>(true);
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->gameObject()->activeSelf());
    struct Case {
        int count;
        const char* first;
        bool second;
        const char* secondDigit;
    };
    // Covers the step from one digit to two. 10 splits into 1 and 0, so a second digit of zero
    // must still be shown; the digits are recognised by their sprites' names.
    for (const Case& c : {Case{9, "9", false, ""}, Case{10, "1", true, "0"}, Case{23, "2", true, "3"}}) {
        EventBus::Send(UIEvent::ShowComboNumber, c.count);
        EXPECT_TRUE(combo->gameObject()->activeSelf());
        EXPECT_EQ(combo->comboNumber1->sprite->name(), c.first) << c.count;
        EXPECT_EQ(combo->comboNumber2->gameObject()->activeSelf(), c.second) << c.count;
        if (c.second) {
            EXPECT_EQ(combo->comboNumber2->sprite->name(), c.secondDigit) << c.count;
        }
    }
}

TEST_F(Hud, TheBannerNeedsTwoBallsInOneShot) {
    auto* amazing = panel->GetComponentInChildren<GameAmazingView>(true);
    ASSERT_NE(amazing, nullptr);
    SceneObjectManager::Instance()->roundKickEnterBallCount = 1;
    EventBus::Send(GameEventEnum::BallEnterHole);
    EXPECT_FALSE(amazing->gameObject()->activeSelf());
    SceneObjectManager::Instance()->roundKickEnterBallCount = 3;
    EventBus::Send(GameEventEnum::BallEnterHole);
    EXPECT_TRUE(amazing->gameObject()->activeSelf());
    // The manager is shared, so its count for the shot is put back to zero for later tests.
    SceneObjectManager::Instance()->roundKickEnterBallCount = 0;
}

TEST_F(Hud, TheRingTakesTheBallColourAndIgnoresUnnumberedBalls) {
    auto* ring = panel->GetComponentInChildren<GameSelectBallEffectView>();
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->colors.size(), 8u);
    const std::vector<Color> colors = ring->colors;
    // The result points into the vector passed in, so addresses can be compared. Eight colours
    // repeat over the numbers: 9 gives (9 - 1) % 8 = 0, the colour of ball 1, and 8 gives index 7.
    EXPECT_EQ(GameSelectBallEffectView::ColorFor(colors, 1), &colors[0]);
    EXPECT_EQ(GameSelectBallEffectView::ColorFor(colors, 9), &colors[0]);
    EXPECT_EQ(GameSelectBallEffectView::ColorFor(colors, 8), &colors[7]);
    // Zero and negative numbers have no colour. They must be caught before indexing, since -3
    // would lead to a negative index; an empty vector gives null too.
    EXPECT_EQ(GameSelectBallEffectView::ColorFor(colors, 0), nullptr);
    EXPECT_EQ(GameSelectBallEffectView::ColorFor(colors, -3), nullptr);
    EXPECT_EQ(GameSelectBallEffectView::ColorFor({}, 3), nullptr);

    GameObject* go = GameObject::Create("Ball0");
    auto* cue = go->AddComponent<Ball>();
    cue->number = 0;
    const Color before = ring->imgs[0]->color;
    EventBus::Send(GameEventEnum::SelectBall, cue);
    EXPECT_EQ(ring->imgs[0]->color, before) << "the cue ball has no ring colour";
    cue->number = 11;
    EventBus::Send(GameEventEnum::SelectBall, cue);
    // Ball 11 takes index (11 - 1) % 8 = 2.
    EXPECT_EQ(ring->imgs[0]->color, colors[2]);
}

}  // namespace
