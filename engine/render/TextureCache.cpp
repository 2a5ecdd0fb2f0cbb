#include "engine/render/TextureCache.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/log/Debug.h"

namespace {

// One sheet's uploads, held by every sprite of the sheet through Sprite::textureCache.
struct SheetTextures : std::enable_shared_from_this<SheetTextures> {
    std::weak_ptr<SDL_Surface> sheet;
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
    };
    std::vector<Upload> uploads;
    int opaque = -1;  // unknown until the first upload

    SheetTextures();
    ~SheetTextures();
    void DropAll() {
        for (const Upload& u : uploads) SDL_DestroyTexture(u.texture);
        uploads.clear();
    }
};

std::vector<SheetTextures*>& Live() {
    // Never destroyed: sprites may be released during static destruction at exit.
    static auto* live = new std::vector<SheetTextures*>();
    return *live;
}

SheetTextures::SheetTextures() { Live().push_back(this); }

SheetTextures::~SheetTextures() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    DropAll();
}

SheetTextures* EntryFor(const Sprite& sprite) {
    if (auto* e = static_cast<SheetTextures*>(sprite.textureCache.get())) return e;
    // Another sprite of the same sheet (an atlas region) may have uploaded it already.
    const std::shared_ptr<SDL_Surface>& sheet = sprite.sharedSurface();
    for (SheetTextures* e : Live()) {
        const bool same = !e->sheet.owner_before(sheet) && !sheet.owner_before(e->sheet);
        if (same && !e->sheet.expired()) {
            sprite.textureCache = e->shared_from_this();
            return e;
        }
    }
    auto entry = std::make_shared<SheetTextures>();
    entry->sheet = sheet;
    sprite.textureCache = entry;
    return entry.get();
}

}  // namespace

namespace TextureCache {

SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite) {
    if (!renderer || !sprite.surface()) return nullptr;
    SheetTextures* entry = EntryFor(sprite);
    for (const auto& u : entry->uploads)
        if (u.renderer == renderer) return u.texture;
    SDL_Surface* sheet = sprite.surface();
    if (entry->opaque < 0) {
        entry->opaque = 1;
        const bool hasAlpha = sheet->format->Amask != 0;
        if (hasAlpha && SDL_LockSurface(sheet) == 0) {
            for (int y = 0; y < sheet->h && entry->opaque; ++y) {
                const Uint8* row = static_cast<const Uint8*>(sheet->pixels) + y * sheet->pitch;
                for (int x = 0; x < sheet->w; ++x) {
                    Uint32 p = 0;
                    SDL_memcpy(&p, row + x * sheet->format->BytesPerPixel, sheet->format->BytesPerPixel);
                    if ((p & sheet->format->Amask) != sheet->format->Amask) {
                        entry->opaque = 0;
                        break;
                    }
                }
            }
            SDL_UnlockSurface(sheet);
        }
    }
    // Uploaded in the renderers' own pixel format, so copies need no conversion per pixel.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* texture = argb ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                    argb->w, argb->h)
                                : nullptr;
    if (texture) SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch);
    if (argb) SDL_FreeSurface(argb);
    if (!texture) {
        Debug::LogError(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry->uploads.push_back({renderer, texture});
    return texture;
}

bool IsOpaque(const Sprite& sprite) {
    auto* e = static_cast<SheetTextures*>(sprite.textureCache.get());
    return e && e->opaque == 1;
}

void Invalidate(const Sprite& sprite) {
    if (auto* e = static_cast<SheetTextures*>(sprite.textureCache.get())) {
        e->DropAll();
        e->opaque = -1;
    }
}

void ForgetRenderer(SDL_Renderer* renderer) {
    for (SheetTextures* e : Live()) {
        auto& u = e->uploads;
        u.erase(std::remove_if(u.begin(), u.end(), [&](const auto& x) { return x.renderer == renderer; }), u.end());
    }
}

}  // namespace TextureCache
