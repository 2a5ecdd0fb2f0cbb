/*
 * Merges cameras and registered passes by depth into a DrawList, then plays it into a display or a
 * bare renderer. RenderFrame and DrawCameras both go through Record, which hands each camera to
 * RecordCamera to cull, sort and light the renderers and let them draw through a GeometryDrawer.
 * Passes, counters and the reused frame list live in one shared State. With no screen pass
 * registered, the whole frame is recorded before the output is touched, which is what lets an
 * unchanged frame be skipped.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/GeometryDrawer.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/time/EngineLoop.h"

namespace {

// The Add functions fill one of the two callbacks and leave the other empty; Record tests `record`
// first and falls back to `draw`.
struct Pass {
    int id;
    float depth;
    RenderPipeline::ScreenPass draw;       // straight into the renderer, or
    RenderPipeline::RecordedPass record;   // into the frame's list
};

struct State {
    std::vector<Pass> passes;
    int nextId = 1;
    RenderPipeline::Stats stats;
    DrawList frame;
};

// Built on first use, so passes can be added from other static initialisers.
State& S() {
    static State s;
    return s;
}

// Clamping comes before scaling, so 1.7 gives 255 instead of wrapping; 0.5 becomes 127.5 and
// rounds to 128.
Uint8 Byte(float f) { return (Uint8)std::lround(std::clamp(f, 0.0f, 1.0f) * 255); }

int AddPass(Pass pass) {
    // Ids count up and are not handed out again on removal, so removing an old id twice does no
    // harm to newer passes.
    const int id = S().nextId++;
    pass.id = id;
    S().passes.push_back(std::move(pass));
    return id;
}

bool AnyScreenPass() {
    for (const Pass& p : S().passes)
        if (p.draw) return true;
    return false;
}

// Records cameras and recorded passes into `out` in depth order. A screen pass draws straight
// into the renderer: what is recorded before it is drawn first (and the list emptied).
void Record(SDL_Renderer* renderer, DrawList& out) {
    S().stats = RenderPipeline::Stats{};
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Copied: a pass may add or remove passes while it draws.
    std::vector<Pass> passes = S().passes;
    // Stable, so passes of equal depth run in the order they were added.
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.depth < b.depth; });
    auto run = [&](const Pass& p) {
        if (p.record) {
            p.record(renderer, out);
            return;
        }
        out.Replay(renderer);
        out.Reset(out.scale(), false);
        p.draw(renderer);
    };
    // A merge of two sorted sequences, relying on the cameras arriving in ascending depth. With
    // cameras at 0 and 3 and passes at 0 and 5, the order is camera 0, pass 0, camera 3, pass 5:
    // the strict comparison lets the camera win a tie.
    size_t p = 0;
    for (Camera* camera : cameras) {
        while (p < passes.size() && passes[p].depth < camera->depth) run(passes[p++]);
        RenderPipeline::RecordCamera(renderer, out, *camera);
    }
    while (p < passes.size()) run(passes[p++]);
}

}  // namespace

int RenderPipeline::AddScreenPass(float depth, ScreenPass pass) { return AddPass({0, depth, std::move(pass), {}}); }

int RenderPipeline::AddRecordedPass(float depth, RecordedPass pass) { return AddPass({0, depth, {}, std::move(pass)}); }

void RenderPipeline::RemoveScreenPass(int id) {
    auto& p = S().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [&](const Pass& x) { return x.id == id; }), p.end());
}

RenderPipeline::Stats RenderPipeline::lastFrame() { return S().stats; }

void RenderPipeline::RenderFrame(Display& display) {
    DrawList& frame = S().frame;
    frame.Reset(display.deviceScale());
    if (!AnyScreenPass()) {
        Record(display.renderer(), frame);
        frame.Seal();
        // Leaving here keeps `drawn` false, as Record has just reset the stats.
        if (display.Shows(frame)) return;
        display.BeginFrame();
        frame.Replay(display.renderer());
        display.EndFrame(&frame);
    } else {
        // Screen passes draw as they are reached: the output is made ready first.
        display.BeginFrame();
        Record(display.renderer(), frame);
        // Plays what was recorded after the last screen pass; anything earlier was already
        // replayed by Record.
        frame.Replay(display.renderer());
        // The list lacks what the screen passes drew, so it can't stand for the whole frame and
        // isn't handed over.
        display.EndFrame(nullptr);
    }
    S().stats.drawn = true;
}

void RenderPipeline::AttachToEngineLoop() {
    static bool attached = false;
    if (attached) return;
    attached = true;
    // The display is looked up in each frame, so one opened or replaced after attaching is picked
    // up.
    EngineLoop::AddFrameHook(FramePhase::Render, [] {
        if (Display* d = Display::current()) RenderFrame(*d);
    });
}

void RenderPipeline::DrawCameras(SDL_Renderer* renderer) {
    float scale = 1.0f, unused = 1.0f;
    SDL_RenderGetScale(renderer, &scale, &unused);
    // A list of its own leaves the shared frame list alone, but Record still overwrites the stats
    // that lastFrame() returns.
    DrawList list;
    list.Reset(scale);
    Record(renderer, list);
    list.Replay(renderer);
}

void RenderPipeline::RecordCamera(SDL_Renderer* renderer, DrawList& out, Camera& camera) {
    const CameraView view = camera.view();
    const Rect px = view.pixelRect;
    // Written as a negated comparison so that a NaN size is rejected too. A camera skipped here
    // isn't counted in the stats.
    if (px.width <= 0 || px.height <= 0 || !(view.orthographicSize > 0)) return;
    const float canvasHeight = (float)Display::kDesignHeight;
    const SDL_Rect clip = DrawList::DeviceRect(px, canvasHeight, out.scale());
    out.Clip(&clip);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        const SDL_FRect all{(float)clip.x, (float)clip.y, (float)clip.w, (float)clip.h};
        // Without blending the background replaces what lies beneath, its alpha included.
        out.Fill(all, SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, SDL_BLENDMODE_NONE);
    }

    struct Item {
        Renderer* renderer;
        float depth;
        size_t order;
    };
    std::vector<Item> items;
    const auto& all = Renderer::all();
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        if (!r->isActiveAndEnabled() || r->IsDestroyed()) continue;
        // Layers map to mask bits modulo 32, the same way as in Renderer::renderingLayerBit.
        if ((camera.cullingMask & (1 << (r->gameObject()->layer() % 32))) == 0) continue;
        items.push_back({r, view.WorldToScreenPoint(r->sortPoint()).z, i});
    }
    // Sorting order comes first, then the farther item, then the registry index, which settles
    // ties because std::sort isn't stable. Items with (order, depth) of (0, 5), (1, 20) and (0,
    // 10) draw as (0, 10), (0, 5), (1, 20).
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });

    std::vector<Light*> lights;
    for (Light* l : Light::all())
        if (l->isActiveAndEnabled() && !l->IsDestroyed()) lights.push_back(l);

    // Only the display's own accelerated renderer multisamples; every other target gets fringes.
    const Display* display = Display::current();
    const bool sampled = display && display->renderer() == renderer && display->multisampled();
    GeometryDrawer drawer(renderer, out, view, canvasHeight, RenderSettings::ambientLight, !sampled);
    std::vector<LightSample> samples;
    for (const Item& item : items) {
        // One vector is refilled for each renderer, so the samples passed to Draw last only for
        // that call.
        samples.clear();
        const int bit = item.renderer->renderingLayerBit();
        for (Light* l : lights) {
            if ((l->renderingLayerMask & bit) == 0) continue;
            samples.push_back({l->transform()->forward(), l->color * l->intensity});
        }
        item.renderer->Draw(drawer, samples);
    }
    // Lifts the clip so that later passes aren't confined to this camera's rectangle.
    out.Clip(nullptr);
    S().stats.cameras += 1;
    S().stats.renderers += (int)items.size();
    S().stats.triangles += drawer.trianglesDrawn();
}
