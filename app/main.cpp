// The game program: opens the window, runs the main loop, quits on window close.
// --frames N runs N frames and exits (smoke tests and screenshots in CI).
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/log/Debug.h"
#include "engine/time/Application.h"
#include "engine/time/EngineLoop.h"

namespace {

struct Options {
    long frames = -1;  // -1: run until the window closes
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
    SDL_Window* window = SDL_CreateWindow("Billiards", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        Debug::LogError(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer) SDL_RenderSetLogicalSize(renderer, 1280, 720);

    // Until the render room plugs in, the frame ends by clearing the window.
    EngineLoop::AddFrameHook(FramePhase::Render, [renderer] {
        if (!renderer) return;
        SDL_SetRenderDrawColor(renderer, 16, 40, 28, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    });

    Application::SetTargetFrameRate(60);
    // Pace frames only on a real display; headless runs go as fast as they can.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool pace = !(driver && std::strcmp(driver, "dummy") == 0);
    EngineLoop::Run(opts.frames, pace);
    EngineLoop::Shutdown();

    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
