// One UI frame of the demo screen while its list of 200 is dragged: the event system (raycast and
// drag delivery), the scroll rect, the canvas update and the drawing into SDL's software renderer
// at 1280 x 720. Two lists: a scroll rect holding 200 real cells, and the pooled list view that
// keeps only the cells in view and refills them as the first visible index changes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "framework/ui/ListView.h"
#include "setups/DemoScreen.h"

namespace {

// A list cell that shows its number.
class BenchCell : public ListViewItemBase {
    EVENT_LISTENER(BenchCell, ListViewItemBase) {}
    Ref<Text> label;
    void OnSetData(const std::any& v) override {
        if (Text* t = label.get()) t->SetText("Level " + std::to_string(std::any_cast<int>(v) + 1));
    }
};

// Turns the demo's list into a pooled list view over 200 numbers: the first cell becomes the
// template, the rest go.
void MakePooled(DemoScreen& demo) {
    RectTransform* templ = demo.cells.front();
    for (size_t i = 1; i < demo.cells.size(); ++i) Object::DestroyImmediate(demo.cells[i]->gameObject());
    demo.cells.resize(1);
    BenchCell* cell = templ->gameObject()->AddComponent<BenchCell>();
    cell->label = templ->Find("Name")->GetComponent<Text>();
    templ->SetParent(demo.list->transform(), false);
    auto* list = demo.list->gameObject()->AddComponent<ListViewSimple>();
    list->alignment = ListViewBase::Alignment::Left;
    list->spacing = {0, 8};
    list->itemTemplate = templ->gameObject();
    std::vector<int> data(200);
    for (int i = 0; i < 200; ++i) data[i] = i;
    list->SetData(data);
}

void UIFrame(benchmark::State& state, bool pooled) {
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
    if (pooled) MakePooled(demo);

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

void BM_UIFrameScrollRect200Cells(benchmark::State& state) { UIFrame(state, false); }
void BM_UIFramePooledList200(benchmark::State& state) { UIFrame(state, true); }
BENCHMARK(BM_UIFrameScrollRect200Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UIFramePooledList200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
