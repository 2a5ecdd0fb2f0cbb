// One frame of the demo screen while its pooled list of 200 levels is dragged up and down: the
// event system (raycast and drag delivery), the engine frame (scroll rect, list refills, clip and
// tweens), the canvas layout and the drawing into SDL's software renderer at 1280 x 720.
// Target: at most 4 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Display.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/text/TextRunCache.h"
#include "framework/ui/UIManager.h"
#include "setups/DemoPanel.h"

namespace {

void BM_DemoScreenScrollingFrame(benchmark::State& state) {
    Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR);
    EngineLoop::Reset();
    auto display = Display::OpenOffscreen(1280, 720);
    if (display) UIManager::Instance()->Open<DemoPanel>();
    DemoPanel* demo = UIManager::Instance()->GetPanel<DemoPanel>();
    if (!demo || !EventSystem::current()) {
        state.SkipWithError("the demo screen did not open");
        return;
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i) EngineLoop::Step(dt);  // the open clip has played
    SDL_Renderer* renderer = display->renderer();

    // The pointer holds the list and sweeps it 8 px a frame, a second up, a second down. The
    // engine frame reads it in its input phase, where the event system delivers it.
    auto script = std::make_shared<ScriptedInputSource>();
    Input::SetSource(script);
    const Vector2 start{940, 150};
    script->Hover(start);
    script->Touch(start);
    EngineLoop::Step(dt);
    EngineLoop::Step(dt);
    int frame = 0;
    double travel = 0.0;  // content pixels scrolled, to show the list really moves
    float lastY = demo->list->content->anchoredPosition().y;
    for (auto _ : state) {
        const int phase = frame++ % 120;
        script->Touch({start.x, start.y + 8.0f * static_cast<float>(phase < 60 ? phase : 120 - phase)});
        EngineLoop::Step(dt);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        UIRenderer::Render(renderer);
        SDL_RenderFlush(renderer);
        const float y = demo->list->content->anchoredPosition().y;
        travel += std::abs(y - lastY);
        lastY = y;
    }
    state.counters["drawCalls"] = UIRenderer::lastFrame().drawCalls;
    state.counters["triangles"] = UIRenderer::lastFrame().triangles;
    state.counters["pooledCells"] = static_cast<double>(demo->list->lstItems.size());
    state.counters["scrolledPerFrame"] = travel / std::max(frame, 1);
    Input::SetSource(nullptr);
    Input::Reset();
    EngineLoop::Reset();
    TextRunCache::ForgetRenderer(renderer);
    display.reset();
    Resources::SetRootPath("");
}
BENCHMARK(BM_DemoScreenScrollingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
