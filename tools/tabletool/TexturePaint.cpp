/*
 * Supplies repeatable pseudo-random values and turns a shading function into a PNG. Hash scrambles
 * integer coordinates, Noise blends four Hash values at the corners of a lattice cell, and Paint
 * calls the shader for each pixel and saves the result. There is no shared state, so equal
 * arguments give equal values.
 */
#include "tools/tabletool/TexturePaint.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log/Debug.h"

namespace tabletool {

float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow by definition, so negative or large coordinates are
    // fine here.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly; the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

float Noise(float x, float y, int period, int seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - xi, fy = y - yi;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // The second modulo brings negative cells into range: with period 16, -1 becomes 15 and 16
    // becomes 0. The period must be above zero.
    const auto at = [&](int i, int k) { return Hash(((i % period) + period) % period, ((k % period) + period) % period, seed); };
    const float a = at(xi, yi), b = at(xi + 1, yi), c = at(xi, yi + 1), d = at(xi + 1, yi + 1);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

bool Paint(const std::string& file, int w, int h, const std::function<void(int, int, float*)>& shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Debug::LogError(std::string("Cannot make a texture surface: ") + SDL_GetError());
        return false;
    }
    auto* pixels = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float rgb[3];
            // The array starts uninitialised, so the shader must set all three channels.
            shade(x, y, rgb);
            // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes.
            uint8_t* p = pixels + y * s->pitch + x * 4;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(std::clamp(rgb[c], 0.0f, 1.0f) * 255));
            p[3] = 255;
        }
    }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) Debug::LogError("Cannot write " + file + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace tabletool
