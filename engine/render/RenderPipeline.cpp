#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DeviceSpace.h"
#include "engine/render/Display.h"
#include "engine/render/GeometryDrawer.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/time/EngineLoop.h"

namespace {

struct Pass {
    int id;
    float depth;
    RenderPipeline::ScreenPass draw;
};

struct State {
    std::vector<Pass> passes;
    int nextId = 1;
    RenderPipeline::Stats stats;
};

State& S() {
    static State s;
    return s;
}

Uint8 Byte(float f) { return (Uint8)std::lround(std::clamp(f, 0.0f, 1.0f) * 255); }

}  // namespace

int RenderPipeline::AddScreenPass(float depth, ScreenPass pass) {
    const int id = S().nextId++;
    S().passes.push_back({id, depth, std::move(pass)});
    return id;
}

void RenderPipeline::RemoveScreenPass(int id) {
    auto& p = S().passes;
    p.erase(std::remove_if(p.begin(), p.end(), [&](const Pass& x) { return x.id == id; }), p.end());
}

RenderPipeline::Stats RenderPipeline::lastFrame() { return S().stats; }

void RenderPipeline::RenderFrame(Display& display) {
    display.BeginFrame();
    DrawCameras(display.renderer());
    display.EndFrame();
}

void RenderPipeline::AttachToEngineLoop() {
    static bool attached = false;
    if (attached) return;
    attached = true;
    EngineLoop::AddFrameHook(FramePhase::Render, [] {
        if (Display* d = Display::current()) RenderFrame(*d);
    });
}

void RenderPipeline::DrawCameras(SDL_Renderer* renderer) {
    S().stats = Stats{};
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Copied: a pass may add or remove passes while it draws.
    std::vector<Pass> passes = S().passes;
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.depth < b.depth; });
    size_t p = 0;
    for (Camera* camera : cameras) {
        while (p < passes.size() && passes[p].depth < camera->depth) passes[p++].draw(renderer);
        DrawCamera(renderer, *camera);
    }
    while (p < passes.size()) passes[p++].draw(renderer);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderPipeline::DrawCamera(SDL_Renderer* renderer, Camera& camera) {
    const CameraView view = camera.view();
    const Rect px = view.pixelRect;
    if (px.width <= 0 || px.height <= 0 || !(view.orthographicSize > 0)) return;
    const float canvasHeight = (float)Display::kDesignHeight;
    DeviceSpace device(renderer);
    const SDL_Rect clip = device.ToDevice(px, canvasHeight);
    SDL_RenderSetClipRect(renderer, &clip);
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
        SDL_RenderFillRect(renderer, &clip);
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
        if ((camera.cullingMask & (1 << (r->gameObject()->layer() % 32))) == 0) continue;
        items.push_back({r, view.WorldToScreenPoint(r->sortPoint()).z, i});
    }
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
    GeometryDrawer drawer(renderer, view, canvasHeight, device.scale(), RenderSettings::ambientLight, !sampled);
    std::vector<LightSample> samples;
    for (const Item& item : items) {
        samples.clear();
        const int bit = item.renderer->renderingLayerBit();
        for (Light* l : lights) {
            if ((l->renderingLayerMask & bit) == 0) continue;
            samples.push_back({l->transform()->forward(), l->color * l->intensity});
        }
        item.renderer->Draw(drawer, samples);
    }
    // Screen passes and the next camera start from SDL's defaults, not from our last draw call.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    S().stats.cameras += 1;
    S().stats.renderers += (int)items.size();
    S().stats.triangles += drawer.trianglesDrawn();
}
