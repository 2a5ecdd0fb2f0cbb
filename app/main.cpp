// The game program: opens the window, runs the main loop, quits on window close.
// --frames N runs N frames and exits (smoke tests and screenshots in CI).
// --screenshot PATH writes the last of those frames (the first without --frames) as a PNG.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/log/Debug.h"
#include "engine/query/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Application.h"
#include "engine/time/EngineLoop.h"
#include "setups/DemoScene.h"

namespace {

struct Options {
    long frames = -1;  // -1: run until the window closes
    std::string screenshot;
};

bool ParseOptions(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            out.frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || out.frames < 0) {
                Debug::LogError(std::string("--frames needs a non-negative number, got ") + argv[i]);
                return false;
            }
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            out.screenshot = argv[++i];
        } else {
            Debug::LogError(std::string("unknown option ") + argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opts;
    if (!ParseOptions(argc, argv, opts)) return 2;

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("SDL_Init failed: ") + SDL_GetError());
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

    DemoScene::Build();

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
