// The registry's side of the round: what a round start prepares, the after-round steps with their
// busy protocol, the removal pickup, the end of the round with its step charge, and the balls and
// pickups that enter the table during play.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "balls/BlockBall5.h"
#include "balls/BlockBall6.h"
#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/LayerMask.h"
#include "engine/events/EventListener.h"
#include "engine/query/Collider.h"
#include "engine/random/Random.h"
#include "flow/props/GameCleanBallHand.h"
#include "flow/props/SceneProp.h"
#include "flow/gamescene/GameScene.h"
#include "framework/config/ConfigManager.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

// Balls and the round-end listener append to this one list, so the order between steps and round
// end can be checked. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// A special ball that takes part in the after-round steps: it notes each step it sees, and in
// `busyIn` it holds the sequence until the test lets it go.
class ActingBall : public Ball {
public:
    // With None the ball never holds the sequence in these tests, since the steps it is shown are
    // Action1 to Action3 and BlackHole.
    AfterRoundAction busyIn = AfterRoundAction::None;
    void OnAfterRoundAction(AfterRoundAction action) override {
        // Noted before the flag is set, so the step that holds up the sequence appears in the
        // trace too.
        Trace().push_back(gameObject()->name() + " " + ToEnumStr(action));
        // Nothing in this class clears the flag. The test has to clear it and then call
        // DoBallAfterRoundAction() to go on.
        if (action == busyIn) isUpdating = true;
    }
};

// Counts the hints and target changes a round start or a new ball sends out. The round end is not
// counted but written to the trace, where its place after the last step can be seen.
class RoundFlowEvents : public EventListener {
    EVENT_LISTENER(RoundFlowEvents, EventListener) {
        bind.On(UIEvent::ShowExtendLinePropTip, &RoundFlowEvents::OnExtendTip);
        bind.On(UIEvent::ShowMoveStepPropTip, &RoundFlowEvents::OnMovesTip);
        bind.On(UIEvent::ShowBlockTip, &RoundFlowEvents::OnBlockTip);
        bind.On(GameEventEnum::GameTargetChange, &RoundFlowEvents::OnTargetChange);
        bind.On(GameEventEnum::BallUpdateEnd, &RoundFlowEvents::OnRoundEnd);
    }
    int extendTips = 0, movesTips = 0, targetChanges = 0, blockTips = 0;
    void OnExtendTip() { ++extendTips; }
    void OnMovesTip() { ++movesTips; }
    void OnBlockTip() { ++blockTips; }
    void OnTargetChange() { ++targetChanges; }
    void OnRoundEnd() { Trace().push_back("BallUpdateEnd"); }
};

// Fixture for rounds played without a shot: tests set the counters and flags a shot would leave
// behind, then start the after-round steps or the next round by hand.
class RoundCycle : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        Trace().clear();
        flow = GameObject::Create("RoundFlowEvents")->AddComponent<RoundFlowEvents>();
        Load("ClassicTable");
        GlobalValue::SetCurLevelID("3");
    }
    // Builds a ball with a component class and type of the test's choice, such as ActingBall, and
    // gives it the layer, tag and collider itself. The ball has to be added before scene.Start()
    // to be listed by it.
    template <class B = Ball>
    B* Add(int number, Vector3 at, BallType type = BallType::Normal) {
        GameObject* go = GameObject::Create("Ball" + std::to_string(number), scene.root());
        go->SetLayer(LayerMask::NameToLayer("Ball"));
        go->SetTag("Ball");
        B* ball = go->AddComponent<B>();
        ball->number = number;
        ball->type = type;
        ball->radius = 0.043f;
        go->transform()->SetPosition(at);
        ball->SetPosition(at);
        SphereCollider* c = go->AddComponent<SphereCollider>();
        // The sphere's centre is raised by one radius, so the object's position is the point where
        // the ball touches the cloth.
        c->center = Vector3(0, 0.043f, 0);
        c->radius = 0.043f;
        return ball;
    }
    // The shot is over and every ball is at rest: the after-round steps begin.
    static void BallsStopped() {
        game()->SetState(GameState::AfterRoundAction);
        // DoBallAfterRoundAction() continues from the step stored here. Without the reset, a
        // second round in the same test would carry on from where the last one stopped.
        registry()->afterRoundAction = AfterRoundAction::None;
        registry()->DoBallAfterRoundAction();
    }
    // Pickups come from the game scene's templates: here, plain pickup objects.
    static void InstallPickups() {
        GameScene* scene = GameObject::Create("GameScene")->AddComponent<GameScene>();
        auto pickup = [](const char* name, PropType kind) {
            GameObject* go = GameObject::CreateTemplate(name);
            // The kind set on the template is what a test later reads back from the pickup lying
            // on the pocket.
            go->AddComponent<SceneProp>()->prop = kind;
            return go;
        };
        scene->propMoveStep = pickup("PropMoveStep", PropType::MoveStep);
        scene->propCleanBall = pickup("PropCleanBall", PropType::CleanBall);
    }

    RoundFlowEvents* flow = nullptr;
};

}  // namespace

TEST_F(RoundCycle, RoundStartCountsMissedRoundsAndShowsThePropHints) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    for (int n = 1; n <= 6; ++n) scene.AddBall(n, Vector3(0.1f * n, 0, 0.3f));
    scene.Start();
    registry()->roundCount = 1;
    registry()->missRoundCount = 0;
    // Potted balls per round before each round start, and whether the extend-line hint shows.
    const struct {
        int potted;
        int missCount;
        bool hint;
    } rounds[] = {{0, 1, false}, {0, 2, true}, {0, 3, true}, {1, 0, false}, {0, 1, false}};
    // The rows depend on each other, because the miss count is carried over: 0 becomes 1, 2 and 3,
    // a potted ball sets it back to 0, and the last row counts 1 again. The hint shows from the
    // second miss in a row.
    for (const auto& r : rounds) {
        flow->extendTips = 0;
        registry()->roundEnterBallCount = r.potted;
        // Both counters are filled so that the checks below prove that the round start clears each
        // of them.
        registry()->roundKickEnterBallCount = r.potted;
        game()->PrepareRound();
        EXPECT_EQ(registry()->missRoundCount, r.missCount);
        EXPECT_EQ(flow->extendTips, r.hint ? 1 : 0);
        EXPECT_EQ(registry()->roundEnterBallCount, 0);
        EXPECT_EQ(registry()->roundKickEnterBallCount, 0);
        EXPECT_EQ(registry()->afterRoundAction, AfterRoundAction::None);
    }
    // Fewer steps left than target balls: the add-moves hint.
    flow->movesTips = 0;
    // The limit is set relative to the steps already used. Six target balls lie on the table, so 5
    // steps left brings the hint and 6 left does not: one step per ball is enough.
    GlobalValue::SetMaxMoveSteps(GlobalValue::MovedSteps() + 5);
    game()->PrepareRound();
    EXPECT_EQ(flow->movesTips, 1);
    GlobalValue::SetMaxMoveSteps(GlobalValue::MovedSteps() + 6);
    flow->movesTips = 0;
    game()->PrepareRound();
    EXPECT_EQ(flow->movesTips, 0);
    // The walkers count themselves afresh every round.
    BlockBall5::Count = 4;
    game()->PrepareRound();
    // No walker is on this table, so the fresh count is 0 and the 4 set above must not survive the
    // round start.
    EXPECT_EQ(BlockBall5::Count, 0);
}

TEST_F(RoundCycle, AComboPlacesAPickupOnThePocketTheCueRecommends) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    scene.AddBall(1, Vector3(0.3f, 0, 0.2f));
    scene.AddBall(2, Vector3(0.5f, 0, -0.2f));
    // The recommended pocket is read from registry()->poolCue, so the test needs a cue in the
    // scene before the start.
    ASSERT_TRUE(scene.AddCue());
    InstallPickups();
    scene.Start();
    // Collects the pockets that hold a pickup, in the order of the hole list, so one comparison
    // checks both the place and the number of pickups.
    auto pickups = [] {
        std::vector<Hole*> with;
        for (const Ref<Hole>& h : *registry()->holes) {
            if (h->HaveProp()) with.push_back(h.get());
        }
        return with;
    };
    // The threshold comes from the configuration. One below it places nothing and the threshold
    // itself places a pickup, so the test still holds if the setting changes.
    const int combo = ConfigManager::Instance()->globalConfig()->globalSetting.AddScenePropCombo;
    GlobalValue::ComboCount = combo - 1;
    game()->PrepareRound();
    EXPECT_TRUE(pickups().empty());

    GlobalValue::ComboCount = combo;
    GlobalValue::KickCount = 1;  // from the second shot the cue recommends a pocket
    game()->PrepareRound();
    Hole* recommended = registry()->poolCue->nextRecommendHole.get();
    ASSERT_TRUE(recommended);
    ASSERT_EQ(pickups(), std::vector<Hole*>{recommended});
    // Two target balls and no block ball: either kind; one target ball left: always more moves.
    registry()->RemoveBall(registry()->balls[2].get(), true);
    // The start lists balls by number, so index 2 was ball 2 and ball 1 is the one target left.
    // The combo still stands at the threshold, so this round start places a pickup again.
    game()->PrepareRound();
    ASSERT_EQ(pickups().size(), 1u);
    EXPECT_EQ(pickups()[0]->prop->prop, PropType::MoveStep);
    Frame();
    // Counted after a frame, when the pickup of the round before has gone. The two templates carry
    // a SceneProp as well, and a count of one shows that the search does not return them.
    EXPECT_EQ(GameObject::FindObjectsOfType<SceneProp>().size(), 1u) << "the earlier pickups are gone";

    // A round that pots nothing ends the combo and takes the pickups away.
    game()->SetState(GameState::AfterRoundAction);
    registry()->roundEnterBallCount = 0;
    // Called directly, without the steps before it, because the combo and the pickups are settled
    // here.
    registry()->OnBallAfterRoundActionEnd();
    EXPECT_EQ(GlobalValue::ComboCount, 0);
    EXPECT_TRUE(pickups().empty());
}

TEST_F(RoundCycle, AfterRoundStepsRunInOrderAndWaitForABusyBall) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    ActingBall* walker = Add<ActingBall>(3, Vector3(0.2f, 0, 0.2f), BallType::Block);
    ActingBall* flyer = Add<ActingBall>(4, Vector3(0.4f, 0, -0.2f), BallType::Block);
    scene.AddBall(1, Vector3(0.5f, 0, 0.3f));
    scene.Start();
    // The flyer is busy in the second step, so the sequence has to stop halfway with both earlier
    // and later steps to compare.
    flyer->busyIn = AfterRoundAction::Action2;
    registry()->roundEnterBallCount = 1;
    BallsStopped();
    // Both balls see a step before the next begins. A busy ball does not cut short its own step
    // for others; it holds back the step that follows.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Ball3 Action1", "Ball4 Action1", "Ball3 Action2", "Ball4 Action2"}));
    EXPECT_EQ(registry()->afterRoundAction, AfterRoundAction::Action2);
    // The round waits for the busy flyer, whatever the frames do.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Trace().size(), 4u);
    // Done: it clears its flag and asks for the next step itself.
    flyer->isUpdating = false;
    // This one call runs Action3 and BlackHole and ends the round, since no ball is busy and none
    // is falling. No frame is needed in between.
    registry()->DoBallAfterRoundAction();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Ball3 Action1", "Ball4 Action1", "Ball3 Action2", "Ball4 Action2",
                                                 "Ball3 Action3", "Ball4 Action3", "Ball3 BlackHole",
                                                 "Ball4 BlackHole", "BallUpdateEnd"}));
    (void)walker;
}

TEST_F(RoundCycle, ATargetBallLostInABlackHoleSkipsTheRemainingSteps) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    Add<ActingBall>(3, Vector3(0.2f, 0, 0.2f), BallType::Block);
    scene.AddBall(1, Vector3(0.5f, 0, 0.3f));
    scene.Start();
    // The acting ball would note any step it was shown, so a trace with nothing but the round end
    // proves that the steps were skipped.
    GlobalValue::TargetBallDropInBlackHole = true;
    BallsStopped();
    EXPECT_EQ(Trace(), std::vector<std::string>{"BallUpdateEnd"});
}

TEST_F(RoundCycle, TheRoundsStepChargeAndCombo) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    scene.AddBall(1, Vector3(0.5f, 0, 0.3f));
    scene.AddBall(2, Vector3(0.5f, 0, -0.3f));
    scene.Start();
    struct Case {
        const char* name;
        bool cueBallIn;
        int potted;
        // Expected charge: one step for a round that pots nothing, none when a ball is potted, and
        // two when the cue ball is in, even if other balls were potted in the same round.
        int steps;
        bool comboKept;
    } cases[] = {
        {"nothing_potted", false, 0, 1, false},
        {"a_ball_potted", false, 1, 0, true},
        {"only_a_block_ball", false, 1, 0, true},
        {"cue_ball_and_two_balls", true, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::ComboCount = 2;
        registry()->whiteBall->inHole = c.cueBallIn;
        // A ball that is in a hole and still active counts as falling and would keep the round
        // open. Switching the cue ball off makes its drop finished, so the round can end within
        // BallsStopped().
        registry()->whiteBall->gameObject()->SetActive(!c.cueBallIn);
        // The counters run on from case to case, so each case compares the difference and not the
        // total.
        const int moved = GlobalValue::MovedSteps();
        const int kicks = GlobalValue::KickCount;
        registry()->roundEnterBallCount = c.potted;
        BallsStopped();
        EXPECT_EQ(GlobalValue::MovedSteps() - moved, c.steps);
        // The shot is counted once whatever the charge, so a free round still raises this number.
        EXPECT_EQ(GlobalValue::KickCount - kicks, 1);
        EXPECT_EQ(GlobalValue::ComboCount, c.comboKept ? 2 : 0);
        // The cue ball is put back in play, or its state would leak into the next case.
        registry()->whiteBall->inHole = false;
        registry()->whiteBall->gameObject()->SetActive(true);
    }
}

TEST_F(RoundCycle, TheRoundEndsOnlyOnceTheFallingBallsAreGone) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    Ball* falling = scene.AddBall(1, Vector3(0.5f, 0, 0.3f));
    scene.AddBall(2, Vector3(0.5f, 0, -0.3f));
    scene.Start();
    // In a hole but still active is how a falling ball looks to the registry; setting it after the
    // start keeps the ball listed.
    falling->inHole = true;
    registry()->roundEnterBallCount = 1;
    BallsStopped();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(Trace().empty());
    // An inactive ball has finished its drop. The end comes with the next frame, so the waiting
    // round checks its balls as frames run.
    falling->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Trace(), std::vector<std::string>{"BallUpdateEnd"});
}

TEST_F(RoundCycle, ARemovalPickupTakesABallByCleanPriorityWithoutHoldingTheRound) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    // The references read as null once a ball is destroyed. The end of each case relies on this to
    // find the empty slot.
    std::vector<Ref<Ball>> balls;
    for (int n = 1; n <= 4; ++n) balls.emplace_back(scene.AddBall(n, Vector3(0.15f * n, 0, 0.3f)));
    scene.Start();
    // The game screen's hand that carries the ball off.
    GameObject* handObject = GameObject::Create("Hand");
    handObject->AddComponent<RectTransform>();
    GameCleanBallHand* hand = handObject->AddComponent<GameCleanBallHand>();
    struct Case {
        const char* name;
        // The lowest number goes first: with 3, 1, 2, 3 ball 2 is taken, and with 3, 2, 2, 3 it is
        // ball 2 or 3. When all four have 3, the order "4,1,2,3" decides for ball 4.
        std::vector<int> priorities;  // of balls 1 to 4
        std::string order;            // the level's target order
        // A set, because the choice between balls of equal priority is left open.
        std::set<int> takes;          // numbers it may take
    } cases[] = {
        {"priority_one_first", {3, 1, 2, 3}, "", {2}},
        {"no_one_then_either_two", {3, 2, 2, 3}, "", {2, 3}},
        {"a_plain_ball_gives_way_to_the_next_target", {3, 3, 3, 3}, "4,1,2,3", {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace().clear();
        // Slot i has to hold ball i + 1 for the expected numbers to fit, which the refill at the
        // end of the loop preserves.
        for (size_t i = 0; i < balls.size(); ++i) balls[i]->cleanPriority = c.priorities[i];
        registry()->whiteBall->cleanPriority = 1;  // never the cue ball
        GlobalValue::CurLevelTarget = c.order;
        // Numbers booked in the case before are dropped, so each case begins with no target taken.
        GlobalValue::BallEnterList.clear();
        const size_t listed = registry()->balls.size();
        const int moved = GlobalValue::MovedSteps();
        GlobalValue::CleanRandomBallAfterRound = true;
        // With no ball potted by the shot, a round would cost one step. The unchanged step count
        // further down therefore shows that the removal itself was counted.
        registry()->roundEnterBallCount = 0;
        BallsStopped();
        // The request is used up by one round, so the next round does not remove another ball.
        EXPECT_FALSE(GlobalValue::CleanRandomBallAfterRound);
        ASSERT_EQ(registry()->balls.size(), listed - 1);
        Ball* taken = nullptr;
        for (const Ref<Ball>& b : balls) {
            // The ball object still exists at this point; it is recognised as the taken one
            // because the registry no longer lists it.
            if (std::find(registry()->balls.begin(), registry()->balls.end(), b) == registry()->balls.end()) taken = b.get();
        }
        ASSERT_TRUE(taken);
        EXPECT_TRUE(c.takes.contains(taken->number));
        // The plain pointer says nothing once the ball is destroyed, while this reference turns
        // null, which the check after the flight needs.
        const Ref<Ball> takenRef = taken;
        // Counted as pocketed in this round (not by the shot): the round charges no step.
        EXPECT_EQ(GlobalValue::MovedSteps(), moved);
        EXPECT_EQ(Trace(), std::vector<std::string>{"BallUpdateEnd"}) << "the round did not wait for the removal";
        // Stops at the first frame in which the hand has a ball, with a limit of 20 frames so that
        // a hand that never arrives fails the test instead of hanging it.
        for (int i = 0; i < 20 && !hand->followBall; ++i) Frame();
        EXPECT_EQ(hand->followBall.get(), taken) << "the hand holds the ball it flew to";
        for (int i = 0; i < 80; ++i) Frame();
        EXPECT_FALSE(handObject->activeSelf()) << "hidden once the ball has flown off";
        EXPECT_FALSE(takenRef) << "the ball flew off the table and went";
        // The hand has hidden itself after the flight and has to be active again to serve the next
        // case.
        handObject->SetActive(true);
        // The removed ball is put back for the next case.
        Ball* back = scene.AddBall(static_cast<int>(balls.size()), Vector3(0.15f * static_cast<float>(balls.size()), 0, 0.3f));
        for (size_t i = 0; i < balls.size(); ++i) {
            if (!balls[i]) {
                balls[i] = back;
                // The new ball was made with number 4 and takes over the number of the empty slot:
                // if ball 2 was taken, slot 1 is empty and the ball becomes number 2. This is done
                // before it is listed.
                back->number = static_cast<int>(i) + 1;
            }
        }
        registry()->AddBall(back);
    }
}

TEST_F(RoundCycle, QueuedReplacementBallsJoinTheTargets) {
    scene.AddShippedBall(0, Vector3(-0.6f, 0, 0));
    scene.AddShippedBall(3, Vector3(0.3f, 0, 0.2f));
    scene.Start();
    // The target order is set by hand to the one target on the table, so its growth can be read
    // from the string.
    GlobalValue::CurLevelTarget = "3";
    const int targets = registry()->targetBallCount;
    const size_t listed = registry()->balls.size();
    registry()->AddRandomNormalBall();  // nothing queued: nothing happens
    EXPECT_EQ(registry()->balls.size(), listed);
    // One free spot, one on top of ball 3 (the walk finds a free spot beside it).
    registry()->DelayAddRandomNormalBallOnPrepare(Vector3(-0.2f, 0, -0.2f));
    registry()->DelayAddRandomNormalBallOnPrepare(Vector3(0.3f, 0, 0.2f));
    // Reset here because the start has announced its own balls; the check below then shows that
    // the replacements join without that event.
    events->ballsAdded = 0;
    registry()->AddRandomNormalBall();
    ASSERT_EQ(registry()->balls.size(), listed + 2);
    EXPECT_EQ(registry()->targetBallCount, targets + 2);
    // Ball 3 is the one normal ball of this level, so the random choice can give nothing else. Two
    // new balls turn "3" into "3,3,3".
    EXPECT_EQ(GlobalValue::CurLevelTarget, "3,3,3");
    // One change is announced for the whole queue, not one per ball.
    EXPECT_EQ(flow->targetChanges, 1);
    EXPECT_EQ(events->ballsAdded, 0);
    // New balls are appended in the order they were queued, so the entry at listed + 1 is the one
    // asked for on top of ball 3.
    for (size_t i = listed; i < listed + 2; ++i) EXPECT_EQ(registry()->balls[i]->gameObject()->name(), "Ball3");
    // A free spot keeps three radii from another ball; the small tolerance allows for rounding in
    // the distance.
    EXPECT_GE(SceneObject::Distance(registry()->balls[listed + 1]->position(), Vector3(0.3f, 0, 0.2f)),
              3 * GlobalValue::BallRadius - 1e-4f);
}

TEST_F(RoundCycle, TheGoldFlyerEntersPlayByChanceAndIsListedOnceItHasLanded) {
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    scene.AddBall(1, Vector3(0.5f, 0, 0.3f));
    scene.Start();
    GlobalValue::AddBlockBall6Probability = 0;
    registry()->AddBlockBall6();
    EXPECT_FALSE(GameObject::FindObjectOfType<BlockBall6>());

    GlobalValue::AddBlockBall6Probability = 1;
    const size_t listed = registry()->balls.size();
    registry()->AddBlockBall6();
    // The chance is used up by the flyer that entered, so a further call would not bring a second
    // one at once.
    EXPECT_FLOAT_EQ(GlobalValue::AddBlockBall6Probability, 0);
    BlockBall6* flyer = GameObject::FindObjectOfType<BlockBall6>();
    ASSERT_TRUE(flyer);
    EXPECT_EQ(flyer->transform()->parent(), registry()->RootNode());
    EXPECT_EQ(registry()->balls.size(), listed) << "not listed while it flies in";
    // The landing pause is counted on the wall clock.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (registry()->balls.size() == listed && std::chrono::steady_clock::now() < until) Frame();
    ASSERT_EQ(registry()->balls.size(), listed + 1);
    // The flyer goes to the end of the list, and the same object that flew in is the one listed.
    EXPECT_EQ(registry()->balls.back().get(), flyer);
    EXPECT_EQ(flow->blockTips, 1);
    EXPECT_TRUE(scene.OnCloth(flyer->position(), flyer->radius));
}
