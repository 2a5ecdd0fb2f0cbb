#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SheetPainter.h"
#include "engine/assets/Sprite.h"
#include "engine/log/Debug.h"
#include "engine/render/DrawList.h"

namespace {

// One sheet's uploads, held by every sprite of the sheet through Sprite::textureCache. A sheet
// may be uploaded at several sizes: `level` is texture pixels per sheet pixel.
struct SheetTextures : std::enable_shared_from_this<SheetTextures> {
    std::weak_ptr<SDL_Surface> sheet;
    struct Upload {
        SDL_Renderer* renderer;
        float level;
        SDL_Texture* texture;
    };
    std::vector<Upload> uploads;
    int opaque = -1;  // unknown until the first upload

    SheetTextures();
    ~SheetTextures();
    void DropAll() {
        for (const Upload& u : uploads) SDL_DestroyTexture(u.texture);
        if (!uploads.empty()) DrawList::NoteTextureChange();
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

// Painted sheets are made at these sizes; the first one at least as large as the sheet is shown.
constexpr float kPaintedLevels[] = {0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
// A texture drawn up to this much smaller than its level looks the same as the level below.
constexpr float kLevelSlack = 1.02f;

// The size to upload a sheet at for drawing it `shown` device pixels per sheet pixel: painted
// sheets are painted at about that size; others are halved (box-filtered) while that keeps them
// at least as large as shown, so nothing is shrunk more than twofold by the renderer's sampling.
float LevelFor(float shown, bool painted, int sheetW, int sheetH, int maxW, int maxH) {
    if (!(shown > 0) || !std::isfinite(shown)) shown = 1.0f;
    float level = 1.0f;
    if (painted) {
        level = kPaintedLevels[std::size(kPaintedLevels) - 1];
        for (float l : kPaintedLevels)
            if (l * kLevelSlack >= shown) {
                level = l;
                break;
            }
        // No larger than the renderer takes.
        while (level > 1.0f && ((maxW > 0 && sheetW * level > maxW) || (maxH > 0 && sheetH * level > maxH))) level /= 2;
        return std::max(level, 1.0f / 64);
    }
    while (level * 0.5f * kLevelSlack >= shown && sheetW * level >= 2 && sheetH * level >= 2) level *= 0.5f;
    return level;
}

// Half the size, each pixel the mean of four weighted by their alpha (so clear pixels lend no
// colour), in the renderers' ARGB8888.
SDL_Surface* Halve(SDL_Surface* src) {
    const int w = std::max(1, (src->w + 1) / 2), h = std::max(1, (src->h + 1) / 2);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!dst) return nullptr;
    const auto* in = static_cast<const Uint32*>(src->pixels);
    auto* out = static_cast<Uint32*>(dst->pixels);
    const int inPitch = src->pitch / 4, outPitch = dst->pitch / 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Uint32 a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const int sx = std::min(src->w - 1, 2 * x + (k & 1)), sy = std::min(src->h - 1, 2 * y + (k >> 1));
                const Uint32 p = in[sy * inPitch + sx];
                const Uint32 pa = p >> 24;
                a += pa;
                r += ((p >> 16) & 255) * pa;
                g += ((p >> 8) & 255) * pa;
                b += (p & 255) * pa;
            }
            const Uint32 mean = (a + 2) / 4;
            if (a > 0) {
                r = (r + a / 2) / a;
                g = (g + a / 2) / a;
                b = (b + a / 2) / a;
            }
            out[y * outPitch + x] = (mean << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return dst;
}

// The sheet's picture at `level`, in ARGB8888: painted afresh, or halved from the sheet.
SDL_Surface* PictureAt(SDL_Surface* sheet, float level) {
    if (level != 1.0f) {
        if (const SheetPainter::Paint* paint = SheetPainter::Find(sheet)) {
            if (SDL_Surface* painted = (*paint)(level)) {
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(painted, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(painted);
                if (argb) return argb;
            }
        }
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_ARGB8888, 0);
    for (float l = 1.0f; picture && l > level * 1.001f; l *= 0.5f) {
        SDL_Surface* half = Halve(picture);
        SDL_FreeSurface(picture);
        picture = half;
    }
    return picture;
}

}  // namespace

namespace TextureCache {

SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite, float shown) {
    if (!renderer || !sprite.surface()) return nullptr;
    SheetTextures* entry = EntryFor(sprite);
    SDL_Surface* sheet = sprite.surface();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const float level = LevelFor(shown, SheetPainter::Find(sheet) != nullptr, sheet->w, sheet->h,
                                 info.max_texture_width, info.max_texture_height);
    for (const auto& u : entry->uploads)
        if (u.renderer == renderer && u.level == level) return u.texture;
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
    SDL_Surface* argb = PictureAt(sheet, level);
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
    entry->uploads.push_back({renderer, level, texture});
    DrawList::NoteTextureChange();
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
