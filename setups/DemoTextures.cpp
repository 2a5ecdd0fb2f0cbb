/*
 * Paints pictures pixel by pixel into SDL surfaces and hands them out as sprites. The ball is
 * painted once at a fixed 512 x 256; the others give a painting function to a shared wrapper,
 * which runs it at whatever scale the sprite asks for. Noise depends on nothing but position and
 * seed, so a repaint at the same size gives the same picture. Each canvas must end in Finish or
 * Release, which pass its surface on.
 */
#include "setups/DemoTextures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace DemoTextures {

namespace {

// Small deterministic hash noise in [0, 1).
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic lets the products wrap in a defined way, and negative coordinates hash
    // as well as positive ones.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and
    // 1 is not reached.
    return ((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Blends the hashes of the four surrounding lattice points. The smoothstep weights have zero slope
// at the lattice, which hides the grid lines that plain linear weights would show. Floor, unlike a
// cast, keeps the fraction in 0..1 for negative input too.
float ValueNoise(float x, float y, int seed) {
    const int xi = (int)std::floor(x), yi = (int)std::floor(y);
    const float fx = x - xi, fy = y - yi;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed),
                d = Hash(xi + 1, yi + 1, seed);
    return Mathf::Lerp(Mathf::Lerp(a, b, sx), Mathf::Lerp(c, d, sx), sy);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A surface being painted, addressed with the origin at the bottom-left like texture coordinates.
class Canvas {
public:
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    void SetPixel(int x, int y, Color c) {
        const Color32 b(c);
        // Surface rows run downwards, so y = 0 lands in the last row (255 of 256). The coordinates
        // are not checked here: callers must keep them inside the surface.
        static_cast<Uint32*>(surface_->pixels)[(surface_->h - 1 - y) * (surface_->pitch / 4) + x] =
            (Uint32(b.a) << 24) | (Uint32(b.r) << 16) | (Uint32(b.g) << 8) | Uint32(b.b);
    }
    std::shared_ptr<Sprite> Finish(const char* name) {
        auto sprite = Sprite::FromSurface(Release());
        if (sprite) sprite->SetName(name);
        return sprite;
    }
    // Hands the surface to the caller and forgets it, so nothing may be painted on this canvas
    // afterwards.
    SDL_Surface* Release() {
        SDL_Surface* s = surface_;
        surface_ = nullptr;
        return s;
    }

private:
    SDL_Surface* surface_;
};

// Alpha coverage of a rendered glyph surface at (gx, gy) in [0, 1]^2 (y down), bilinear.
float GlyphCoverage(SDL_Surface* glyph, float gx, float gy) {
    // Outside the box the coverage is 0. Without this the clamping below would smear the border
    // texels outwards.
    if (!glyph || gx < 0 || gy < 0 || gx >= 1 || gy >= 1) return 0;
    // Texel centres lie at half positions, hence the shift: with a glyph 20 wide, gx = 0.5 gives
    // fx = 9.5, an even blend of texels 9 and 10.
    const float fx = gx * glyph->w - 0.5f, fy = gy * glyph->h - 0.5f;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, glyph->w - 1);
        y = std::clamp(y, 0, glyph->h - 1);
        const Uint32 p = static_cast<Uint32*>(glyph->pixels)[y * (glyph->pitch / 4) + x];
        // Reads alpha from the top byte, so the glyph must be in ARGB8888; Ball converts it before
        // painting.
        return (p >> 24) / 255.0f;
    };
    const int x0 = (int)std::floor(fx), y0 = (int)std::floor(fy);
    const float tx = fx - x0, ty = fy - y0;
    return Mathf::Lerp(Mathf::Lerp(at(x0, y0), at(x0 + 1, y0), tx), Mathf::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx),
                       ty);
}

struct BallLook {
    Color color;
    bool striped;
};

// Striped balls reuse the solid colours eight places down: 11 takes entry 3 with a stripe. Entry 0
// serves the cue ball and any number outside 1..15, and 8 is answered before the table is read.
BallLook LookOf(int number) {
    static const Color colours[8] = {
        {0.95f, 0.95f, 0.90f}, {0.98f, 0.78f, 0.10f}, {0.10f, 0.25f, 0.75f}, {0.85f, 0.12f, 0.12f},
        {0.40f, 0.15f, 0.55f}, {0.98f, 0.45f, 0.08f}, {0.08f, 0.50f, 0.25f}, {0.55f, 0.12f, 0.10f}};
    if (number == 8) return {Color(0.06f, 0.06f, 0.07f), false};
    if (number <= 0 || number > 15) return {colours[0], false};
    return {colours[number > 8 ? number - 8 : number], number > 8};
}

// A texture painted again at the size it is shown at: `paint(w, h, scale)` paints the picture of
// width x height pixels at `scale` times that size.
template <class Paint>
std::shared_ptr<Sprite> Painted(const char* name, int width, int height, Paint paint) {
    // Everything is captured by value because the sprite may call this painter again long after
    // Painted has returned.
    auto sprite = Sprite::FromPainter([=](float scale) {
        // A tiny scale could round to zero pixels, so each side is at least 1: 16 pixels at scale
        // 0.01 give 0.16, rounded to 0 and raised to 1.
        const int w = std::max(1, (int)std::lround(width * scale)), h = std::max(1, (int)std::lround(height * scale));
        Canvas tex(w, h);
        paint(tex, w, h, scale);
        return tex.Release();
    });
    if (sprite) sprite->SetName(name);
    return sprite;
}

}  // namespace

// Turns each texel into a direction on the unit sphere and picks its colour from angles there, so
// discs and spots come out round on the ball although they look stretched in the flat texture.
std::shared_ptr<Sprite> Ball(int number, TTF_Font* font) {
    const BallLook look = LookOf(number);
    const Color color = look.color;
    const bool striped = look.striped;
    const int w = 512, h = 256;
    Canvas tex(w, h);
    const Color ivory(0.96f, 0.95f, 0.90f), ink(0.08f, 0.08f, 0.10f), spot(0.80f, 0.08f, 0.10f);

    SDL_Surface* glyph = nullptr;
    if (font && number > 0) {
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::to_string(number).c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered) {
            // A failed rendering or conversion leaves the glyph null, and the discs are then
            // painted without digits.
            glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
        }
    }
    // The glyph box is square around the text so wide numbers keep their proportions.
    const float glyphAspect = glyph ? (float)glyph->w / glyph->h : 1.0f;

    const float discRadius = 30 * Mathf::Deg2Rad;
    const float cosDisc = std::cos(discRadius), sinDisc = std::sin(discRadius);
    const float stripeHalf = 0.56f;  // |sin latitude| inside the band of a striped ball
    // The second disc is the first turned half way round the vertical axis, so the number reads
    // the same way on both sides instead of mirrored.
    struct Disc {
        Vector3 centre, right, up;
    } discs[2] = {{Vector3::forward, Vector3::right, Vector3::down}, {Vector3::back, Vector3::left, Vector3::down}};

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // u = 0.25 gives longitude 90 degrees, so +Z lies a quarter of the way across the
            // texture and -Z at three quarters, both at half height.
            const float lon = 2 * Mathf::PI * u, lat = -Mathf::PI / 2 + Mathf::PI * v;
            const Vector3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            Color c = color;
            if (number == 0) {
                c = ivory;
                for (Vector3 s : {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward,
                                  Vector3::back}) {
                    // A spot is fully red to about 4.9 degrees from its axis and fades to nothing
                    // at 7.
                    const float edge = (Vector3::Dot(dir, s) - std::cos(7 * Mathf::Deg2Rad)) * 260;
                    c = Mix(c, spot, Mathf::Clamp01(edge));
                }
                tex.SetPixel(x, y, c);
                continue;
            }
            if (striped) {
                // Latitudes up to about 34 degrees (asin 0.56) take the ball's colour; the caps
                // beyond stay ivory.
                const float band = (stripeHalf - std::fabs(dir.y)) * 120;
                c = Mix(ivory, color, Mathf::Clamp01(band));
            }
            for (const Disc& d : discs) {
                const float cosAngle = Vector3::Dot(dir, d.centre);
                // Skips texels far from this disc. Nothing is lost, since below cosDisc the edge
                // weight is already clamped to 0.
                if (cosAngle < cosDisc - 0.02f) continue;
                const float edge = (cosAngle - cosDisc) * 250;  // soft rim a texel or two wide
                c = Mix(c, ivory, Mathf::Clamp01(edge));
                if (!glyph) continue;
                // Project onto the disc's tangent plane; the digits fill most of the disc.
                const float gx = Vector3::Dot(dir, d.right) / sinDisc, gy = Vector3::Dot(dir, d.up) / sinDisc;
                const float box = 1.25f;
                // Scaling the shorter side up shrinks the glyph along it. A glyph half as wide as
                // high (aspect 0.5) spans gx from -0.625 to 0.625, but gy from -1.25 to 1.25.
                const float sx = gx / box * std::max(1.0f, 1.0f / glyphAspect) * 0.5f + 0.5f;
                // Glyph rows count downwards, the disc's up axis upwards.
                const float sy = -gy / box * std::max(1.0f, glyphAspect) * 0.5f + 0.5f;
                // Multiplied by the disc's own edge weight, so ink cannot spill past the rim onto
                // the colour around it.
                c = Mix(c, ink, GlyphCoverage(glyph, sx, sy) * Mathf::Clamp01(edge));
            }
            tex.SetPixel(x, y, c);
        }
    }
    if (glyph) SDL_FreeSurface(glyph);
    return tex.Finish(("Ball" + std::to_string(number)).c_str());
}

std::shared_ptr<Sprite> Cloth(int width, int height) {
    return Painted("Cloth", width, height, [](Canvas& tex, int w, int h, float scale) {
        const Color centre(0.12f, 0.50f, 0.30f), rim(0.05f, 0.30f, 0.18f);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
                // A lamp over the middle of the table: light falls off towards the cushions.
                const float falloff = Mathf::Clamp01(std::sqrt(nx * nx * 0.8f + ny * ny * 0.9f) / 1.3f);
                // Squaring keeps the middle evenly lit. In the corners the root is about 1.304, so
                // the falloff reaches 1 and the full rim colour.
                Color c = Mix(centre, rim, falloff * falloff);
                // The coarse noise is sampled in unscaled pixels and keeps its size in the picture
                // at any scale, while the fine grain follows real pixels. Together they shift red
                // and blue by at most 0.04, less than the darkest channel (0.05), so no channel
                // goes below 0.
                const float felt =
                    (ValueNoise(x / scale * 0.35f, y / scale * 0.35f, 3) - 0.5f) * 0.05f + (Hash(x, y, 9) - 0.5f) * 0.03f;
                c = Color(c.r + felt, c.g + felt * 1.4f, c.b + felt, 1);
                tex.SetPixel(x, y, c);
            }
        }
    });
}

std::shared_ptr<Sprite> Wood(int width, int height, Color light, Color dark, bool grainAlongV) {
    return Painted("Wood", width, height, [=](Canvas& tex, int w, int h, float scale) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Grain runs along the board: rings bent by low-frequency noise.
                const float along = (grainAlongV ? y : x) / scale, across = (grainAlongV ? x : y) / scale;
                // Slow along the board and quicker across it, this shifts the rings by up to 6
                // pixels so that they wander instead of running straight.
                const float bend = ValueNoise(along * 0.02f, across * 0.08f, 5) * 6;
                // The phase grows by 0.99 radians per pixel across, so rings repeat about every
                // 6.3 pixels where the bend is steady.
                const float ring = 0.5f + 0.5f * std::sin((across * 0.45f + bend) * 2.2f);
                const float fine = ValueNoise(along * 0.6f, across * 2.0f, 7);
                tex.SetPixel(x, y, Mix(light, dark, Mathf::Clamp01(ring * 0.7f + fine * 0.3f)));
            }
        }
    });
}

std::shared_ptr<Sprite> SoftDisc(int size, Color color, float hardness) {
    return Painted("SoftDisc", size, size, [=](Canvas& tex, int w, int h, float) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
                const float r = std::sqrt(dx * dx + dy * dy);
                // Opaque out to r = hardness, then fading to 0 at r = 1: with hardness 0.5, r =
                // 0.75 gives 0.5. The lower bound of 0.01 avoids dividing by zero at hardness 1.
                const float a = Mathf::Clamp01((1 - r) / std::max(0.01f, 1 - hardness));
                tex.SetPixel(x, y, Color(color.r, color.g, color.b, color.a * a * a * (3 - 2 * a)));
            }
        }
    });
}

std::shared_ptr<Sprite> Dash(int width, int height, Color color) {
    return Painted("Dash", width, height, [=](Canvas& tex, int w, int h, float) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float along = (x + 0.5f) / w, across = std::fabs((y + 0.5f) / h * 2 - 1);
                // The dash is centred at 0.35 and reaches 0.3 to either side, from 0.05 to 0.65.
                // Both ends of the strip are transparent, so repeated copies join without a seam.
                const float dash = Mathf::Clamp01((0.6f - std::fabs(along - 0.35f) * 2) * 12);
                // Opaque over the inner two thirds of the width, then fading to the long edges.
                const float body = Mathf::Clamp01((1 - across) * 3);
                tex.SetPixel(x, y, Color(color.r, color.g, color.b, color.a * dash * body));
            }
        }
    });
}

}  // namespace DemoTextures
