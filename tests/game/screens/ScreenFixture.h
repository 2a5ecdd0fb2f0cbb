#pragma once
// The shipped screens opened through the screen manager from the assembled resources, on an
// offscreen 1280 x 720 renderer, driven by a scripted pointer and photographed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/time/EngineLoop.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/text/TextRunCache.h"
#include "framework/ui/UIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

// Draws the screens as they stand over `backdrop` and writes them to <screenshots>/<name>.png.
inline bool PhotographScreens(SDL_Renderer* r, const std::string& name, SDL_Color backdrop = {0, 0, 0, 255}) {
    Canvas::ForceUpdateCanvases();
    SDL_SetRenderDrawColor(r, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderClear(r);
    UIRenderer::Render(r);
    std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
    return ScreenCapture::SaveRendererToPng(r, std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + name + ".png");
}

class ShippedScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR);
        EngineLoop::Reset();
        TweenManager::KillAll();
        TarvoSdk::Reset();
        display = Display::OpenOffscreen(1280, 720);
        ASSERT_NE(display, nullptr);
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        TarvoSdk::Reset();
        EngineLoop::Reset();
        TextRunCache::ForgetRenderer(display->renderer());
        display.reset();
        Resources::SetRootPath("");
    }

    static void Frame() { EngineLoop::Step(1.0f / 60.0f); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Click(Vector2 at) {
        script->Hover(at);
        script->Touch(at);
        script->Release();
        Frames(3);
    }
    // The canvas point at the middle of `t`'s rectangle.
    static Vector2 Centre(Transform* t) {
        Vector3 c[4];
        static_cast<RectTransform*>(t)->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }
    void ClickOn(Transform* t) {
        ASSERT_NE(t, nullptr);
        Click(Centre(t));
    }
    // Writes the frame as it stands to <screenshots>/<name>.png.
    bool Photograph(const std::string& name) { return PhotographScreens(display->renderer(), name); }

    // Closes the dialogs a purchase or a shortage opens over a screen (the award, more stars).
    static void CloseStoreDialogs() {
        for (const char* name : {"ItemAwardPanel", "MoreGoldPanel"}) {
            if (PanelType t = PanelTypes::Find(name); t && UIManager::Instance()->GetPanel(t))
                UIManager::Instance()->Close(t, false, false);
        }
        Frames(3);
    }
    // The same with the screens' 3D models: every camera and the interface, in their order.
    bool PhotographWithModels(const std::string& name) {
        Canvas::ForceUpdateCanvases();
        SDL_Renderer* r = display->renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        RenderPipeline::DrawCameras(r);
        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
        return ScreenCapture::SaveRendererToPng(r, std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + name + ".png");
    }

    std::unique_ptr<Display> display;
    std::shared_ptr<ScriptedInputSource> script;
    ScratchDataFolder data;
    LogCapture log;
};
