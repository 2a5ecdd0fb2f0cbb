#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void UIBatcher::Begin(SDL_Renderer* renderer, DrawList& out, float screenHeight) {
    renderer_ = renderer;
    out_ = &out;
    screenHeight_ = screenHeight;
    scale_ = out.scale();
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
    return SDL_Vertex{SDL_FPoint{p.x * scale_, (screenHeight_ - p.y) * scale_}, c, SDL_FPoint{uv.x, 1.0f - uv.y}};
}

void UIBatcher::AddQuad(SDL_Texture* texture, const Vector3 c[4], const Vector2 uv[4], Color color) {
    if (!out_) return;
    triangles_ += 2;
    if (DrawAsRect(texture, c, uv, color)) return;
    Prepare(texture);
    const SDL_Color col{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back(Vertex(c[i], uv[i], col));
}

// Most UI quads are upright rectangles with their texture the right way up. Those go through the
// renderer's copy and fill calls, which SDL's software renderer does with its fast blitters
// instead of rasterising triangles.
bool UIBatcher::DrawAsRect(SDL_Texture* texture, const Vector3 c[4], const Vector2 uv[4], Color color) {
    const bool upright = c[0].x == c[1].x && c[2].x == c[3].x && c[1].y == c[2].y && c[0].y == c[3].y &&
                         c[0].x < c[2].x && c[0].y < c[1].y;
    const bool straightUv = uv[0].x == uv[1].x && uv[2].x == uv[3].x && uv[1].y == uv[2].y &&
                            uv[0].y == uv[3].y && uv[0].x < uv[2].x && uv[0].y < uv[1].y;
    if (!upright || (texture && !straightUv)) return false;
    Flush();
    ApplyClip();
    // Edges on whole device pixels, each rounded on its own: rectangles that meet in the canvas
    // (the slices of a sliced image, tiles) meet on the device, with no gap and no overlap at any
    // scale or sub-pixel position. A texture shown at its own size is then a straight copy.
    const float left = std::round(c[0].x * scale_), right = std::round(c[2].x * scale_);
    const float top = std::round((screenHeight_ - c[1].y) * scale_), bottom = std::round((screenHeight_ - c[0].y) * scale_);
    if (right <= left || bottom <= top) return true;  // thinner than half a pixel: covers none
    const SDL_FRect dst{left, top, right - left, bottom - top};
    const SDL_Color tint{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    if (texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const float x0 = uv[0].x * static_cast<float>(w), x1 = uv[2].x * static_cast<float>(w);
        const float y0 = (1.0f - uv[1].y) * static_cast<float>(h),
                    y1 = (1.0f - uv[0].y) * static_cast<float>(h);
        const SDL_Rect src{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                           std::max(1, static_cast<int>(std::lround(x1 - x0))),
                           std::max(1, static_cast<int>(std::lround(y1 - y0)))};
        out_->Copy(texture, src, dst, tint, SDL_BLENDMODE_BLEND);
    } else {
        out_->Fill(dst, tint, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    ++drawCalls_;
    return true;
}

void UIBatcher::AddFan(SDL_Texture* texture, const Vector3* p, const Vector2* uv, int count, Color color) {
    if (!out_ || count < 3) return;
    Prepare(texture);
    const SDL_Color col{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int i = 1; i + 1 < count; ++i) {
        vertices_.push_back(Vertex(p[0], uv[0], col));
        vertices_.push_back(Vertex(p[i], uv[i], col));
        vertices_.push_back(Vertex(p[i + 1], uv[i + 1], col));
        ++triangles_;
    }
}

void UIBatcher::ApplyClip() {
    if (!pendingClip_) return;
    if (clipOn_) {
        // Whole device pixels that the clip touches.
        const int x0 = static_cast<int>(std::floor(clip_.xMin() * scale_));
        const int x1 = static_cast<int>(std::ceil(clip_.xMax() * scale_));
        const int top = static_cast<int>(std::floor((screenHeight_ - clip_.yMax()) * scale_));
        const int bottom = static_cast<int>(std::ceil((screenHeight_ - clip_.yMin()) * scale_));
        const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
        out_->Clip(&r);
    } else {
        out_->Clip(nullptr);
    }
    pendingClip_ = false;
}

void UIBatcher::Flush() {
    if (!out_ || vertices_.empty()) return;
    ApplyClip();
    out_->Geometry(texture_, SDL_BLENDMODE_BLEND, vertices_.data(), static_cast<int>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

void UIBatcher::End() {
    Flush();
    if (out_) out_->Clip(nullptr);
    out_ = nullptr;
    renderer_ = nullptr;
}
