// One UI frame of the demo screen while its 200-cell list is dragged: the event system (raycast
// and drag delivery), the scroll rect, the canvas update and the drawing into SDL's software
// renderer at 1280 x 720. The list is a scroll rect with 200 real cells (the pooled list view
// would keep only the visible ones).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/DemoScreen.h"

namespace {

void BM_UIFrameScrollingList(benchmark::State& state) {
    EngineLoop::Reset();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    Canvas::SetScreenSizeOverride({1280, 720});
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::Create("Canvas");
    auto* canvas = canvasGo->AddComponent<RectTransform>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    DemoScreen demo = BuildDemoScreen(canvas, 200);

    // The pointer holds the list and sweeps up and down over it, 8 px a frame.
    const Vector2 start{940, 200};
    PointerFrame press;
    press.position = start;
    press.pressedThisFrame = true;
    float now = 0.0f;
    events->Process(press, now);
    int frame = 0;
    for (auto _ : state) {
        const int phase = frame % 120;
        const float y = start.y + 8.0f * static_cast<float>(phase < 60 ? phase : 120 - phase);
        PointerFrame f;
        f.position = {start.x, y};
        now += 1.0f / 60.0f;
        events->Process(f, now);
        demo.list->Step(1.0f / 60.0f);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        UIRenderer::Render(renderer);
        ++frame;
    }
    state.counters["drawCalls"] = UIRenderer::lastFrame().drawCalls;
    state.counters["triangles"] = UIRenderer::lastFrame().triangles;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    Canvas::SetScreenSizeOverride({0, 0});
    EngineLoop::Reset();
}
BENCHMARK(BM_UIFrameScrollingList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
