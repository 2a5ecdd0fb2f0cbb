#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

enum class FilterMode { Point = 0, Bilinear = 1 };

// A texture kept as CPU pixels (ARGB) and uploaded lazily to each renderer that draws it, so
// textures can be made before a display opens and survive a display being replaced.
class Texture2D {
public:
    // Takes ownership of the surface (converted to ARGB). Null surface gives null.
    static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface);
    // Loads a PNG (or any SDL2_image format); null and a log line when it cannot be read.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    static std::shared_ptr<Texture2D> Create(int width, int height, Color fill = Color::white);

    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }

    // Pixel access with the origin at the bottom-left, as texture coordinates have it.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Marks the pixels changed so renderers upload them again.
    void Apply();

    // The renderer's copy of this texture, uploaded on first use or after Apply. Null on failure.
    SDL_Texture* GetFor(SDL_Renderer* renderer);

    // A renderer is going away (it frees its textures itself): drop every cached copy for it.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    explicit Texture2D(SDL_Surface* surface);

    SDL_Surface* surface_;
    struct Upload {
        SDL_Renderer* renderer;
        SDL_Texture* texture;
        unsigned version;
    };
    std::vector<Upload> uploads_;
    unsigned version_ = 1;
};
