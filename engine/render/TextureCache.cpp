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

    SheetTextures();
    ~SheetTextures();
    void DropAll() {
        for (const Upload& u : uploads) SDL_DestroyTexture(u.texture);
        uploads.clear();
    }
};

std::vector<SheetTextures*>& Live() {
    static std::vector<SheetTextures*> live;
    return live;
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, sprite.surface());
    if (!texture) {
        Debug::LogError(std::string("texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry->uploads.push_back({renderer, texture});
    return texture;
}

void Invalidate(const Sprite& sprite) {
    if (auto* e = static_cast<SheetTextures*>(sprite.textureCache.get())) e->DropAll();
}

void ForgetRenderer(SDL_Renderer* renderer) {
    for (SheetTextures* e : Live()) {
        auto& u = e->uploads;
        u.erase(std::remove_if(u.begin(), u.end(), [&](const auto& x) { return x.renderer == renderer; }), u.end());
    }
}

}  // namespace TextureCache
