/*
 * Paints the cue textures pixel by pixel: Paint asks a Painter for the colour at each pixel centre
 * and saves the surface as a PNG. SectionPainter, WrapPainter and SoftBand build the painters,
 * layering wood, inlays and grip patterns over hashed noise that keeps no state between calls, so
 * the same designs give the same pictures. On the cue parts u goes round the cylinder, so patterns
 * need a whole number of repeats in u or a seam shows where 1 meets 0.
 */
#include "tools/cuetool/CueTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

namespace cuetool {

namespace {

constexpr float kTau = 6.2831853f;

// Smooth lattice noise, periodic in x over `period` cells so it closes round the cylinder.
float Lattice(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative cells hash without overflow. The low 24 bits over
    // 2^24 give a value from 0 to just under 1, which a float holds exactly.
    uint32_t h = static_cast<uint32_t>(x) * 0x27D4EB2Du ^ static_cast<uint32_t>(y) * 0x165667B1u ^
                 static_cast<uint32_t>(seed) * 0x9E3779B9u;
    h = (h ^ (h >> 15)) * 0x85EBCA6Bu;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

// Blends the four lattice corners round the point with smoothstep weights, whose slope is zero at
// the cell borders, so the grid does not show as creases. Only x is periodic. To close round the
// cue, a caller must scale u by the same whole number it passes as `period`.
float Noise(float x, float y, int period, int seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // The second modulo brings negative columns into range: with period 5, -1 % 5 is -1, and (-1 +
    // 5) % 5 is 4. The last column's right neighbour is column 0.
    const int x0 = ((static_cast<int>(fx) % period) + period) % period, x1 = (x0 + 1) % period;
    const int y0 = static_cast<int>(fy);
    const float a = Lattice(x0, y0, seed), b = Lattice(x1, y0, seed);
    const float c = Lattice(x0, y0 + 1, seed), d = Lattice(x1, y0 + 1, seed);
    return Mathf::Lerp(Mathf::Lerp(a, b, sx), Mathf::Lerp(c, d, sx), sy);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, Mathf::Clamp01(t)); }

// Distance round the cylinder between two u values.
float RoundDistance(float u, float centre) {
    float d = std::fabs(u - centre);
    // Keeps the fraction of a turn, then takes the shorter way round: u 0.95 against centre 0.25
    // gives 0.7, so the result is 0.3. It never exceeds 0.5.
    d -= std::floor(d);
    return std::min(d, 1.0f - d);
}

// Grain running along the cue: rings that wander a little as they go, and fine pores.
Color Wood(Color light, Color dark, float grain, float u, float v, int seed) {
    // A whole number of rings, shared with the noise period, closes the grain round the cue: grain
    // 1.3 gives 10.4, cut to 10. Very low grain still gets 2.
    const int period = std::max(2, static_cast<int>(8 * grain));
    const float wander = Noise(u * period, v * 3.0f, period, seed) * 1.4f;
    const float ring = 0.5f + 0.5f * std::sin((u * period + wander) * kTau);
    const float pores = Noise(u * period * 12, v * 40.0f, period * 12, seed + 1);
    return Mix(light, dark, ring * 0.65f + pores * 0.35f);
}

// The centre of the nearest of four inlays round the cue.
float NearestQuarter(float u) {
    float best = 0.25f, bestD = 1;
    for (int k = 0; k < 4; ++k) {
        // Subtracting the whole part turns the fourth centre, 1.0, into 0; the centres are 0.25,
        // 0.5, 0.75 and 0.
        const float c = 0.25f + 0.25f * k - std::floor(0.25f + 0.25f * k);
        if (RoundDistance(u, c) < bestD) {
            bestD = RoundDistance(u, c);
            best = c;
        }
    }
    return best;
}

// The inlay over the wood at (u, v), or the wood itself.
Color Inlaid(const Section& s, float u, float v, Color wood) {
    // Runs from 0 on an inlay's centre line to 0.125 halfway between two, as the centres lie 0.25
    // apart.
    const float du = RoundDistance(u, NearestQuarter(u));
    switch (s.inlay) {
        case Inlay::None:
            return wood;
        case Inlay::Points: {
            // Spliced points: wide at the butt end, running to a sharp tip.
            const float apex = 0.06f;
            if (v <= apex) return wood;
            // Grows from 0 at the apex to 0.125 at the butt, where neighbouring points touch. At v
            // 0.53 it is 0.0625: inlay up to 0.0385, second veneer up to 0.0505, outer veneer up
            // to 0.0625. Close to the apex only the outer veneer is left.
            const float half = 0.125f * (v - apex) / (1 - apex);
            if (du < half - 0.024f) return Mix(s.inlayA, s.inlayB, 0.25f + 0.5f * Noise(u * 60, v * 20, 60, 11));
            if (du < half - 0.012f) return s.inlayB;
            if (du < half) return s.veneer;
            return wood;
        }
        case Inlay::Diamonds: {
            for (float row : {0.22f, 0.5f, 0.78f}) {
                // The sum of the two scaled distances makes a diamond, reaching 0.05 in u and
                // 0.075 in v where d is 1. The outer part, from 0.78, is veneer.
                const float d = du / 0.05f + std::fabs(v - row) / 0.075f;
                if (d < 0.78f) return Mix(s.inlayA, s.inlayB, (v - row) / 0.075f + 0.5f);
                if (d < 1.0f) return s.veneer;
            }
            return wood;
        }
        case Inlay::Flames: {
            // Tongues rising from the butt end, licking towards the tip.
            const float edge = 0.30f + 0.55f * (du / 0.125f) + 0.06f * std::sin(u * 24 * kTau);
            if (v > edge + 0.03f) return Mix(s.inlayA, s.inlayB, (v - edge) / 0.45f);
            if (v > edge) return s.veneer;
            return wood;
        }
        case Inlay::Scales: {
            // Rows of overlapping scales, each row shifted half a scale.
            const float rows = 8, across = 8;
            const float row = std::floor(v * rows);
            const float shift = std::fmod(row, 2.0f) * 0.5f;
            const float cu = (std::floor(u * across - shift) + 0.5f + shift) / across;
            // The centre lies on the row's butt-side border, so a scale shows as a half round
            // pointing to the tip. At u 0.3, v 0.3 the row is 2, cu is 0.3125 and cv 0.375; dx 0.1
            // and dy 0.6 give r about 0.61, which is the body.
            const float cv = (row + 1.0f) / rows;
            const float dx = RoundDistance(u, cu) * across, dy = (cv - v) * rows;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 0.9f) return wood;
            if (r > 0.72f) return s.inlayA;
            const Color body = Mix(s.inlayB, wood, r * 0.9f);
            return r < 0.16f ? Mix(body, s.veneer, 0.7f) : body;
        }
        case Inlay::Rings: {
            const float bands[] = {0.14f, 0.19f, 0.46f, 0.5f, 0.54f, 0.81f, 0.86f};
            for (size_t i = 0; i < std::size(bands); ++i) {
                // Rings are 0.022 wide and alternate by index: 0.14 takes inlayA, 0.19 inlayB,
                // 0.46 inlayA.
                if (std::fabs(v - bands[i]) < 0.011f) return i % 2 == 0 ? s.inlayA : s.inlayB;
            }
            return wood;
        }
    }
    return wood;
}

using Painter = std::function<Color(float u, float v)>;

bool Paint(const std::string& file, int width, int height, const Painter& painter) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Debug::LogError(std::string("Cannot paint ") + file + ": " + SDL_GetError());
        return false;
    }
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Texture v runs up from the bottom row.
            const float u = (x + 0.5f) / width, v = 1.0f - (y + 0.5f) / height;
            const Color32 c(painter(u, v));
            // The pitch is in bytes, so a quarter of it is the row step in 32-bit pixels; the
            // shifts follow the ARGB8888 layout.
            pixels[y * (surface->pitch / 4) + x] =
                (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
        }
    }
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Debug::LogError("Cannot write " + file + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// A decorated section with a thin accent ring at each end.
Painter SectionPainter(const Section& s, Color rings, int seed) {
    // Captures copies, so the painter does not depend on the lifetime of the arguments. The rings
    // are tested first and cover wood and inlay at both ends.
    return [s, rings, seed](float u, float v) {
        if (v < 0.02f || v > 0.98f) return rings;
        return Inlaid(s, u, v, Wood(s.woodLight, s.woodDark, s.grain, u, v, seed));
    };
}

Painter WrapPainter(const CueDesign& d) {
    return [d](float u, float v) {
        switch (d.wrap) {
            case Wrap::Linen: {
                // Threads wound round the grip, crossing.
                const float a = std::sin((u * 48 + v * 24) * kTau), b = std::sin((u * 48 - v * 24) * kTau);
                // The product of the waves adds at most 0.25 either way and the noise up to 0.2,
                // so the blend stays between 0.25 and 0.95 and neither colour appears pure.
                return Mix(d.wrapA, d.wrapB, 0.5f + 0.25f * a * b + 0.2f * Noise(u * 96, v * 96, 96, 3));
            }
            case Wrap::Leather: {
                // The weights add up to 1, which keeps the grain within the blend's range.
                const float grain = Noise(u * 64, v * 48, 64, 5) * 0.6f + Noise(u * 160, v * 120, 160, 6) * 0.4f;
                // Stitched seams near both ends.
                const bool stitch = (std::fabs(v - 0.04f) < 0.008f || std::fabs(v - 0.96f) < 0.008f) &&
                                    std::fmod(u * 64, 1.0f) < 0.55f;
                return stitch ? d.rings : Mix(d.wrapA, d.wrapB, grain);
            }
            case Wrap::Wood:
                return Wood(d.wrapA, d.wrapB, 1.2f, u, v, 9);
        }
        return d.wrapA;
    };
}

// Soft across v: 1 on the centre line, 0 at the edges.
Painter SoftBand(Color c) {
    return [c](float, float v) {
        const float across = 1.0f - std::fabs(v * 2 - 1);
        // Only alpha fades, by smoothstep: at v 0.25 `across` is 0.5 and so is the factor, so the
        // shadow's 0.55 becomes 0.275.
        const float a = across * across * (3 - 2 * across);
        return Color(c.r, c.g, c.b, c.a * a);
    };
}

}  // namespace

bool WriteTextures(const std::string& folder) {
    std::error_code ec;
    // With an error code this does not throw; if the folder cannot be made, the failed writes are
    // reported by Paint.
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    // Counted up twice per cue, 21 and 22 for the first, 23 and 24 for the second, so inserting or
    // moving a design changes the grain of those after it.
    int seed = 20;
    for (const CueDesign& d : Designs()) {
        const std::string base = folder + "/" + d.name;
        // Grain and seed are the same for each cue, so shafts differ in colour alone.
        ok = Paint(base + "_Shaft.png", 64, 512,
                   [&d](float u, float v) { return Wood(d.shaftLight, d.shaftDark, 0.7f, u, v * 4, 31); }) &&
             ok;
        ok = Paint(base + "_Forearm.png", 256, 256, SectionPainter(d.forearm, d.rings, ++seed)) && ok;
        ok = Paint(base + "_Wrap.png", 128, 128, WrapPainter(d)) && ok;
        ok = Paint(base + "_Sleeve.png", 256, 128, SectionPainter(d.sleeve, d.rings, ++seed)) && ok;
    }
    ok = Paint(folder + "/Shadow.png", 8, 32, SoftBand(Color(0, 0, 0, 0.55f))) && ok;
    ok = Paint(folder + "/Glow.png", 8, 32, SoftBand(Color(0.96f, 0.77f, 0.26f, 0.75f))) && ok;
    return ok;
}

}  // namespace cuetool
