/*
 * Draws collider outlines as a screen pass that exists only while the overlay is switched on.
 * SetVisible registers or removes the pass; Draw then walks all colliders, maps their world shapes
 * through the main camera's view and strokes them as closed polylines. Without a main camera it
 * draws nothing.
 */
#include "engine/render/ColliderGizmos.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/query/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"

namespace ColliderGizmos {

namespace {

// The handle of the registered pass, which doubles as the on/off state: 0 means off.
int g_pass = 0;

// Stepping the hue by a fraction and wrapping keeps neighbouring layers apart: layer 1 gets 0.618,
// layer 2 gets 0.236.
SDL_Color LayerColor(int layer) {
    Color c = Color::HSVToRGB(std::fmod(layer * 0.618034f, 1.0f), 0.8f, 1.0f);
    return SDL_Color{(Uint8)(c.r * 255), (Uint8)(c.g * 255), (Uint8)(c.b * 255), 255};
}

void Draw(SDL_Renderer* renderer) {
    Camera* camera = Camera::main();
    if (!camera) return;
    const CameraView view = camera->view();
    const float h = (float)Display::kDesignHeight;
    auto toScreen = [&](Vector3 world) {
        const Vector3 s = view.WorldToScreenPoint(world);
        // Screen points count y upwards from the bottom, SDL downwards from the top.
        return SDL_FPoint{s.x, h - s.y};
    };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    std::vector<SDL_FPoint> line;
    for (Collider* c : Collider::all()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        const SDL_Color color = LayerColor(c->gameObject()->layer());
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
        line.clear();
        if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
            // Orthographic: every sphere shows as a circle of its own radius.
            const SDL_FPoint centre = toScreen(sphere->worldCenter());
            const float r = sphere->worldRadius() / view.worldPerPixel();
            // The 33rd point repeats the first and closes the circle.
            for (int i = 0; i <= 32; ++i) {
                const float a = 2 * Mathf::PI * i / 32;
                line.push_back(SDL_FPoint{centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
            }
            SDL_RenderDrawLinesF(renderer, line.data(), (int)line.size());
            continue;
        }
        // Stays empty for a collider that is neither box nor prism, which then draws nothing.
        FaceSet faces;
        if (auto* box = dynamic_cast<BoxCollider*>(c)) faces = box->WorldFaces();
        if (auto* prism = dynamic_cast<PolygonPrismCollider*>(c)) faces = prism->WorldFaces();
        for (const FaceSet::Face& f : faces.faces) {
            line.clear();
            // At i == f.count the index wraps to the first corner, closing the outline.
            for (int i = 0; i <= f.count; ++i) line.push_back(toScreen(faces.points[f.first + i % f.count]));
            SDL_RenderDrawLinesF(renderer, line.data(), (int)line.size());
        }
    }
}

}  // namespace

void SetVisible(bool on) {
    // Without this, switching on twice would overwrite the first handle and leave its pass
    // impossible to remove.
    if (on == visible()) return;
    if (on) {
        g_pass = RenderPipeline::AddScreenPass(1e9f, Draw);
    } else {
        RenderPipeline::RemoveScreenPass(g_pass);
        g_pass = 0;
    }
}

bool visible() { return g_pass != 0; }

}  // namespace ColliderGizmos
