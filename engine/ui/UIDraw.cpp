#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void UIBatcher::Begin(SDL_Renderer* renderer, float screenHeight) {
    renderer_ = renderer;
    screenHeight_ = screenHeight;
    texture_ = nullptr;
    clipOn_ = false;
    pendingClip_ = true;
    vertices_.clear();
    drawCalls_ = triangles_ = 0;
}

void UIBatcher::SetClip(bool on, const Rect& clip) {
    if (on == clipOn_ && (!on || clip == clip_)) return;
    Flush();
    clipOn_ = on;
    clip_ = clip;
    pendingClip_ = true;
}

void UIBatcher::Prepare(SDL_Texture* texture) {
    if (texture != texture_) Flush();
    texture_ = texture;
}

SDL_Vertex UIBatcher::Vertex(const Vector3& p, const Vector2& uv, SDL_Color c) const {
    return SDL_Vertex{SDL_FPoint{p.x, screenHeight_ - p.y}, c, SDL_FPoint{uv.x, 1.0f - uv.y}};
}

void UIBatcher::AddQuad(SDL_Texture* texture, const Vector3 c[4], const Vector2 uv[4], Color color) {
    if (!renderer_) return;
    Prepare(texture);
    const SDL_Color col{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back(Vertex(c[i], uv[i], col));
    triangles_ += 2;
}

void UIBatcher::AddFan(SDL_Texture* texture, const Vector3* p, const Vector2* uv, int count, Color color) {
    if (!renderer_ || count < 3) return;
    Prepare(texture);
    const SDL_Color col{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int i = 1; i + 1 < count; ++i) {
        vertices_.push_back(Vertex(p[0], uv[0], col));
        vertices_.push_back(Vertex(p[i], uv[i], col));
        vertices_.push_back(Vertex(p[i + 1], uv[i + 1], col));
        ++triangles_;
    }
}

void UIBatcher::Flush() {
    if (!renderer_ || vertices_.empty()) return;
    if (pendingClip_) {
        if (clipOn_) {
            const int x0 = static_cast<int>(std::floor(clip_.xMin()));
            const int x1 = static_cast<int>(std::ceil(clip_.xMax()));
            const int top = static_cast<int>(std::floor(screenHeight_ - clip_.yMax()));
            const int bottom = static_cast<int>(std::ceil(screenHeight_ - clip_.yMin()));
            const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        pendingClip_ = false;
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    ++drawCalls_;
    vertices_.clear();
}

void UIBatcher::End() {
    Flush();
    if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
    renderer_ = nullptr;
}
