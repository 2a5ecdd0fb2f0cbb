#include "tools/tabletool/TableTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/log/Debug.h"

namespace tabletool {

namespace {

// Deterministic hash noise in [0, 1).
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise that wraps every `period` cells, so the textures tile.
float Noise(float x, float y, int period, int seed) {
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - xi, fy = y - yi;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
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
            shade(x, y, rgb);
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

}  // namespace

bool WriteTextures(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Felt: fine fibre speckle over soft blotches, close to white.
    const bool cloth = Paint(folder + "/Cloth.png", 512, 256, [](int x, int y, float* rgb) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float blotch = Noise(fx / 32, fy / 32, 16, 3) * 0.6f + Noise(fx / 12, fy / 12, 43, 5) * 0.4f;
        const float fibre = Hash(x, y, 11) * 0.6f + Hash(x / 2, y / 2, 12) * 0.4f;
        const float k = 0.86f + 0.07f * blotch + 0.07f * fibre;
        rgb[0] = rgb[1] = rgb[2] = k;
    });
    // Wood: grain lines running along u, bent by slow noise, with a few darker streaks.
    const bool wood = Paint(folder + "/Wood.png", 512, 64, [](int x, int y, float* rgb) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float bend = Noise(fx / 128, fy / 16, 4, 21) * 3.0f;
        const float grain = 0.5f + 0.5f * std::sin((fy + bend) * 0.55f + Noise(fx / 32, fy / 8, 16, 22) * 1.2f);
        const float streak = Noise(fx / 64, fy / 2, 8, 23);
        const float k = 0.74f + 0.16f * grain * grain * grain + 0.08f * streak + 0.03f * Hash(x, y, 24);
        rgb[0] = k;
        rgb[1] = k * 0.93f;
        rgb[2] = k * 0.86f;
    });
    return cloth && wood;
}

}  // namespace tabletool
