// One frame of the busy demo table drawn by the software renderer into a 1280 x 720 surface:
// 16 lit, textured balls, the cue, two aiming ribbons and 30 sprites. Target: at most 8 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/time/EngineLoop.h"
#include "setups/DemoScene.h"

static void BM_BusyTableFrame(benchmark::State& state) {
    EngineLoop::Reset();
    auto display = Display::OpenOffscreen(1280, 720);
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
BENCHMARK(BM_BusyTableFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
