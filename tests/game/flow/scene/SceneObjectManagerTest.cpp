/*
 * Exercises the registry of balls, pockets and walls: what a start lists, how balls join and
 * leave, how an open hole takes the balls over it, and how a round ends. Most tests place balls,
 * call scene.Start() to fill the lists, and then stage a moment of play by hand through inHole,
 * the active flag and the game state. A ball that is in a hole and active counts as falling, and
 * the end of the round waits for it. Results are read from the lists, the GlobalValue counters,
 * the recorded events and the log. Where cases would disturb each other, each one resets the
 * engine and loads the table again.
 */
#include <gtest/gtest.h>

#include "balls/Ball.h"
#include "engine/core/Transform.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "physics/pockets/BlackHole.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

class Registry : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        Load("ClassicTable");
    }

    // Compares addresses, so two balls with the same number are still told apart.
    bool Listed(const Ball* ball) const {
        for (const Ref<Ball>& b : registry()->balls) {
            if (b.get() == ball) return true;
        }
        return false;
    }

    // A black hole opened on the table during play (the black-hole ball makes one).
    BlackHole* OpenBlackHole(Vector3 at, float radius) {
        GameObject* go = GameObject::Create("BlackHole", scene.table()->transform());
        go->transform()->SetPosition(at);
        BlackHole* hole = go->AddComponent<BlackHole>();
        // The frame runs before the radius is set, so the component's first frame is over when the
        // test's own value goes in.
        Frame();
        hole->radius = radius;
        // The new hole goes to the end of the list, where the black-hole test picks it up with
        // back().
        registry()->AddHole(hole);
        return hole;
    }
};

}  // namespace

TEST_F(Registry, InitializeListsTheLevel) {
    // The balls are added out of order on purpose of the check below: 3, 0, 1, 2 has to come out
    // sorted.
    scene.AddBall(3, Vector3(0.3f, 0, 0));
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.AddBall(1, Vector3(0.5f, 0, 0.2f));
    Ball* inactive = scene.AddBall(2, Vector3(0.5f, 0, -0.2f));
    // Switched off before the start, so the ball is left out of the list, the target count and the
    // names.
    inactive->gameObject()->SetActive(false);
    scene.Start();

    std::vector<int> numbers;
    for (const Ref<Ball>& b : registry()->balls) numbers.push_back(b->number);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 3})) << "active balls, by number";
    // Balls 1 and 3: the cue ball is listed but is not a target.
    EXPECT_EQ(registry()->targetBallCount, 2);
    EXPECT_EQ(registry()->normalBallNameLists, (std::vector<std::string>{"Ball1", "Ball3"}));
    ASSERT_TRUE(registry()->whiteBall);
    EXPECT_EQ(registry()->whiteBall->number, 0);
    EXPECT_EQ(registry()->table.get(), scene.table());
    EXPECT_EQ(registry()->RootNode(), scene.root());
    EXPECT_EQ(registry()->holes->size(), 6u);
    EXPECT_FALSE(registry()->walls.empty());
    // One announcement for each listed ball, the cue ball included and the inactive one not.
    EXPECT_EQ(events->ballsAdded, 3);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(Registry, MissingCueBallOrTableIsLoggedAndTheLevelStillStarts) {
    scene.AddBall(1, Vector3(0.5f, 0, 0));
    registry()->Initialize();
    EXPECT_TRUE(log.AnyContains("White Ball not find"));

    log.Clear();
    // The table has to be gone before the next line runs; a removal put off to the end of the
    // frame would let Initialize() still find it.
    Object::DestroyImmediate(scene.table()->gameObject());
    registry()->Initialize();
    EXPECT_TRUE(log.AnyContains("SceneObjectManager Table is null"));
    // The balls are listed even without a table, so the missing table does not stop the rest of
    // the start.
    EXPECT_EQ(registry()->balls.size(), 1u);
}

TEST_F(Registry, AddingAListedBallAgainKeepsOneEntryButAnnouncesIt) {
    Ball* ball = scene.AddBall(1, Vector3(0.5f, 0, 0));
    scene.Start();
    // The start has already announced the ball once, so the check counts from here.
    const int before = events->ballsAdded;
    registry()->AddBall(ball);
    EXPECT_EQ(registry()->balls.size(), 1u);
    EXPECT_EQ(events->ballsAdded, before + 1);
}

TEST_F(Registry, RemoveBallAtOnceOrAtTheNextRoundCheck) {
    Ball* now = scene.AddBall(1, Vector3(0.5f, 0, 0));
    Ball* later = scene.AddBall(2, Vector3(0.5f, 0, 0.3f));
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    registry()->RemoveBall(now, true);
    EXPECT_FALSE(Listed(now));
    // With false the ball is only marked through waitRemove and stays in the list, so code that
    // walks the list before the round check still meets it.
    registry()->RemoveBall(later, false);
    EXPECT_TRUE(Listed(later));
    EXPECT_TRUE(later->waitRemove);
    // The round check is what drops the marked balls.
    registry()->CheckRoundComplete();
    EXPECT_FALSE(Listed(later));
}

// Balls lying over a black hole that opens under them fall in, once; a ball already out of play
// (in a pocket) is neither taken nor booked a second time.
TEST_F(Registry, BlackHoleOpeningTakesTheBallsOverIt) {
    struct Case {
        const char* name;
        float distance;
        bool alreadyInHole;
        bool fallsIn;
    } cases[] = {
        {"near_centre", 0.02f, false, true},
        {"inside_the_margin", 0.069f, false, true},
        {"outside_the_margin", 0.075f, false, false},
        {"already_pocketed", 0.02f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh level, because the hole and the balls of the case before would
        // still be there.
        EngineLoop::Reset();
        Load("ClassicTable");
        Ball* ball = scene.AddBall(5, Vector3(0.2f + c.distance, 0, 0));
        scene.AddBall(0, Vector3(-0.5f, 0, 0));
        scene.Start();
        // Set after the start, so the ball is listed and it is the opening hole that has to pass
        // it over.
        ball->inHole = c.alreadyInHole;
        GlobalValue::TargetBallDropInBlackHole = false;
        // The hole has a radius of 0.08, yet a ball 0.075 from its centre stays and one at 0.069
        // falls. The limit lies between the two, inside the rim.
        OpenBlackHole(Vector3(0.2f, 0, 0), 0.08f);
        registry()->DetectDropInBlackHoleOpen(registry()->holes->back().get());
        EXPECT_EQ(GlobalValue::TargetBallDropInBlackHole, c.fallsIn);
        // The pocketed case expects false although inHole is true: IsPocketed() does not follow
        // from inHole alone, so it shows whether this hole has taken the ball.
        EXPECT_EQ(ball->IsPocketed(), c.fallsIn);
    }
}

// Reopening closed pockets lets the balls over them fall in and be booked.
TEST_F(Registry, ReopenedPocketTakesTheBallOverIt) {
    // The first start makes the pockets available, so that the ball can be placed by one of them.
    // The second start lists the balls added since.
    scene.Start();
    Hole* pocket = registry()->GetOpenedHoles(HoleType::Normal).front();
    Ball* ball = scene.AddBall(1, At(pocket) + Inward(pocket) * 0.01f);
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    // Closed before any detection runs, so the ball lies over the pocket without having been
    // taken.
    registry()->CloseHoleBySoild(pocket, nullptr);
    EXPECT_EQ(registry()->GetOpenedHoles(HoleType::Normal).size(), 5u);
    EXPECT_EQ(registry()->DetectDropInHole(ball), nullptr) << "a closed pocket takes nothing";
    registry()->OpenAllHoleBySoild();
    EXPECT_TRUE(pocket->isOpen);
    EXPECT_TRUE(ball->inHole);
    // Exactly one entry: opening the pocket both drops the ball and books it.
    EXPECT_EQ(events->ballsEntered, 1);
    EXPECT_EQ(registry()->DetectDropInHole(ball), nullptr) << "a ball in a pocket is not taken again";
}

// A pocketed target is booked only after its drop has begun, so the last-ball clip plays for the
// last of the targets and not for the one before it.
TEST_F(Registry, LastBallSoundWaitsForTheLastTarget) {
    // Started once to get the pockets, whose positions place the balls, and again below to list
    // those balls.
    scene.Start();
    const std::vector<Hole*> pockets = registry()->GetOpenedHoles(HoleType::Normal);
    ASSERT_GE(pockets.size(), 2u);
    Ball* first = scene.AddBall(1, At(pockets[0]) + Inward(pockets[0]) * 0.01f);
    Ball* second = scene.AddBall(2, At(pockets[1]) + Inward(pockets[1]) * 0.01f);
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    ASSERT_EQ(registry()->targetBallCount, 2);
    const std::string& last = ConfigManager::Instance()->globalConfig()->soundSetting.LastBallEnter;
    std::map<std::string, std::shared_ptr<AudioClip>>& loaded = AudioManager::Instance()->dics;
    // The map holds clips under their configured name. Emptied here, it gets an entry for the
    // last-ball clip only when that clip is loaded, which stands for the sound being played.
    loaded.clear();
    ASSERT_EQ(registry()->DetectDropInHole(first), pockets[0]);
    EXPECT_EQ(loaded.count(last), 0u) << "one target is still on the table";
    ASSERT_EQ(registry()->DetectDropInHole(second), pockets[1]);
    EXPECT_EQ(loaded.count(last), 1u);
    // The balls are booked in the order they fell, each once.
    EXPECT_EQ(GlobalValue::BallEnterList, (std::vector<int>{1, 2}));
}

TEST_F(Registry, RevivingRemovesTheBlackHoles) {
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    OpenBlackHole(Vector3(0.2f, 0, 0), 0.08f);
    ASSERT_EQ(registry()->holes->size(), 7u);
    registry()->RemoveBlackHole();
    EXPECT_EQ(registry()->holes->size(), 6u);
    for (const Ref<Hole>& hole : *registry()->holes) EXPECT_EQ(hole->type, HoleType::Normal);
}

TEST_F(Registry, LookupsOverTheBalls) {
    Ball* cue = scene.AddBall(0, Vector3(-0.5f, 0, 0));
    Ball* one = scene.AddBall(1, Vector3(0.1f, 0, 0));
    Ball* two = scene.AddBall(2, Vector3(0.6f, 0, 0));
    scene.Start();
    EXPECT_EQ(registry()->GetNormalBallByNumber(2), two);
    EXPECT_EQ(registry()->GetNormalBallByNumber(7), nullptr);
    EXPECT_EQ(registry()->GetAllCanCleanBallByProp(), (std::vector<Ball*>{one, two}));
    // The nearest ball of a type, but never one within two radii of the point.
    EXPECT_EQ(registry()->GetNearestNormalBall(Vector3(0.12f, 0, 0), BallType::Normal), two);
    // From (0.12, 0, 0) ball 1 was 0.02 away and was passed over for ball 2. From the origin it is
    // 0.1 away, outside two radii, and is the nearest again.
    EXPECT_EQ(registry()->GetNearestNormalBall(Vector3(0.0f, 0, 0), BallType::Normal), one);
    // The type filter decides before the distance: ball 1 is nearer, but it is not white.
    EXPECT_EQ(registry()->GetNearestNormalBall(Vector3(0.0f, 0, 0), BallType::White), cue);
    // Switched off after the start, so the ball stays listed. The first lookup below leaves it out
    // and the second still counts it.
    one->gameObject()->SetActive(false);
    EXPECT_EQ(registry()->GetAllNormalBalls(), (std::vector<Ball*>{two}));
    EXPECT_EQ(registry()->GetNormalBallInScene().size(), 2u) << "in any state";
}

// A cleared level parks the table and takes the balls out at once, so a level rebuilt in the
// same frame never finds the old ones.
TEST_F(Registry, ClearSceneParksTheTableAndDropsTheBalls) {
    Ball* ball = scene.AddBall(1, Vector3(0.5f, 0, 0));
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.Start();
    registry()->ClearScene();
    EXPECT_FALSE(scene.table()->gameObject()->activeSelf());
    EXPECT_FALSE(ball->gameObject()->activeInHierarchy());
    // The table is switched on again for the rebuild, while the ball stays as ClearScene() left
    // it. The list must therefore come out empty at once.
    scene.table()->gameObject()->SetActive(true);
    registry()->Initialize();
    EXPECT_TRUE(registry()->balls.empty());
    // Checked again after a frame, so that work put off to the end of the frame cannot bring the
    // old ball back either.
    Frame();
    EXPECT_TRUE(registry()->balls.empty());
}

// A level restarted while the last round still waits for a falling ball starts clean: that round
// neither ends in the new level nor charges it a step.
TEST_F(Registry, RestartDropsTheRoundStillWaitingForFallingBalls) {
    Ball* ball = scene.AddBall(1, Vector3(0.5f, 0, 0));
    scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.AddBall(2, Vector3(0.5f, 0, 0.3f));
    scene.Start();
    ball->inHole = true;  // still falling: active and in a pocket
    game()->SetState(GameState::AfterRoundAction);
    // The round cannot end yet because of the falling ball, so it is left waiting.
    registry()->OnBallAfterRoundActionEnd();
    EXPECT_EQ(events->roundEnds, 0);
    // The order of a restart: the counters are reset first and then the level is listed anew,
    // which has to drop the waiting round.
    GlobalValue::OnGameStart();
    registry()->Initialize();
    // This is the moment the old round was waiting for. Had it survived the restart, it would end
    // within the next frames and charge its step.
    ball->gameObject()->SetActive(false);
    EngineLoop::RunFrames(5, shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 0);
    EXPECT_EQ(GlobalValue::MovedSteps(), 0);
}

// A drop that never finishes (a fault elsewhere) holds the round only for a while: the round then
// ends with a log line, so the level is never stuck after the shot.
TEST_F(Registry, RoundEndWaitsForAFallingBallOnlySoLong) {
    Ball* cue = scene.AddBall(0, Vector3(-0.5f, 0, 0));
    scene.AddBall(1, Vector3(0.5f, 0, 0));
    scene.Start();
    cue->inHole = true;  // in a pocket and still active: falling
    game()->SetState(GameState::AfterRoundAction);
    registry()->OnBallAfterRoundActionEnd();
    // The division is cut to whole frames. The test looks 10 frames before this limit and 10
    // frames after it (-10 + 20), so rounding cannot decide the result.
    const int limitFrames = static_cast<int>(SceneObjectManager::kLongestFallSeconds / shottool::ShotScene::kFrame);
    EngineLoop::RunFrames(limitFrames - 10, shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 0) << "an ordinary drop is waited for";
    EngineLoop::RunFrames(20, shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 1);
    // The charge for a lost cue ball is made even though the drop never finished.
    EXPECT_EQ(GlobalValue::MovedSteps(), 2) << "the cue ball fell";
    EXPECT_TRUE(log.AnyContains("Ball0 still falling into its pocket"));
}

// The cue ball running into a corner pocket off its centre rattles there and falls; the round
// ends with the two steps charged and the cue ball back on the table.
TEST_F(Registry, OffCentreCueBallDropEndsTheRound) {
    Ball* cue = scene.AddBall(0, Vector3(1.04680502f, 0, -0.35264644f));
    scene.AddBall(1, Vector3(-0.5f, 0, 0.3f));
    scene.Start();
    // The path into the pocket depends on these exact numbers together with the start position.
    // Rounding them may send the ball elsewhere, and the test would no longer meet the rattle.
    scene.Strike(Vector3(0.0670132264f, 0, -0.99775207f), 0.757278323f, Vector2(-0.12054652f, 0.677218676f));
    bool potted = false;
    // The pocketing is noted while the balls still move, because the cue ball is back on the table
    // by the time play has come to rest and its flag no longer tells.
    EXPECT_TRUE(scene.PlayToRest(8.0f, [&] { potted = potted || cue->inHole; }));
    EXPECT_TRUE(potted);
    EXPECT_EQ(GlobalValue::MovedSteps(), 2);
    // The round has to end because the ball finished its drop, not because the longest waiting
    // time ran out.
    EXPECT_FALSE(log.AnyContains("still falling"));
}

// The end of the after-round steps keeps the combo only for a round that pocketed a ball and
// kept the cue ball on the table.
TEST_F(Registry, RoundEndResetsTheComboUnlessABallFellAndTheCueBallStayed) {
    struct Case {
        const char* name;
        int entered;
        bool cueBallPotted;
        bool kept;
    } cases[] = {
        {"target_in", 1, false, true},
        {"target_and_cue_ball_in", 1, true, false},
        {"nothing_in", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLoop::Reset();
        Load("ClassicTable");
        Ball* cue = scene.AddBall(0, Vector3(-0.5f, 0, 0));
        scene.AddBall(1, Vector3(0.5f, 0, 0));
        scene.Start();
        GlobalValue::ComboCount = 2;
        // ComboForever shares the fate of the count: both are kept or both are cleared.
        GlobalValue::ComboForever = true;
        registry()->roundEnterBallCount = c.entered;
        // The cue ball stays active here and so counts as falling. The combo is still checked
        // right after the call, without a frame, so it is settled before the round has finished
        // waiting.
        cue->inHole = c.cueBallPotted;
        game()->SetState(GameState::AfterRoundAction);
        registry()->OnBallAfterRoundActionEnd();
        EXPECT_EQ(GlobalValue::ComboCount, c.kept ? 2 : 0);
        EXPECT_EQ(GlobalValue::ComboForever, c.kept);
    }
}

TEST_F(Registry, TouchedBallIsTheOneUnderThePointer) {
    Ball* near = scene.AddBall(1, Vector3(0.3f, 0, 0.1f));
    Ball* far = scene.AddBall(2, Vector3(-0.4f, 0, -0.2f));
    scene.AddBall(0, Vector3(-0.6f, 0, 0.3f));
    scene.Start();
    Frame();
    GameObject* eye = Make("TableCamera", Vector3(0, 10, 0));
    eye->SetTag("MainCamera");
    // The camera looks straight down from above, and with an orthographic size of 1 it shows two
    // units of height, enough for the balls used here.
    eye->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 1.0f;
    // Turns a point on the table into the screen position a touch there would have.
    auto screen = [&](Vector3 world) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    };
    // The touch is 0.02 beside the ball's centre, so it need not be hit exactly.
    EXPECT_EQ(registry()->GetSelectBall(screen(near->position() + Vector3(0.02f, 0, 0))), near);
    EXPECT_EQ(registry()->GetSelectBall(screen(far->position())), far);
    EXPECT_EQ(registry()->GetSelectBall(screen(Vector3(0, 0, 0.5f))), nullptr);
    // The ball keeps its position when switched off, so the same touch now has to find nothing.
    far->gameObject()->SetActive(false);
    EXPECT_EQ(registry()->GetSelectBall(screen(far->position())), nullptr) << "a ball out of play is not touched";
}

TEST_F(Registry, PointerOverTheInterface) {
    // A fixed screen size puts the middle of the canvas at (640, 360), where the button lies,
    // whatever window the test runs in.
    Canvas::SetScreenSizeOverride({1280.0f, 720.0f});
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<CanvasScaler>();
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* button = GameObject::Create("Button", root->transform());
    auto* rect = button->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 100});
    button->AddComponent<Image>();
    button->SetLayer(LayerMask::NameToLayer("UI"));
    // Lays the canvas out at once, so the pointer test can hit the button without a frame having
    // run.
    Canvas::ForceUpdateCanvases();
    auto pointer = std::make_shared<ScriptedInputSource>();
    Input::SetSource(pointer);
    struct Case {
        Vector2 at;
        bool overUI;
    } cases[] = {{{640, 360}, true}, {{20, 20}, false}};
    for (const Case& c : cases) {
        pointer->Hover(c.at);
        // Hover() changes the scripted source; the new position counts once Input::Update() has
        // read it.
        Input::Update();
        EXPECT_EQ(SceneObjectManager::IsPointerOverUI(), c.overUI) << c.at.x;
    }
    // Same button and same pointer position, so the changed answer can come from the layer alone.
    button->SetLayer(LayerMask::NameToLayer("Default"));
    pointer->Hover({640, 360});
    Input::Update();
    EXPECT_FALSE(SceneObjectManager::IsPointerOverUI()) << "only the UI layer counts";
    // The input source and the screen size are global and outlive this test, so both are put back
    // for the tests that follow.
    Input::SetSource(nullptr);
    Canvas::SetScreenSizeOverride({0.0f, 0.0f});
}
