// The shot controls on the game screen of a running level: clear of the other widgets and of the
// pockets, and answering the pointer through the screen's own event system. Review by eye:
// build/screenshots/screen_game_controls.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balls/controls/GameKickForceView.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextRunCache.h"
#include "flow/game/GameManager.h"
#include "framework/ui/UIManager.h"
#include "physics/pockets/Hole.h"
#include "screens/game/GamePanel.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tests/game/support/DesignCanvasPointer.h"

using namespace Billiard;

namespace {

// Looked up from the game panel's transform, so each entry is a path below the panel and must
// follow any rename in its layout.
const char* const kControls[] = {"Controls/ForceBar", "Controls/AimWheel", "Controls/ShootButton",
                                 "Controls/SpinIndicator", "Controls/SideAngleSlider"};
// Checked against the controls only. Overlaps among these widgets themselves are not tested.
const char* const kOtherWidgets[] = {"Targets/LevelBox", "Targets/TargetBox", "Pause", "Score",
                                     "Props/ExtendLine", "Props/PutWhiteBall", "Props/ClearBall", "Props/AddStep"};

class GameScreenControls : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        input = DesignCanvasPointer::Begin();
    }
    void TearDown() override {
        // Tweens go first, while the scene objects they may be moving still exist; the base class
        // takes the scene down last.
        TweenManager::KillAll();
        DesignCanvasPointer::End();
        GameSceneTest::TearDown();
    }
    // A level started the way the level map starts it, waiting for the first shot.
    GamePanel* StartLevel(const char* id) {
        // StartGame takes no argument, so the level id has to be in GlobalValue before the call.
        GlobalValue::SetCurLevelID(id);
        scene()->StartGame();
        for (int i = 0; i < 10; ++i) Frame();
        // An EXPECT does not stop the helper, so a level that fails to reach aiming still returns,
        // and callers check the panel for null themselves.
        EXPECT_TRUE(GameManager::Instance()->IsState(GameState::AimBall));
        return UIManager::Instance()->GetPanel<GamePanel>();
    }
    static Rect Bounds(GamePanel* panel, const char* path) {
        Transform* t = panel->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        // A missing path has already failed the test above; the empty Rect only keeps the caller
        // running. The cast is unchecked, so a path must lead to a UI node that has a
        // RectTransform.
        return t ? static_cast<RectTransform*>(t)->WorldBounds() : Rect();
    }

    std::shared_ptr<ScriptedInputSource> input;
};

}  // namespace

TEST_F(GameScreenControls, TheControlsSitInTheMarginClearOfEveryOtherWidgetAndPocket) {
    GamePanel* panel = StartLevel("5");
    ASSERT_NE(panel, nullptr);
    // Behind every other widget, so a press only reaches the table where nothing else takes it.
    ASSERT_TRUE(panel->kickAreaBtn);
    EXPECT_EQ(panel->transform()->GetChild(0), panel->kickAreaBtn.get());

    // Pocket centres are projected from the table into screen coordinates, the space in which the
    // widget bounds are compared with them.
    std::vector<Vector2> pockets;
    for (Hole* hole : GameObject::FindObjectsOfType<Hole>()) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(hole->transform()->position());
        pockets.emplace_back(s.x, s.y);
    }
    // Without this count, an empty list would let the pocket check below pass with nothing tested.
    ASSERT_EQ(pockets.size(), 6u);
    const Rect screen(0, 0, 1280, 720);
    for (size_t i = 0; i < std::size(kControls); ++i) {
        SCOPED_TRACE(kControls[i]);
        const Rect r = Bounds(panel, kControls[i]);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.width && r.y + r.height <= screen.height);
        // Only the pocket's centre point is tested, so a control may still cover part of its rim.
        for (const Vector2& p : pockets) EXPECT_FALSE(r.Contains(p)) << "hides a pocket";
        // Starting at i + 1 compares each pair once and never a control with itself: five controls
        // give ten pairs.
        for (size_t j = i + 1; j < std::size(kControls); ++j)
            EXPECT_FALSE(r.Overlaps(Bounds(panel, kControls[j]))) << kControls[j];
        for (const char* other : kOtherWidgets) EXPECT_FALSE(r.Overlaps(Bounds(panel, other))) << other;
    }

    auto display = Display::OpenOffscreen(1280, 720);
    ASSERT_NE(display, nullptr);
    RenderPipeline::RenderFrame(*display);
    std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
    EXPECT_TRUE(ScreenCapture::SaveRendererToPng(display->renderer(),
                                                 std::string(BILLIARDS_SCREENSHOT_DIR) + "/screen_game_controls.png"));
    // The cache entries belong to this renderer, so they are dropped while the local display still
    // keeps it alive.
    TextRunCache::ForgetRenderer(display->renderer());
}

// Nothing over the force bar (the prop hands, the removal markers) takes the press.
TEST_F(GameScreenControls, PullingTheForceBarOnTheGameScreenStrikes) {
    GamePanel* panel = StartLevel("5");
    ASSERT_NE(panel, nullptr);
    auto* bar = panel->GetComponentInChildren<GameKickForceView>();
    ASSERT_NE(bar, nullptr);
    // Measured before the press, because the handle may move with the pull while the grip has to
    // stay a fixed starting point.
    const Rect handle = bar->head->WorldBounds();
    const Vector2 grip(handle.x + handle.width / 2, handle.y + handle.height / 2);
    input->Touch(grip);
    Frame();
    // Six moves of 30, one frame each, carry the pointer from the grip to 180 below it, so the bar
    // sees a drag and not a single jump.
    for (int k = 1; k <= 6; ++k) {
        input->Touch(grip - Vector2(0, 30.0f * k));
        Frame();
    }
    // Read while the pointer is still down, because letting go is what fires the shot.
    EXPECT_GT(GlobalValue::PoolCueForcePercent, 0.3f);
    input->Release();
    Frame();
    EXPECT_FALSE(GameManager::Instance()->IsState(GameState::AimBall)) << "the cue strikes";
}
