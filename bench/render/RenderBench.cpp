// One frame of the busy demo table drawn by the software renderer, with smooth edges, at the
// output's own pixels: 16 lit, textured balls, the cue, two aiming ribbons and 30 sprites.
// Targets: at most 8 ms at 1280 x 720, at most 14 ms at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/EngineLoop.h"
#include "setups/DemoScene.h"

static void BM_BusyTableFrame(benchmark::State& state) {
    EngineLoop::Reset();
    auto display = Display::OpenOffscreen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!display) {
        state.SkipWithError("no software renderer");
        return;
    }
    DemoScene::Build(true);
    for (auto _ : state) {
        display->BeginFrame();
        RenderPipeline::DrawCameras(display->renderer());
        SDL_RenderFlush(display->renderer());  // SDL batches; the pixels are made here
    }
    const auto stats = RenderPipeline::lastFrame();
    state.counters["renderers"] = stats.renderers;
    state.counters["triangles"] = stats.triangles;
    EngineLoop::Reset();
}
BENCHMARK(BM_BusyTableFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
