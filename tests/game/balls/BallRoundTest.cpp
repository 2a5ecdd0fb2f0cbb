// The balls inside a running level: the cue ball's return and placement, a touched ball, and the
// prop removals.
#include <gtest/gtest.h>

#include <algorithm>

#include "balls/Ball.h"
#include "balls/WhiteBall.h"
#include "engine/render/Camera.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

// Records who was touched and whether the placement hand was asked for.
class BallEvents : public EventListener {
    // Binds both handlers to the game's events; without a binding its counter would stay empty and
    // the checks on it would fail.
    EVENT_LISTENER(BallEvents, EventListener) {
        bind.On(GameEventEnum::SelectBall, &BallEvents::OnSelectBall);
        bind.On(GameEventEnum::UsePutWhiteBallProp, &BallEvents::OnPutWhiteBall);
    }
    std::vector<Ball*> selected;
    int putWhiteBall = 0;
    void OnSelectBall(Ball* ball) { selected.push_back(ball); }
    void OnPutWhiteBall() { ++putWhiteBall; }
};

class BallRoundTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        // Created after the base SetUp, so the listener lives in the scene that the test plays in.
        ballEvents = GameObject::Create("BallEvents")->AddComponent<BallEvents>();
        // A global that outlives the scene: 0 means no removal, 1 a removal prop waiting for a
        // touch, 2 a removal under way. It is cleared here and in TearDown so that no test
        // inherits a pending removal.
        GlobalValue::WaitClearBall = 0;
    }
    void TearDown() override {
        GlobalValue::WaitClearBall = 0;
        ShotTest::TearDown();
    }
    bool Registered(Ball* ball) const {
        const auto& list = registry()->balls;
        // The registry holds Refs, so the raw pointer is wrapped to compare like with like.
        return std::find(list.begin(), list.end(), Ref<Ball>(ball)) != list.end();
    }
    // The table camera, straight down over the table's middle.
    static Camera* TableCamera() {
        GameObject* go = GameObject::Create("TableCamera");
        // The tag is set so that the drag code can find this camera as the main one.
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 10, 0));
        go->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* camera = go->AddComponent<Camera>();
        camera->orthographicSize = 0.75f;
        return camera;
    }
    static Vector2 ScreenOf(const Camera* camera, Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        // The depth is dropped, as a finger has only two coordinates.
        return Vector2(s.x, s.y);
    }
    BallEvents* ballEvents = nullptr;
};

}  // namespace

TEST_F(BallRoundTest, PottedCueBallReturnsAtRestNearItsSpotWithBallInHand) {
    Load("ClassicTable");
    Hole* pocket = FirstPocket();
    ASSERT_NE(pocket, nullptr);
    // The ball starts 0.4 from the pocket along its inward line, and the strike goes back along
    // the same line, so it pots without touching ball 1.
    const Vector3 start = At(pocket) + Inward(pocket) * 0.4f;
    auto* cue = dynamic_cast<WhiteBall*>(scene.AddBall(0, start));
    Ball* target = scene.AddBall(1, Vector3(0.3f, 0, 0.2f));
    scene.Start();
    EXPECT_FALSE(GlobalValue::WhiteBallWaitPut);

    scene.Strike(-Inward(pocket), 0.6f);
    float pottedAt = -1, backAt = -1;
    ASSERT_TRUE(scene.PlayToRest(60.0f, [&] {
        // Each time is latched once, with -1 meaning not yet. The return is looked for only after
        // the potting has been seen; otherwise the ball's ordinary state before the strike would
        // count as a return.
        if (cue->inHole && pottedAt < 0) pottedAt = Time::time();
        if (!cue->inHole && pottedAt >= 0 && backAt < 0) backAt = Time::time();
    }));
    ASSERT_GE(pottedAt, 0);
    // The round waits for its fall (a rattle, then a second and a fifth under gravity).
    EXPECT_GE(backAt - pottedAt, 1.2f);

    EXPECT_TRUE(Registered(cue));
    EXPECT_FALSE(cue->inHole);
    EXPECT_TRUE(cue->gameObject()->activeSelf());
    EXPECT_EQ(cue->m_state, BallState::Stationary);
    EXPECT_EQ(cue->velocity(), Vector3::zero);
    EXPECT_EQ(cue->angularVelocity(), Vector3::zero);
    EXPECT_TRUE(cue->ballShadow == nullptr || cue->ballShadow->gameObject()->activeSelf());
    // Back on the cloth, clear of the other ball and of every pocket, near where it started.
    EXPECT_TRUE(scene.OnCloth(cue->position(), cue->radius));
    // More than two radii between the centres means the balls do not touch.
    EXPECT_GT(SceneObject::Distance(cue->position(), target->position()), 2 * cue->radius);
    EXPECT_LT(SceneObject::Distance(cue->position(), start), 0.5f);
    // Compared exactly: at rest the drawn ball and the logical one must be in the same place.
    EXPECT_EQ(cue->transform()->position(), cue->position());
    EXPECT_TRUE(GlobalValue::WhiteBallWaitPut);
    // Exactly one request, so the placement hand is not offered twice for a single pot.
    EXPECT_EQ(ballEvents->putWhiteBall, 1);

    // The next strike plays from the new spot.
    const Vector3 spot = cue->position();
    scene.Strike(Vector3(0, 0, 1), 0.3f);
    EXPECT_EQ(cue->m_state, BallState::Sliding);
    // A strike changes the state at once, but moves the ball only when the next step runs.
    EXPECT_EQ(cue->position(), spot);
}

TEST_F(BallRoundTest, CueBallFollowsTheFingerButNeverOntoAnotherBall) {
    Load("ClassicTable");
    Camera* camera = TableCamera();
    auto* cue = dynamic_cast<WhiteBall*>(scene.AddBall(0, Vector3(-0.5f, 0, 0)));
    Ball* other = scene.AddBall(1, Vector3(0.2f, 0, 0.1f));
    scene.Start();
    const Vector3 freeA(-0.3f, 0, 0.2f), freeB(-0.6f, 0, -0.3f);
    // The drag receives two points: the finger, and a jump position to use when the finger's spot
    // is taken. In the last case the jump is 0.01 from the other ball's centre, so it overlaps too
    // and the cue ball must stay put.
    struct Case {
        const char* name;
        Vector3 finger, jump;
        bool moves;
        Vector3 expected;
    } cases[] = {
        {"free_spot", freeA, freeB, true, freeA},
        {"onto_a_ball_then_the_fallback", other->position(), freeB, true, freeB},
        {"both_onto_the_ball", other->position(), other->position() + Vector3(0.01f, 0, 0), false, {}},
    };
    for (const Case& c : cases) {
        // The cue ball keeps its place between cases, so the third one expects it where the second
        // left it, at freeB.
        const Vector3 before = cue->position();
        cue->DragToScreenPos(ScreenOf(camera, c.finger), ScreenOf(camera, c.jump));
        const Vector3 expected = c.moves ? c.expected : before;
        // The point goes through screen coordinates and back, so 2 mm of error is allowed.
        EXPECT_LT(SceneObject::Distance(cue->position(), expected), 2e-3f) << c.name;
        // The logical position changes inside the call, while the transform is checked after a
        // step has copied it over.
        EngineLoop::Step(scene.kFrame);
        EXPECT_LT(SceneObject::Distance(cue->transform()->position(), expected), 2e-3f) << "transform follows: " << c.name;
    }
}

TEST_F(BallRoundTest, TouchingABallSelectsItOrPicksItForRemovalOnlyWhileAiming) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    struct Case {
        const char* name;
        GameState state;
        int waitClearBall;
        bool selected;
        bool removed;
    } cases[] = {
        {"aiming", GameState::AimBall, 0, true, false},
        {"removal_prop_waiting", GameState::AimBall, 1, false, true},
        {"removal_running", GameState::AimBall, 2, false, false},
        {"balls_rolling", GameState::UpdateBallAfterKick, 0, false, false},
        {"removal_prop_while_rolling", GameState::UpdateBallAfterKick, 1, false, false},
    };
    int n = 1;
    for (const Case& c : cases) {
        // A fresh ball for each case, because a removal takes the ball away. They stand 0.1 apart,
        // from x = -0.1 to 0.3.
        Ball* ball = scene.AddBall(n, Vector3(-0.2f + 0.1f * n, 0, 0.3f));
        ++n;
        EngineLoop::Step(scene.kFrame);
        // The ball joined after the level had started, so it is registered by hand; Registered
        // must be true beforehand for a removal to show.
        registry()->AddBall(ball);
        // State and prop are set after the step, so no frame runs between them and the touch.
        game()->SetState(c.state);
        GlobalValue::WaitClearBall = c.waitClearBall;
        ballEvents->selected.clear();
        log.Clear();

        ball->OnSelected();
        // Comparing the whole list demands exactly one event, carrying this ball.
        EXPECT_EQ(ballEvents->selected == std::vector<Ball*>{ball}, c.selected) << c.name;
        // While aiming the touch is logged in all three prop states, even when it neither selects
        // nor removes the ball.
        EXPECT_EQ(log.AnyContains(ball->Info() + " selected"), c.state == GameState::AimBall) << c.name;
        EXPECT_EQ(!Registered(ball), c.removed) << c.name;
        if (c.removed) {
            EXPECT_EQ(GlobalValue::WaitClearBall, 2) << c.name;
        }
        // Cleared before the next case steps a frame, so that frame does not run with a removal
        // pending.
        GlobalValue::WaitClearBall = 0;
    }
}

// The clear-ball prop: the ball leaves the registry at once, flies off, is booked as potted, and
// the round starts again without a step charged.
TEST_F(BallRoundTest, RemovalByHandBooksTheBallAndEndsTheProp) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    Ball* ball = scene.AddBall(4, Vector3(0.3f, 0, 0.2f));
    scene.AddBall(5, Vector3(0.5f, 0, -0.2f));
    scene.Start();
    // The ball is destroyed at the end of its flight, so the final check asks the watch and leaves
    // the raw pointer alone.
    Ref<Ball> watched = ball;
    GlobalValue::WaitClearBall = 1;
    game()->SetState(GameState::AimBall);

    ball->OnSelected();
    // Both hold before any step: the ball is out of play as soon as it is touched, though still
    // visible on its way out.
    EXPECT_FALSE(Registered(ball));
    EXPECT_TRUE(ball->inHole);
    // Waits for the sequence to reset the global by itself; 150 steps bound the wait if it never
    // does.
    for (int i = 0; i < 150 && GlobalValue::WaitClearBall != 0; ++i) EngineLoop::Step(scene.kFrame);

    EXPECT_FALSE(watched) << "flown off and destroyed";
    // The booked value is the ball's number, and ball 5 must not be booked along with it.
    EXPECT_EQ(GlobalValue::BallEnterList, std::vector<int>{4});
    EXPECT_EQ(GlobalValue::WaitClearBall, 0);
    EXPECT_GE(events->roundEnds, 1);
    EXPECT_EQ(GlobalValue::MovedSteps(), 0);
}

// Restarting while a removed ball is still flying off: its sequence belonged to the old level
// and must not end a round of the new one, book the ball there or leave it behind.
TEST_F(BallRoundTest, RestartDuringARemovalEndsItsSequenceWithTheOldLevel) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    Ball* ball = scene.AddBall(4, Vector3(0.3f, 0, 0.2f));
    scene.Start();
    Ref<Ball> watched = ball;
    GlobalValue::WaitClearBall = 1;
    game()->SetState(GameState::AimBall);
    ball->OnSelected();
    // Ten steps leave the ball in mid-flight, with its sequence still waiting to finish.
    for (int i = 0; i < 10; ++i) EngineLoop::Step(scene.kFrame);

    game()->ResetLevel();
    // Cleared after the reset, so that only round ends raised in the new level are counted.
    events->roundEnds = 0;
    // Longer than the 150 steps allowed for a whole removal above, so a surviving sequence would
    // have time to show itself.
    for (int i = 0; i < 200; ++i) EngineLoop::Step(scene.kFrame);

    EXPECT_EQ(events->roundEnds, 0);
    EXPECT_TRUE(GlobalValue::BallEnterList.empty());
    EXPECT_FALSE(watched) << "the removed ball is gone with its level";
}
