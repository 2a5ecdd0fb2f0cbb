// The shipped screens working together: the root canvas, the demo screen and the toasts, opened
// through the screen manager from the assembled resources, driven by the pointer, and drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Display.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/text/TextRunCache.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/ui/TipMessageUI.h"
#include "framework/ui/UIManager.h"
#include "setups/DemoPanel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Opens the demo panel on an offscreen display and lets tests drive it with scripted pointer
// input, frame by frame.
class DemoScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the panel is opened, since its assets are looked up under this root.
        Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR);
        EngineLoop::Reset();
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
        display = Display::OpenOffscreen(1280, 720);
        ASSERT_NE(display, nullptr);
        UIManager::Instance()->Open<DemoPanel>();
        demo = UIManager::Instance()->GetPanel<DemoPanel>();
        ASSERT_NE(demo, nullptr);
        ASSERT_NE(EventSystem::current(), nullptr) << "the root canvas brings the event system";
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
        // Thirty frames of 1/60 s make half a second.
        for (int i = 0; i < 30; ++i) Frame();  // the open clip has played
    }
    // The order matters: the engine objects go first, then the text cache drops its entries for
    // the renderer, and only then is the display that owns the renderer destroyed. Forgetting
    // after the display is gone would mean asking it for its renderer through a null pointer.
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        EngineLoop::Reset();
        TextRunCache::ForgetRenderer(display->renderer());
        display.reset();
        Resources::SetRootPath("");
    }

    static void Frame() { EngineLoop::Step(1.0f / 60.0f); }
    ScratchDataFolder data;
    // Scripts a hover, a press and a release, then runs three frames so that each state gets one.
    // The press and release must be seen in separate frames to count as a click.
    void Click(Vector2 at) {
        script->Hover(at);
        script->Touch(at);
        script->Release();
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the pivot.
    static Vector2 Centre(Transform* t) {
        Vector3 c[4];
        static_cast<RectTransform*>(t)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    Transform* Find(const char* path) const { return demo->transform()->Find(path); }

    std::unique_ptr<Display> display;
    // Borrowed from the UI manager; the fixture does not delete it, and it must not be used after
    // the engine is reset.
    DemoPanel* demo = nullptr;
    std::shared_ptr<ScriptedInputSource> script;
    LogCapture log;
};

TEST_F(DemoScreenTest, ShippedRootCanvasHasTheEightLayerNodes) {
    GameObject* root = UIManager::Instance()->canvasRoot();
    std::vector<std::string> names;
    for (Transform* child : root->transform()->children()) names.push_back(child->name());
    // The whole list is compared in child order, so a missing, extra or moved layer fails the
    // test.
    EXPECT_EQ(names, (std::vector<std::string>{"ScenePanel", "TopScenePanel", "DialogPanel", "GuidePanel",
                                               "TopDialogPanel", "TipMessagePanel", "InterludePanel", "TopSDKPanel"}));
    EXPECT_EQ(demo->transform()->parent()->name(), "ScenePanel");
}

TEST_F(DemoScreenTest, WidgetsWorkThroughThePointer) {
    ListViewSimple* list = demo->list.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetData().size(), 200u);
    // The list keeps objects for one window of rows and reuses them, so 200 entries need fewer
    // than 12 objects.
    EXPECT_EQ(list->lstItems.size(), static_cast<size_t>(list->GetMaxShowItemNum()));
    EXPECT_LT(list->lstItems.size(), 12u);
    EXPECT_TRUE(demo->transform()->Find("Controls/Badge")->GetComponent<Animation>()->IsPlaying("Pulse"));

    Click(Centre(list->activeItemCells[2]->transform()));
    EXPECT_EQ(list->selectIndex(), 2);
    // The index counts from 0 and the label from 1, so index 2 reads Level 3.
    EXPECT_EQ(demo->selectedLabel->text(), "Selected: Level 3");

    Click(Centre(Find("Controls/SoundToggle")));
    EXPECT_EQ(demo->soundLabel->text(), "Sound off");

    Click(Centre(Find("Controls/ToastButton")));
    TipMessageUI* tips = UIManager::Instance()->GetPanel<TipMessageUI>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->transform()->parent()->name(), "TipMessagePanel");
    // Toasts do not take the pointer: the list below still scrolls and selects.
    Frame();
    // The selection has to move from 2 to 1 while the toast is up, which proves that this click
    // got through.
    Click(Centre(list->activeItemCells[1]->transform()));
    EXPECT_EQ(list->selectIndex(), 1);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// Review by eye: build/screenshots/demo_screen.png.
TEST_F(DemoScreenTest, Screenshot) {
    ListViewSimple* list = demo->list.get();
    // Moves the content up by 2694 units; the extra 30 leaves the view between whole steps of 72.
    list->content->SetAnchoredPosition({0, 72 * 37 + 30});  // scrolled into the list
    list->SetSelectIndex(39);
    Click(Centre(Find("Controls/ToastButton")));
    for (int i = 0; i < 20; ++i) Frame();  // the toast has floated in
    // Layout is brought up to date here because the drawing below happens outside a normal frame.
    Canvas::ForceUpdateCanvases();
    SDL_Renderer* r = display->renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    UIRenderer::Render(r);
    std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
    EXPECT_TRUE(ScreenCapture::SaveRendererToPng(r, std::string(BILLIARDS_SCREENSHOT_DIR) + "/demo_screen.png"));
    // These counters describe the Render call just made, so they are read after it. More than ten
    // draw calls rules out a picture that is nearly empty.
    EXPECT_GT(UIRenderer::lastFrame().drawCalls, 10);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
