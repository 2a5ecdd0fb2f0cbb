/*
 * Turns image files and painted surfaces into sprites that cover a whole sheet. Each loader ends
 * in FromSurface, which converts the pixels to RGBA32 and puts them under shared ownership. PNGs
 * go there straight from IMG_Load; SVGs go through FromPainter, which paints at scale 1 and
 * registers the painter with SheetPainter so the sheet can be drawn again at another scale.
 * Failure comes back as a null sprite, to which LoadFile adds the SDL_image error text.
 */
#include "engine/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/assets/SheetPainter.h"

Sprite::Sprite(std::shared_ptr<SDL_Surface> sheet, Rect rect, Vector2 pivot, Vector4 border)
    : sheet_(std::move(sheet)), rect_(rect), pivot_(pivot), border_(border) {}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The input is freed whether or not the conversion worked, so the caller must not touch it
    // after this call.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    std::shared_ptr<SDL_Surface> sheet(rgba, SDL_FreeSurface);
    const Rect whole(0.0f, 0.0f, static_cast<float>(rgba->w), static_cast<float>(rgba->h));
    return std::make_shared<Sprite>(std::move(sheet), whole);
}

std::span<const std::string_view> Sprite::Extensions() {
    static constexpr std::string_view kExtensions[] = {".png", ".svg"};
    return kExtensions;
}

std::shared_ptr<Sprite> Sprite::FromPainter(SheetPainter::Paint paint) {
    if (!paint) return nullptr;
    std::shared_ptr<Sprite> sprite = FromSurface(paint(1.0f));
    if (sprite) SheetPainter::Set(sprite->sharedSurface(), std::move(paint));
    return sprite;
}

namespace {

bool IsSvg(const std::string& file) {
    return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

// An SVG drawn again at any scale from the file's text, kept with the sheet.
std::shared_ptr<Sprite> LoadSvg(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    // Shared by every copy of the lambda below, because SDL_RWFromConstMem reads these bytes in
    // place and the painter needs them long after this function returns.
    auto text = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto rasterise = [text](int width, int height) {
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
        return s;
    };
    SDL_Surface* own = rasterise(0, 0);  // the size the file gives
    if (!own) {
        error = std::string("not a readable image: ") + IMG_GetError();
        return nullptr;
    }
    const int w = own->w, h = own->h;
    SDL_FreeSurface(own);
    auto sprite = Sprite::FromPainter([rasterise, w, h](float scale) -> SDL_Surface* {
        // Neither side may reach 0, which SDL_image takes as "size not given": 3 pixels at scale
        // 0.1 round to 0 and are raised to 1, while 25 at 1.5 give 38.
        const int sw = std::max(1, static_cast<int>(std::lround(w * scale)));
        const int sh = std::max(1, static_cast<int>(std::lround(h * scale)));
        SDL_Surface* s = rasterise(sw, sh);
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        return rgba;
    });
    if (!sprite) error = std::string("not a readable image: ") + IMG_GetError();
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file, std::string& error) {
    if (IsSvg(file)) return LoadSvg(file, error);
    std::shared_ptr<Sprite> sprite = FromSurface(IMG_Load(file.c_str()));
    if (!sprite) error = std::string("not a readable image: ") + IMG_GetError();
    return sprite;
}
