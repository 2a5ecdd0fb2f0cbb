/*
 * Holds pixels in an ARGB surface and makes a copy for each renderer that asks. SetPixel changes
 * only the surface; Apply raises a version number, and GetFor compares it with the version stored
 * beside each copy to decide on a new upload. A registry of live textures lets ForgetRenderer
 * reach them all.
 */
#include "engine/render/Texture2D.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log/Debug.h"

namespace {
// Every live texture, so a closing renderer can be forgotten by all of them.
std::vector<Texture2D*>& LiveTextures() {
    static std::vector<Texture2D*> live;
    return live;
}
}  // namespace

Texture2D::Texture2D(SDL_Surface* surface) : surface_(surface) { LiveTextures().push_back(this); }

Texture2D::~Texture2D() {
    auto& live = LiveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Copies of a closed renderer must have been dropped through ForgetRenderer by now, or they
    // would be destroyed twice.
    for (const Upload& u : uploads_) SDL_DestroyTexture(u.texture);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // The original is freed whether or not the conversion worked, so the caller must not touch
        // it after the call.
        SDL_FreeSurface(surface);
        if (!argb) {
            Debug::LogError(std::string("texture conversion failed: ") + SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Texture2D>(new Texture2D(argb));
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Debug::LogError("texture not loaded: " + path + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    auto t = FromSurface(s);
    if (t) t->name = path;
    return t;
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color fill) {
    // Sizes below 1 are raised to 1.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    auto t = FromSurface(s);
    if (!t) return nullptr;
    const Color32 c(fill);
    // Filling through `s` after handing it over works because it is already ARGB8888: FromSurface
    // keeps that very surface instead of converting and freeing it.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return t;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    // Rows are stored top-down, so y is flipped: in a texture 4 high, y 0 reads row 3. The pitch
    // is in bytes, hence the division by 4 for 32-bit pixels.
    const Uint32 p = static_cast<const Uint32*>(surface_->pixels)[(surface_->h - 1 - y) * (surface_->pitch / 4) + x];
    return Color32((p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff, p >> 24);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Writes outside the texture are ignored, whereas GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return;
    const Color32 b(c);
    static_cast<Uint32*>(surface_->pixels)[(surface_->h - 1 - y) * (surface_->pitch / 4) + x] =
        (Uint32(b.a) << 24) | (Uint32(b.r) << 16) | (Uint32(b.g) << 8) | Uint32(b.b);
}

void Texture2D::Apply() { ++version_; }

SDL_Texture* Texture2D::GetFor(SDL_Renderer* renderer) {
    for (Upload& u : uploads_) {
        if (u.renderer != renderer) continue;
        if (u.version != version_) {
            // Updates the existing texture in place, so pointers obtained earlier stay valid.
            SDL_UpdateTexture(u.texture, nullptr, surface_->pixels, surface_->pitch);
            u.version = version_;
        }
        return u.texture;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface_->w,
                                         surface_->h);
    if (!tex) {
        Debug::LogError(std::string("texture upload failed: ") + SDL_GetError());
        // A failure isn't cached, so the next call tries again.
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, surface_->pixels, surface_->pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The filter mode is read only when a copy is created, so set it before the texture is first
    // drawn.
    SDL_SetTextureScaleMode(tex, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    uploads_.push_back({renderer, tex, version_});
    return tex;
}

void Texture2D::ForgetRenderer(SDL_Renderer* renderer) {
    for (Texture2D* t : LiveTextures()) {
        auto& u = t->uploads_;
        // Entries are erased without destroying their textures, which the renderer frees. A stale
        // entry could also match a later renderer allocated at the same address.
        u.erase(std::remove_if(u.begin(), u.end(), [&](const Upload& x) { return x.renderer == renderer; }), u.end());
    }
}
