// The playable table, played through injected pointer input the way a player's mouse plays it:
// tap a ball to aim, pull the force bar and let go, watch the ball drop and the next round aim
// itself.
#include <gtest/gtest.h>

#include <memory>

#include "setups/ShotHarness.h"
#include "balls/controls/GameKickForceView.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/support/AimFixture.h"
#include "tests/game/support/DesignCanvasPointer.h"

using namespace Billiard;

namespace {

class ShotHarnessTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        input = DesignCanvasPointer::Begin();
    }
    void TearDown() override {
        TweenManager::KillAll();
        DesignCanvasPointer::End();
        SceneTest::TearDown();
    }
    // One frame with the pointer pressed at `p`, or released where it is.
    void Press(Vector2 p) {
        input->Touch(p);
        Step();
    }
    void Release() {
        input->Release();
        Step();
    }
    // The event system reads the input at the start of every frame.
    static void Step() { Frame(); }
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    static SceneObjectManager* registry() { return SceneObjectManager::Instance(); }
    static GameManager* game() { return GameManager::Instance(); }

    std::shared_ptr<ScriptedInputSource> input;
};

}  // namespace

TEST_F(ShotHarnessTest, AShotAimedAndPlayedWithThePointerPotsABallAndTheNextRoundAimsItself) {
    ShotHarness::Layout layout;
    layout.cueBall = Vector3(0, 0, 0.25f);
    layout.balls = {{1, Vector3(0, 0, -0.2f)}, {2, Vector3(0.6f, 0, 0.25f)}};
    layout.cueHeading = Vector3(1, 0, 0);
    ASSERT_TRUE(ShotHarness::Build(layout));
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(game()->IsState(GameState::AimBall));
    Ball* one = registry()->GetNormalBallByNumber(1);
    Ball* two = registry()->GetNormalBallByNumber(2);
    ASSERT_TRUE(one && two);

    // A tap on ball 1 turns the cue to it; the line predicts the ball straight down to the pocket.
    Press(Screen(one->position()));
    Release();
    PoolCue* cue = registry()->poolCue.get();
    EXPECT_TRUE(Near(cue->transform()->forward(), Vector3(0, 0, -1), 1e-4f));
    ASSERT_TRUE(cue->lineCollisionInfo && cue->lineCollisionInfo->collideBall);
    EXPECT_EQ(cue->lineCollisionInfo->collideBall.get(), one);

    // Press on the force bar's handle, pull it down and let go.
    GameKickForceView* bar = GameObject::FindObjectOfType<GameKickForceView>();
    const Rect handle = bar->head->WorldBounds();
    const Vector2 grip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    Press(grip);
    for (int k = 1; k <= 6; ++k) Press(grip - Vector2(0, 25.0f * k));
    EXPECT_GT(GlobalValue::PoolCueForcePercent, 0.3f);
    Release();
    EXPECT_FALSE(game()->IsState(GameState::AimBall));

    // The ball drops, the round is charged and the next one starts with the cue aimed at ball 2.
    for (int i = 0; i < 1500 && !(game()->IsState(GameState::AimBall) && GlobalValue::KickCount == 1); ++i) Step();
    ASSERT_TRUE(game()->IsState(GameState::AimBall));
    EXPECT_EQ(GlobalValue::BallEnterList, std::vector<int>{1});
    EXPECT_EQ(GlobalValue::KickCount, 1);
    EXPECT_TRUE(cue->gameObject()->activeSelf());
    ASSERT_TRUE(GlobalValue::AutoAimBallInfo && GlobalValue::AutoAimBallInfo->ball);
    EXPECT_EQ(GlobalValue::AutoAimBallInfo->ball.get(), two);
    const Vector3 ghost = two->position() - GlobalValue::AutoAimBallInfo->kickDir * (2 * two->radius);
    const Vector3 toGhost = (ghost - registry()->whiteBall->position()).normalized();
    EXPECT_LT(Vector3::Angle(toGhost, cue->transform()->forward()), 3.0f);
}
