// The tutorial game screen on the tutorial level, played through the pointer: the wheel lesson,
// the force-bar lesson and the shot that wins the level; the hands' demonstrations; the spin
// lesson's view over a level. Review by eye: build/screenshots/screen_guide_game_*.png.
#include <filesystem>
#include <memory>
#include <string>

#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "balls/cue/PoolCue.h"
#include "engine/events/EventBus.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextRunCache.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/ui/UIManager.h"
#include "screens/guide/GuideGamePanel.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tests/game/support/TutorialMoves.h"
#include "tests/game/support/DesignCanvasPointer.h"

using namespace Billiard;

namespace {

// Counts force-change events.
class ForceChangeCounter : public EventListener {
    // The body ties the event to OnChange. Without that binding the count would stay at 0 and the
    // test that expects no force changes would pass whatever happened.
    EVENT_LISTENER(ForceChangeCounter, EventListener) {
        bind.On(GameEventEnum::BallKickForceChange, &ForceChangeCounter::OnChange);
    }
    int count = 0;
    void OnChange() { ++count; }
};

class GuideGame : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // The SDK's reports are shared between tests, so they are cleared on both sides; the tests
        // compare the reported steps exactly.
        TarvoSdk::Reset();
        input = DesignCanvasPointer::Begin();
    }
    void TearDown() override {
        TweenManager::KillAll();
        DesignCanvasPointer::End();
        TarvoSdk::Reset();
        GameSceneTest::TearDown();
    }
    // The tutorial level as a fresh record starts it: the first guide begun, the level loaded.
    GuideGamePanel* StartTutorial() {
        // Init comes before StartGame because it raises BootGuideScene, the state in which the
        // level is expected to open the tutorial screen in place of the usual one.
        GuideManager::Instance()->Init();
        EXPECT_TRUE(GlobalValue::BootGuideScene);
        GlobalValue::SetCurLevelID("0");
        scene()->StartGame();
        for (int i = 0; i < 10; ++i) Frame();
        EXPECT_TRUE(GameManager::Instance()->IsState(GameState::AimBall));
        // Null when that screen did not open, so every caller asserts on it first.
        return UIManager::Instance()->GetPanel<GuideGamePanel>();
    }
    static Vector2 Middle(GameObject* go) { return TutorialMoves::Middle(go); }
    static float CueYaw() { return SceneObjectManager::Instance()->poolCue->transform()->eulerAngles().y; }
    static std::vector<std::string> GuideReports() { return TutorialMoves::GuideReports(); }
    // Leaves the pointer down on the wheel, so a test can look at the held state; Release has to
    // follow to end the drag.
    void DragWheel(GuideGamePanel* panel, int steps) {
        TutorialMoves::DragWheel(*input, panel->kickDirView.get(), steps, Frame);
    }
    void Release() {
        // The scripted release is only seen by the controls in the frame that follows, hence the
        // Frame call.
        input->Release();
        Frame();
    }
    bool Photograph(const std::string& name) {
        auto display = Display::OpenOffscreen(1280, 720);
        // Without a display there is no picture, and the false result fails the expectation around
        // the call.
        if (!display) return false;
        RenderPipeline::RenderFrame(*display);
        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
        const bool ok = ScreenCapture::SaveRendererToPng(display->renderer(),
                                                         std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + name + ".png");
        // Done before the local display goes out of scope and takes its renderer with it.
        TextRunCache::ForgetRenderer(display->renderer());
        return ok;
    }
    // Looks at the object's own flag and not at its parents'; an unset reference counts as hidden.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

    std::shared_ptr<ScriptedInputSource> input;
};

}  // namespace

TEST_F(GuideGame, TheTutorialTeachesTheWheelThenTheForceBarAndItsShotWinsTheLevel) {
    GuideGamePanel* panel = StartTutorial();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(UIManager::Instance()->GetPanel("GamePanel"), nullptr) << "in place of the game screen";
    EXPECT_TRUE(Shown(panel->kickDirView) && Shown(panel->kickDirAnim) && panel->mask->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(panel->kickForceView) || Shown(panel->kickForceAnim));
    EXPECT_TRUE(Photograph("screen_guide_game_1_wheel"));

    // Touching the wheel lifts the mask; letting go before the aim is on the pocket brings it back.
    DragWheel(panel, 2);
    EXPECT_FALSE(panel->mask->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(panel->kickDirAnim));
    Release();
    EXPECT_TRUE(panel->mask->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->kickDirAnim));
    // Two wheel steps are too few to bring the aim onto the pocket, so the lesson has not moved on
    // and the release starts it over.
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::GuideSceneLoaded);

    // Rolling on until the aim finds the pocket freezes the wheel.
    DragWheel(panel, 20);
    ASSERT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::BallFaceHole);
    // Taken with the pointer still down, since DragWheel does not let go; the moves below continue
    // the same drag.
    const float frozen = CueYaw();
    // Five more moves, from 300 to 340 below the wheel's middle, would turn a live wheel further.
    // The yaw staying put shows that the input is ignored.
    for (int k = 0; k < 5; ++k) {
        input->Touch(Middle(panel->kickDirView.get()) - Vector2(0, 300.0f + 10.0f * k));
        Frame();
    }
    EXPECT_NEAR(CueYaw(), frozen, 0.01f) << "the wheel is frozen";
    EXPECT_TRUE(Photograph("screen_guide_game_2_on_pocket"));
    Release();
    // Finding the pocket only freezes the wheel. The release is what swaps the wheel for the force
    // bar and brings the mask back.
    EXPECT_EQ(GlobalValue::Guide1Step, Guide1StepEnum::ShowKickTip);
    EXPECT_FALSE(Shown(panel->kickDirView) || Shown(panel->kickDirAnim));
    EXPECT_TRUE(Shown(panel->kickForceView) && Shown(panel->kickForceAnim) && panel->mask->gameObject()->activeSelf());
    EXPECT_TRUE(Photograph("screen_guide_game_3_force"));

    // The pull: the mask lifts while the bar is held, the bar strikes and the ball drops.
    bool maskLifted = false;
    TutorialMoves::PullAndRelease(*input, panel->kickForceView->GetComponent<GameKickForceView>(), [&] {
        Frame();
        // Remembered across frames, because the mask is up only before and perhaps after the pull,
        // and a single look at the end could miss the moment it lifted.
        maskLifted = maskLifted || !panel->mask->gameObject()->activeSelf();
    });
    EXPECT_TRUE(maskLifted);
    ASSERT_FALSE(GameManager::Instance()->IsState(GameState::AimBall)) << "the cue strikes";
    // Waits for the ball to drop but for no more than 600 frames, so a missed shot fails the check
    // below and does not hang.
    for (int i = 0; i < 600 && GlobalValue::BootGuideScene; ++i) Frame();
    EXPECT_FALSE(GlobalValue::BootGuideScene) << "won";
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->guide1Step, 5) << "saved";
    // The level map it returns to goes on with the level-target step.
    const std::vector<std::string> reports = GuideReports();
    // Has to stop the test, because begin() + 5 would run past the end of a shorter list. Reports
    // after the fifth are allowed and ignored.
    ASSERT_GE(reports.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(reports.begin(), reports.begin() + 5),
              (std::vector<std::string>{"action,1_1", "action,1_2", "action,1_3", "action,1_4", "action,1_5"}));
    // Leaving the table takes some frames after the win, so the panel is not expected to be gone
    // at once.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(UIManager::Instance()->GetPanel<GuideGamePanel>(), nullptr) << "the table is left";
}

TEST_F(GuideGame, TheHandsMoveTheControlsWithoutTurningTheCueOrSendingForceChanges) {
    GuideGamePanel* panel = StartTutorial();
    ASSERT_NE(panel, nullptr);
    auto* wheel = panel->kickDirView->GetComponent<GameScrollDirView>();
    // Calling front() on an empty list would be undefined, so the test ends here if the wheel has
    // no items.
    ASSERT_FALSE(wheel->items.empty());
    const float itemStart = wheel->items.front()->anchoredPosition().y;
    const float yaw = CueYaw();
    bool rolled = false;
    for (int i = 0; i < 150; ++i) {  // one loop of the hand
        Frame();
        // Kept once seen, since the items may be back where they began when the loop of the hand
        // ends. More than 20 units counts as a real roll.
        rolled = rolled || std::abs(wheel->items.front()->anchoredPosition().y - itemStart) > 20.0f;
    }
    EXPECT_TRUE(rolled) << "the wheel's items roll with the hand";
    EXPECT_NEAR(CueYaw(), yaw, 0.01f) << "the cue does not turn";

    // The force lesson's hand, shown as the lesson shows it.
    panel->kickDirView->SetActive(false);
    panel->kickDirAnim->SetActive(false);
    panel->kickForceView->SetActive(true);
    panel->kickForceAnim->SetActive(true);
    Frame();
    // Created only now, so it counts from the start of the bar's demonstration and not the events
    // of the level's start.
    auto* counter = GameObject::Create("Counter")->AddComponent<ForceChangeCounter>();
    float peak = 0.0f;
    for (int i = 0; i < 110; ++i) {  // to just after the hand lets go
        Frame();
        // The highest value is kept because the bar empties again once the hand lets go; a reading
        // at the end could fall anywhere on the way down.
        peak = std::max(peak, GlobalValue::PoolCueForcePercent);
    }
    EXPECT_GT(peak, 0.6f) << "the bar fills with the hand's pull";
    // The small margin allows for float rounding at the top of the hand's pull.
    EXPECT_LE(peak, 0.8f + 1e-3f);
    EXPECT_GT(GlobalValue::PoolCueForce, 0.0f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, 0.0f, 1e-3f) << "and drains after";
    // The force values rose and fell above without a single event, so listeners to force changes
    // are not disturbed by the demonstration.
    EXPECT_EQ(counter->count, 0);
    EXPECT_TRUE(GameManager::Instance()->IsState(GameState::AimBall)) << "the demonstration does not shoot";
}

TEST_F(GuideGame, TheSpinLessonFacesTheFirstBallAndSwitchesToTheBarOnceTheAimIsOnThePocket) {
    // The three guide steps are set before the level starts, placing the record at the third guide
    // with the earlier ones out of the way.
    GlobalValue::Guide1Step = Guide1StepEnum::ClickPlayButton;
    GlobalValue::Guide2Step = Guide2StepEnum::End;
    GlobalValue::Guide3Step = Guide3StepEnum::CloseKickPointPanel;
    GlobalValue::SetCurLevelID("5");
    scene()->StartGame();
    for (int i = 0; i < 10; ++i) Frame();
    // The flag opens the panel as the spin lesson, which lies over the running level's own screen
    // and does not replace it.
    UIManager::Instance()->Open("GuideGamePanel", {true});
    Frame();
    auto* panel = UIManager::Instance()->GetPanel<GuideGamePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(UIManager::Instance()->GetPanel("GamePanel"), nullptr) << "over the game screen";
    Ball* first = nullptr;
    // Takes the first live ball with a number above 0 in registry order, passing over empty
    // references; once one is found the rest are skipped.
    for (const Ref<Ball>& b : registry()->balls)
        if (!first && b && b->number > 0) first = b.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(registry()->whiteBall);
    Vector3 toBall = first->position() - registry()->whiteBall->position();
    Vector3 forward = registry()->poolCue->transform()->forward();
    // Both heights are flattened, so the angle compares headings on the table only; a cue held at
    // a tilt would otherwise add to it.
    toBall.y = forward.y = 0;
    EXPECT_LT(Vector3::Angle(forward, toBall), 8.0f) << "the cue faces the first numbered ball";
    EXPECT_NEAR(panel->mask->color.a, 0.01f, 1e-4f);
    EXPECT_TRUE(Shown(panel->kickDirView) && !Shown(panel->kickForceView));

    // Touching the wheel keeps the invisible mask up in this lesson.
    DragWheel(panel, 1);
    EXPECT_TRUE(panel->mask->gameObject()->activeSelf());
    Release();
    // Clears what earlier steps reported, so the comparison below can expect exactly one entry.
    TarvoSdk::Reset();
    // Sent directly in place of rolling the wheel onto a pocket, which keeps the test independent
    // of where this level's balls lie.
    EventBus::Send(GameEventEnum::BallFaceHole);
    EXPECT_EQ(GlobalValue::Guide3Step, Guide3StepEnum::BallFaceHole);
    EXPECT_EQ(GuideReports(), std::vector<std::string>{"action,3_5"});
    // The event alone does not change the controls; it takes the end of a wheel drag, as in the
    // first lesson, to bring in the bar.
    DragWheel(panel, 1);
    Release();
    EXPECT_TRUE(Shown(panel->kickForceView) && Shown(panel->kickForceAnim));
    EXPECT_FALSE(Shown(panel->kickDirView));
}
