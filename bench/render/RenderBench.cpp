// One frame of the busy demo table drawn by the software renderer, with smooth edges, at the
// output's own pixels: 16 lit, textured balls, the cue, two aiming ribbons and 30 sprites.
// Targets: at most 8 ms at 1280 x 720, at most 14 ms at 1920 x 1080.
// And the processor time of the still demo table in a window, paced at 60 frames a second, over
// 10 s: at most 15 % of one core. The window is the video driver's: run in a desktop (or under
// Xvfb) for a real window, under `make bench` it is the dummy driver's.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/Application.h"
#include "engine/time/EngineLoop.h"
#include "setups/DemoScene.h"

// The balls' models, turned a little every frame: rolling balls are drawn afresh, not from the
// recordings of still meshes.
static std::vector<Transform*> RollingBalls() {
    std::vector<Transform*> models;
    for (Renderer* r : Renderer::all())
        if (r->gameObject()->name() == "Model") models.push_back(r->transform());
    return models;
}

static void Roll(const std::vector<Transform*>& balls) {
    for (Transform* t : balls) t->SetLocalRotation(Quaternion::Euler(2, 0, 1) * t->localRotation());
}

static void BM_BusyTableFrame(benchmark::State& state) {
    EngineLoop::Reset();
    auto display = Display::OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!display) {
        state.SkipWithError("no software renderer");
        return;
    }
    DemoScene::Build(true);
    const std::vector<Transform*> balls = RollingBalls();
    auto frame = [&] {
        Roll(balls);
        display->BeginFrame();
        RenderPipeline::DrawCameras(display->renderer());
        SDL_RenderFlush(display->renderer());  // SDL batches; the pixels are made here
    };
    frame();  // textures painted at the output's scale, once
    for (auto _ : state) frame();
    const auto stats = RenderPipeline::lastFrame();
    state.counters["renderers"] = stats.renderers;
    state.counters["triangles"] = stats.triangles;
    EngineLoop::Reset();
}
BENCHMARK(BM_BusyTableFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// The same frame in a window's accelerated renderer, where the video driver has one (GL; under
// Xvfb that is Mesa's software GL), read back so the time is the drawing's, not its queueing.
static void BM_BusyTableFrameAccelerated(benchmark::State& state) {
    EngineLoop::Reset();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    auto display = Display::OpenWindow("Billiards", static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    SDL_RendererInfo info{};
    if (!display || SDL_GetRendererInfo(display->renderer(), &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) {
        state.SkipWithError("no accelerated renderer");
        return;
    }
    DemoScene::Build(true);
    const std::vector<Transform*> balls = RollingBalls();
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    auto frame = [&] {
        Roll(balls);
        display->BeginFrame();
        RenderPipeline::DrawCameras(display->renderer());
        SDL_RenderReadPixels(display->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    };
    frame();
    for (auto _ : state) frame();
    state.SetLabel(info.name);
    EngineLoop::Reset();
    display.reset();
}
BENCHMARK(BM_BusyTableFrameAccelerated)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

static double ProcessorSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);  // every thread, the GL driver's included
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

static void BM_StillSceneInAWindow(benchmark::State& state) {
    EngineLoop::Reset();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        state.SkipWithError("no video");
        return;
    }
    auto display = Display::OpenWindow("Billiards", 1280, 720);
    if (!display) {
        state.SkipWithError("no window");
        return;
    }
    RenderPipeline::AttachToEngineLoop();
    DemoScene::Build();
    Application::SetTargetFrameRate(60);
    long frames = 0, drawn = 0;
    const auto hook = EngineLoop::AddFrameHook(FramePhase::Render, [&] { ++frames; }, 1);
    const auto count = EngineLoop::AddFrameHook(FramePhase::Render, [&] { drawn += RenderPipeline::lastFrame().drawn; }, 2);
    EngineLoop::Run(60, true);  // settled: textures made, the first frames shown
    for (auto _ : state) {
        frames = drawn = 0;
        const double cpu0 = ProcessorSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        EngineLoop::Run(600, true);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["cpu_percent"] = 100.0 * (ProcessorSeconds() - cpu0) / wall;
        state.counters["fps"] = frames / wall;
        state.counters["frames_drawn"] = static_cast<double>(drawn);
    }
    EngineLoop::RemoveFrameHook(hook);
    EngineLoop::RemoveFrameHook(count);
    EngineLoop::Reset();
    display.reset();
}
BENCHMARK(BM_StillSceneInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
