#include "engine/assets/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

Sprite::Sprite(std::shared_ptr<SDL_Surface> sheet, Rect rect, Vector2 pivot, Vector4 border)
    : sheet_(std::move(sheet)), rect_(rect), pivot_(pivot), border_(border) {}

std::shared_ptr<Sprite> Sprite::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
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

std::shared_ptr<Sprite> Sprite::LoadFile(const std::string& file, std::string& error) {
    std::shared_ptr<Sprite> sprite = FromSurface(IMG_Load(file.c_str()));
    if (!sprite) error = std::string("not a readable image: ") + IMG_GetError();
    return sprite;
}
