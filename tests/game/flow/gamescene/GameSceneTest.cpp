// The shipped game scene: its parts, the level-item factory and give-back, the floor rotation and
// a level started and left.
#include <gtest/gtest.h>

#include <string>

#include "balls/Ball.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/gamescene/HomeScene.h"
#include "flow/player/PlayerDataManager.h"
#include "flow/props/SceneProp.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/events/EventBus.h"
#include "framework/sdk/HalverySDK.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/TextParse.h"
#include "framework/ui/UIManager.h"
#include "physics/table/Table.h"
#include "screens/home/HomePanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/game/support/GameSceneFixture.h"

namespace {

using Billiard::Ball;
using Billiard::GameManager;

// The order of the names matters: FloorIndex yields a position in this list, so the entry at index
// 1 is the floor shown for levels 6 to 10.
std::vector<std::string> Floors() {
    return TextParse::Split(ConfigManager::Instance()->globalConfig()->globalSetting.FloorMaps, ',');
}

TEST_F(GameSceneTest, TheSceneHoldsItsPartsWithTheTableHidden) {
    ASSERT_TRUE(scene()->object3d);
    // The table part starts switched off. Show3DScene turns it on, and ExitGame turns it off
    // again.
    EXPECT_FALSE(scene()->object3d->activeSelf());
    ASSERT_TRUE(scene()->Balls);
    EXPECT_FALSE(scene()->Balls->gameObject()->activeSelf()) << "templates neither draw nor run";
    // The number in a template's name must equal its Ball::number, because the factory finds a
    // kind by name while other code reads the number. A "Ball7" template holding 8 would hand out
    // the wrong ball.
    for (int n = 0; n <= 15; ++n) {
        Transform* kind = scene()->Balls->Find("Ball" + std::to_string(n));
        ASSERT_NE(kind, nullptr) << n;
        ASSERT_NE(kind->gameObject()->GetComponent<Ball>(), nullptr);
        EXPECT_EQ(kind->gameObject()->GetComponent<Ball>()->number, n);
    }
    ASSERT_TRUE(scene()->Tables);
    ASSERT_TRUE(scene()->floor);
    // The camera lookups come after this call because the table part has been inactive up to here.
    scene()->Show3DScene();
    GameObject* camera = GameObject::FindWithTag("PoolCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<Camera>(), nullptr);
    EXPECT_NE(Camera::main(), nullptr);
}

TEST_F(GameSceneTest, TheTableCameraIsOffWhileADialogIsOpen) {
    // The level id is set before StartGame, which picks the level to load from it.
    GlobalValue::SetCurLevelID("1");
    scene()->StartGame();
    Frame();
    GameObject* cameraObject = GameObject::FindWithTag("PoolCamera");
    ASSERT_NE(cameraObject, nullptr);
    Camera* camera = cameraObject->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // The camera must be on first. Otherwise the check that the dialog turns it off would also
    // pass for a camera that never ran.
    EXPECT_TRUE(camera->enabled());
    UIManager* ui = UIManager::Instance();
    ui->Open<LevelTargetPanel>();  // a dialog
    ASSERT_NE(ui->GetPanel<LevelTargetPanel>(), nullptr);
    // A frame passes between opening the dialog and reading the camera, so the switch may happen
    // in an update and need not happen inside Open. The same holds after Close.
    Frame();
    EXPECT_FALSE(camera->enabled());
    ui->Close<LevelTargetPanel>(false, false);
    Frame();
    EXPECT_TRUE(camera->enabled()) << "the last dialog closed";
}

TEST_F(GameSceneTest, FactoryMakesLevelItemsByName) {
    // The names that give null are of two sorts: a number past the ball templates (Ball99, where
    // they end at 15) and names the factory has no item for, such as Wall or Cushion.
    struct Case {
        const char* name;
        bool made;
    } cases[] = {{"ClassicTable", true},  {"Ball7", true},        {"Ball0", true},        {"Ball99", false},
                 {"Wall", false},         {"Cushion", false},     {"NoSuchTable", false}, {"BlockBall0", true},
                 {"BlockBall8", true},    {"PropCleanBall", true}, {"PropMoveStep", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* made = scene()->GetEntityFromScene(c.name);
        EXPECT_EQ(made != nullptr, c.made);
        // The checks below dereference the object, so a name that gives null ends here.
        if (!made) continue;
        EXPECT_TRUE(made->activeSelf());
        // This reads as "a table name implies a Table component". For "Ball7" find returns npos
        // and the check passes; for "ClassicTable" it returns 7, so the component must be there.
        EXPECT_TRUE(std::string(c.name).find("Table") == std::string::npos || made->GetComponent<Billiard::Table>());
        Object::Destroy(made);
    }
    // A ball copy is its template's kind, out of the template holder.
    GameObject* ball = scene()->GetEntityFromScene("Ball7");
    EXPECT_EQ(ball->GetComponent<Ball>()->number, 7);
    // The holder is inactive, so a copy left under it would stay hidden along with the templates.
    EXPECT_NE(ball->transform()->parent(), scene()->Balls.get());
    // Every block-ball kind and both round pickups come from the scene's templates.
    for (int kind = 0; kind < 9; ++kind) {
        // The kinds run from 0 to 8. The table above tries only the two ends, and this loop fills
        // in the ones between.
        GameObject* block = scene()->GetEntityFromScene("BlockBall" + std::to_string(kind));
        ASSERT_NE(block, nullptr) << kind;
        EXPECT_EQ(block->GetComponent<Ball>()->type, Billiard::BallType::Block) << kind;
    }
    for (const char* pickup : {"PropCleanBall", "PropMoveStep"})
        EXPECT_NE(scene()->GetEntityFromScene(pickup)->GetComponent<Billiard::SceneProp>(), nullptr) << pickup;
}

// Giving back has three outcomes: a table is switched off and kept under Tables, a ball is
// destroyed, and an object that is neither is left as it was.
TEST_F(GameSceneTest, GivenBackTablesAreParkedAndReusedOthersGoOrStay) {
    GameObject* table = scene()->GetEntityFromScene("SquareTable");
    ASSERT_NE(table, nullptr);
    table->SetName("SquareTable");
    GameObject* ball = scene()->GetEntityFromScene("Ball3");
    // Finding no "Ball3" after the give-back proves something only if this ball carried that name.
    ball->SetName("Ball3");
    GameObject* wall = GameObject::Create("Wall");
    scene()->PutEntityToScene(table);
    scene()->PutEntityToScene(ball);
    scene()->PutEntityToScene(wall);
    // A destruction that is put off to the end of the frame has taken effect once this returns, so
    // the lookup by name below sees the final state.
    Frame();
    EXPECT_EQ(table->transform()->parent(), scene()->Tables.get());
    EXPECT_FALSE(table->activeSelf());
    EXPECT_EQ(GameObject::Find("Ball3"), nullptr);
    EXPECT_TRUE(wall->activeSelf()) << "neither parked nor destroyed";
    EXPECT_EQ(wall->transform()->parent(), nullptr);
    // The pointers are compared, so an equal-looking new copy would fail. The table must also come
    // back active, although it was parked inactive.
    EXPECT_EQ(scene()->GetEntityFromScene("SquareTable"), table) << "the parked table comes back";
    EXPECT_TRUE(table->activeSelf());
}

TEST_F(GameSceneTest, FloorsTakeFiveLevelsEachAndWrap) {
    // The expected index is (level - 1) / 5 in whole numbers, modulo the number of floors. Level
    // 15 gives 14 / 5 = 2; level 16 gives 3, which wraps to 0 with three floors; level 20 with
    // four floors gives 3. With one floor the index is 0 for any level.
    struct Case {
        int level, count, index;
    } cases[] = {{1, 3, 0}, {5, 3, 0}, {6, 3, 1}, {15, 3, 2}, {16, 3, 0}, {20, 4, 3}, {21, 4, 0}, {3, 1, 0}};
    for (const Case& c : cases) EXPECT_EQ(GameScene::FloorIndex(c.level, c.count), c.index) << c.level;

    const std::vector<std::string> floors = Floors();
    // The test reads floors[1] below, and level 6 lands on index 1 only when there are at least
    // two floors.
    ASSERT_GE(floors.size(), 2u);
    scene()->ShowFloor(6);
    // This compares identity and not content: loading the same path again must give the very
    // sprite that ShowFloor put on the material.
    EXPECT_EQ(scene()->floor->material()->GetTexture("_MainTex"), Resources::Load<Sprite>(GameScene::FloorFolder + floors[1]));
}

// Every floor the tuning asset names is shipped.
TEST_F(GameSceneTest, EveryFloorOfTheTuningAssetLoads) {
    for (const std::string& name : Floors()) {
        EXPECT_NE(Resources::Load<Sprite>(GameScene::FloorFolder + name), nullptr) << name;
    }
}

// The start has two stages. StartGame itself creates the objects, fills the registry and shows the
// table; the game counts as running only after the next frame.
TEST_F(GameSceneTest, ALevelStartsFromItsFileAndRunsAFrameLater) {
    GlobalValue::SetCurLevelID("1");
    scene()->StartGame();
    EXPECT_TRUE(scene()->object3d->activeSelf());
    EXPECT_TRUE(GlobalValue::InGameScene);
    ASSERT_NE(LevelObject("ClassicTable"), nullptr);
    ASSERT_NE(LevelObject("Ball0"), nullptr);
    EXPECT_EQ(registry()->targetBallCount, 4);
    ASSERT_TRUE(registry()->whiteBall);
    EXPECT_EQ(registry()->whiteBall->gameObject(), LevelObject("Ball0"));
    ASSERT_TRUE(registry()->table);
    // Checked before the first frame on purpose: the level is complete by now, yet play has not
    // begun.
    EXPECT_FALSE(GameManager::Instance()->IsRunning);
    Frame();
    EXPECT_TRUE(GameManager::Instance()->IsRunning);
    EXPECT_TRUE(GameManager::Instance()->IsState(Billiard::GameState::AimBall));
    EXPECT_TRUE(log.AnyContains("level_start_v4"));
    EXPECT_NE(UIManager::Instance()->GetPanel("GamePanel"), nullptr);

    ASSERT_TRUE(registry()->poolCue) << "the equipped cue is on the table";
    // The table object is remembered before the exit, so the test can follow the same object into
    // the parking place and back.
    GameObject* table = registry()->table->gameObject();

    scene()->ExitGame();
    // The balls and the cue are looked for only after a frame, which gives their removal time to
    // finish.
    Frame();
    EXPECT_FALSE(scene()->object3d->activeSelf());
    EXPECT_EQ(registry()->GetNormalBallInScene().size(), 0u) << "the balls are gone";
    EXPECT_FALSE(registry()->poolCue) << "the cue is gone";
    EXPECT_EQ(table->transform()->parent(), scene()->Tables.get()) << "the table is parked";

    // The next level on the same table takes the parked one.
    scene()->StartGame();
    // No frame is stepped after this second start, so the parked table has to be taken over inside
    // StartGame. Its parent changes from Tables to the level's root.
    EXPECT_EQ(registry()->table->gameObject(), table);
    EXPECT_EQ(table->transform()->parent(), scene()->sceneObjectsRoot.get());
}

TEST_F(GameSceneTest, TheTutorialLevelKeepsTheFloorAndSendsNoLevelStart) {
    // The sprite is held from before the start. The tutorial must leave this same sprite on the
    // floor, where a normal level sets its own.
    const std::shared_ptr<Sprite> before = scene()->floor->material()->GetTexture("_MainTex");
    GlobalValue::SetCurLevelID("0");
    GuideManager::Instance()->curGuide = 1;  // the first start began the first tutorial
    // With curGuide at 1, this is the state GuideManager::Init leaves on a first launch. It is set
    // by hand because Init is not called in this test, and it must be in place before StartGame.
    GlobalValue::BootGuideScene = true;
    scene()->StartGame();
    EXPECT_EQ(scene()->floor->material()->GetTexture("_MainTex"), before);
    EXPECT_FALSE(log.AnyContains("level_start_v4"));
    EXPECT_EQ(registry()->targetBallCount, 1);
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::GuideSceneLoaded);
    // The report text is guide number, underscore, step number. Init reports 1_1 when the first
    // guide begins, so 1_2 marks the loaded tutorial scene as the step after it.
    EXPECT_TRUE(log.AnyContains("complete_guide:action,1_2"));
    EXPECT_NE(UIManager::Instance()->GetPanel("GuideGamePanel"), nullptr);
    // The tutorial has a screen of its own, and the normal game screen must not be opened beside
    // it.
    EXPECT_EQ(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
}

// Leaving a level: its screen closes, the table goes, the level map and (when asked for) the
// rate-us dialog are opened.
TEST_F(GameSceneTest, LeavingALevelReturnsToTheLevelMap) {
    GlobalValue::SetCurLevelID("2");
    scene()->StartGame();
    Frame();
    // The screen has to be open here, or finding it gone later would not show that leaving the
    // level closed it.
    ASSERT_NE(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
    // A one-time request: it opens the dialog on the way out and is cleared again, so the next
    // exit does not ask once more.
    GlobalValue::ShowRateUSPanel = true;
    log.Clear();
    GameSceneManager::Instance()->GameToHomeScene();
    Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel("GamePanel"), nullptr);
    EXPECT_FALSE(scene()->object3d->activeSelf());
    EXPECT_NE(UIManager::Instance()->GetPanel("LevelMapPanel"), nullptr);
    EXPECT_NE(UIManager::Instance()->GetPanel("RateUsPanel"), nullptr);
    EXPECT_FALSE(GlobalValue::ShowRateUSPanel);
}

// The boot's road into the game scene: loaded over the next frames, then the callback.
TEST(GameSceneBoot, BootLoadsTheGameSceneThenCallsBack) {
    // This test has no fixture, so it resets the engine and installs the scene asset itself, and
    // resets again at the end.
    EngineLoop::Reset();
    ScratchDataFolder saves;
    LogCapture log;
    SceneAsset::Install();
    bool called = false;
    GameSceneManager::Instance()->BootToGameScene([&] { called = true; });
    // Still null right after the call, which shows that the load does not finish inside
    // BootToGameScene.
    EXPECT_EQ(GameScene::Instance(), nullptr);
    // At most five steps are allowed, and the loop stops as soon as the callback has run.
    for (int i = 0; i < 5 && !called; ++i) EngineLoop::Step(0.02f);
    EXPECT_TRUE(called);
    EXPECT_NE(GameScene::Instance(), nullptr);
    EXPECT_TRUE(GameSceneManager::Instance()->loadingProgress->isDone());
    EngineLoop::Reset();
}

// Stands for the home screen where the screen itself is not linked in.
struct HomePanelStandIn {};

// The home scene shows the banner on every start but the first of the run, and again when the
// home screen closes.
TEST(HomeSceneStart, BannerFromTheSecondStartAndWhenTheHomeScreenCloses) {
    EngineLoop::Reset();
    ScratchDataFolder saves;
    LogCapture log;
    TarvoSdk::Reset();
    PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->playerMaxLevelID = 10;
    // Each banner request asks the remote switch first.
    auto banners = [&log] {
        int n = 0;
        // The comparison adds 1 for each matching line and 0 for the others. The log is not
        // cleared in this test, so the results are running totals: 0, 1, 1, then 2.
        for (const auto& line : log.lines()) n += line.message.starts_with("[HVSDK]GetRemoteConfigBoolean : show_banner");
        return n;
    };
    // firstLoad is static and may have been cleared earlier in the same process, so it is set
    // here. InGameScene starts as true so that the check below proves HomeScene clears it.
    HomeScene::firstLoad = true;
    GlobalValue::InGameScene = true;
    GameObject* first = GameObject::Create("Home");
    first->AddComponent<HomeScene>();
    EngineLoop::Step(0.02f);
    EXPECT_FALSE(GlobalValue::InGameScene);
    EXPECT_FALSE(HomeScene::firstLoad);
    EXPECT_EQ(banners(), 0);
    // The first scene goes before the second is made. Left alive, it could answer the close events
    // as well and add to the count.
    Object::Destroy(first);
    GameObject::Create("Home")->AddComponent<HomeScene>();
    EngineLoop::Step(0.02f);
    EXPECT_EQ(banners(), 1);
    // The event names the closed panel by its type. HomeScene's type serves here as one that is
    // not the home screen.
    EventBus::Send(UIEvent::PanelClose, std::type_index(typeid(HomeScene)), UIPanelGroup::Scene);
    EXPECT_EQ(banners(), 1) << "another screen closed";
    if (!PanelTypes::Find("HomePanel")) {
        PanelType standIn = PanelType::Of<HomePanelStandIn>();
        standIn.className = "HomePanel";
        PanelTypes::Register(standIn);
    }
    EventBus::Send(UIEvent::PanelClose, PanelTypes::Find("HomePanel").type, UIPanelGroup::Scene);
    EXPECT_EQ(banners(), 2);
    EngineLoop::Reset();
}

}  // namespace

// The rate button of the pause dialog: the rate-us dialog takes the pause dialog's place, and the
// level runs again once it closes (it stayed paused before).
TEST_F(GameSceneTest, RatingFromThePauseDialogResumesTheLevelAfterwards) {
    GlobalValue::SetCurLevelID("2");
    scene()->StartGame();
    Frame();
    ASSERT_TRUE(GameManager::Instance()->IsRunning);
    // The pause and the dialog are two separate steps here, so the game is already halted when the
    // dialog opens.
    GameManager::Instance()->Pause();
    UIManager::Instance()->Open("PausePanel");
    Frame();
    PointerEventData click;
    // The button sits on a bare object and is clicked through its handler, so the result does not
    // depend on the dialog's layout.
    GameObject::Create("Rate")->AddComponent<RateButton>()->OnPointerClick(click);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel("PausePanel"), nullptr);
    RateUsPanel* rate = UIManager::Instance()->GetPanel<RateUsPanel>();
    ASSERT_NE(rate, nullptr);
    // The pause dialog is gone by now, so this shows that closing it for the rate-us dialog does
    // not resume the level.
    EXPECT_FALSE(GameManager::Instance()->IsRunning) << "paused while the player decides";
    rate->OnCloseClick();
    // Thirty frames leave time for the dialog to finish closing before the level is expected to
    // run again.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel<RateUsPanel>(), nullptr);
    EXPECT_TRUE(GameManager::Instance()->IsRunning);
}
