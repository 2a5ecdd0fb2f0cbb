#include <gtest/gtest.h>

#include "balls/Ball.h"
#include "engine/sdk/TarvoSdk.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/levels/LevelEditorScene.h"
#include "framework/ui/UIManager.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

// A level laid out by hand: the level root with a table, the cue ball, two balls and the cue,
// one ball dragged to a new spot after it was placed, as a designer does in the editor.
class LevelEditorSceneTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.6f, 0, 0));
        scene.AddBall(1, Vector3(0.3f, 0, 0.1f));
        dragged = scene.AddBall(2, Vector3(0.4f, 0, -0.1f));
        ASSERT_NE(scene.AddCue(), nullptr);
        Frame();  // the objects start where they were put
        dragged->transform()->SetPosition(Vector3(0.2f, 0, -0.25f));
        GlobalValue::SetCurLevelID("7");
        GameObject::Create("Editor")->AddComponent<LevelEditorScene>();
    }
    void TearDown() override {
        ApplicationInit::ResetForTests();
        TarvoSdk::Reset();
        Debug::SetEnabled(true);
        Debug::SetFilter(LogType::Log);
        GlobalValue::InEditorScene = false;
        GlobalValue::InGameScene = false;
        GlobalValue::SetCurLevelID("0");
        ShotTest::TearDown();
    }

    Ball* dragged = nullptr;
};

TEST_F(LevelEditorSceneTest, PlaysTheHandBuiltLevelFromWhereItsBallsStand) {
    Frame();
    EXPECT_TRUE(ApplicationInit::isApplicationInited) << "the scene starts the application itself";
    EXPECT_TRUE(GlobalValue::InEditorScene);
    EXPECT_TRUE(GlobalValue::InGameScene);
    EXPECT_EQ(GlobalValue::CurLevelID(), "1");
    EXPECT_EQ(registry()->LevelObjectRoot(), scene.root());
    EXPECT_EQ(registry()->targetBallCount, 2);
    ASSERT_TRUE(registry()->whiteBall);
    ASSERT_TRUE(registry()->poolCue);
    EXPECT_EQ(dragged->position(), Vector3(0.2f, 0, -0.25f)) << "the simulation starts where the ball was dragged";
    EXPECT_TRUE(game()->IsRunning);
    EXPECT_TRUE(game()->IsState(GameState::AimBall));
    EXPECT_NE(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
}

TEST_F(LevelEditorSceneTest, TheStepLimitDoesNotEndTheLevel) {
    Frame();
    GlobalValue::SetMovedSteps(GlobalValue::MaxMoveSteps() + 3);
    EXPECT_FALSE(game()->CheckLevelEnd());
    EXPECT_TRUE(game()->IsRunning);

    // Potting every target still wins it.
    for (const Ref<Ball>& ball : registry()->balls) {
        if (ball && ball.get() != registry()->whiteBall.get()) GlobalValue::BallEnterList.push_back(ball->number);
    }
    EXPECT_TRUE(game()->CheckLevelEnd());
    EXPECT_TRUE(GlobalValue::PreLevelIsWin);
}

}  // namespace
