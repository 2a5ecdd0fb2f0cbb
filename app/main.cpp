// The game program: opens the window, boots the game (home screen, or the tutorial level on a
// first start), runs the main loop, quits on window close or the quit dialog's "Quit". The command
// line is described in app/Options.h.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/log/Debug.h"
#include "engine/query/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Application.h"
#include "engine/time/EngineLoop.h"
#include "flow/boot/BootScene.h"

int main(int argc, char** argv) {
    Options opts;
    std::string error;
    if (!ParseOptions(argc, argv, opts, error)) {
        std::fprintf(stderr, "%s: %s\n%s", argv[0], error.c_str(), Usage(argv[0]).c_str());
        return 2;
    }
    if (opts.help) {
        std::fputs(Usage(argv[0]).c_str(), stdout);
        return 0;
    }
    if (!Resources::CheckRoot(error)) {
        Debug::LogError("Cannot start: " + error);
        return 1;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("SDL_Init failed: ") + SDL_GetError());
        return 1;
    }
    if (!Display::HasScreen(error)) {
        Debug::LogError("Cannot start: " + error);
        SDL_Quit();
        return 1;
    }
    std::unique_ptr<Display> display = Display::OpenWindow("Billiards", 1280, 720);
    if (!display) {
        SDL_Quit();
        return 1;
    }
    Input::SetSource(std::make_shared<SdlInputSource>());
    Input::AttachToEngineLoop();
    Physics::AttachToEngineLoop();
    RenderPipeline::AttachToEngineLoop();

    // The start scene: its boot component runs the start-up and loads the game scene.
    SceneAsset::Install();
    GameObject::Create("Boot")->AddComponent<BootScene>();

    // The screenshot is asked for just before the frame it shows is drawn.
    bool screenshotWritten = false;
    if (!opts.screenshot.empty()) {
        const long shotFrame = opts.frames > 0 ? opts.frames : 1;
        auto frame = std::make_shared<long>(0);
        EngineLoop::AddFrameHook(
            FramePhase::Render,
            [frame, shotFrame, &opts, &screenshotWritten] {
                if (++*frame != shotFrame) return;
                ScreenCapture::CaptureScreenshot(opts.screenshot, [&](bool written) { screenshotWritten = written; });
            },
            -1);
    }

    Application::SetTargetFrameRate(60);
    // Pace frames only on a real display; headless runs go as fast as they can.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool pace = !(driver && std::strcmp(driver, "dummy") == 0);
    EngineLoop::Run(opts.frames, pace);
    EngineLoop::Shutdown();

    Input::SetSource(nullptr);
    display.reset();
    SDL_Quit();
    if (!opts.screenshot.empty() && !screenshotWritten) {
        Debug::LogError("no screenshot was written to " + opts.screenshot);
        return 1;
    }
    return 0;
}
