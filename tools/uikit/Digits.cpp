// The gold digit sprites, painted from the game's bold face.
#include "tools/uikit/Digits.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ui/text/FontFace.h"

namespace uikit {

namespace {

constexpr int kGlyphSize = 76;  // digits are drawn at most this tall on the 1280 x 720 canvas
// Outline width in pixels. It is also how far the body sits inside the outlined rendering, so
// PaintGlyph uses it as an offset.
constexpr int kOutline = 5;

struct Rgb {
    float r, g, b;
};

// Linear blend: t = 0 gives a, t = 1 gives b. t is not clamped, so callers keep it in range.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Gold from a light top edge down to the shade, under the light from the top left.
Rgb GoldAt(float v) {
    // v is 0 at the top of the ink and 1 at the bottom. The pure gold sits at 0.35; 0.175 is
    // halfway from light to gold, and 0.675 halfway from gold to shade.
    const Rgb light{1.0f, 0.95f, 0.72f}, gold{0.961f, 0.773f, 0.259f}, shade{0.784f, 0.565f, 0.165f};
    return v < 0.35f ? Mix(light, gold, v / 0.35f) : Mix(gold, shade, (v - 0.35f) / 0.65f);
}

// Takes over the surface it is given and frees it; the caller owns the returned copy. The fixed
// byte order lets PaintGlyph read alpha as byte 3 of a pixel.
SDL_Surface* ToRgba(SDL_Surface* s) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

// One glyph: a dark navy outline under a gold body with a soft drop shadow.
SDL_Surface* PaintGlyph(TTF_Font* body, TTF_Font* outline, const std::string& text) {
    // The colour hardly matters, since only the alpha of the two renderings is read, as coverage.
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* fill = ToRgba(TTF_RenderUTF8_Blended(body, text.c_str(), white));
    SDL_Surface* edge = ToRgba(TTF_RenderUTF8_Blended(outline, text.c_str(), white));
    if (!fill || !edge) return nullptr;
    const int shadow = 3;
    // The outlined rendering is the larger of the two; the extra 3 pixels on the right and bottom
    // make room for the shadow.
    const int w = edge->w + shadow, h = edge->h + shadow;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto px = [](SDL_Surface* s, int x, int y) -> Uint8* {
        return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    };
    // Ink bounds of the body, so the gradient spans the glyph itself, not the line box.
    int top = fill->h, bottom = 0;
    for (int y = 0; y < fill->h; ++y)
        for (int x = 0; x < fill->w; ++x)
            if (px(fill, x, y)[3] > 16) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // At least 1, so a glyph with a single row of ink, or none, does not divide by zero.
    const float span = std::max(1, bottom - top);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            // Lays a colour over what the pixel already has, with r, g and b held premultiplied by
            // alpha. The calls below therefore run from back to front: shadow, outline, body.
            auto over = [&](float sr, float sg, float sb, float sa) {
                r = sr * sa + r * (1 - sa);
                g = sg * sa + g * (1 - sa);
                b = sb * sa + b * (1 - sa);
                a = sa + a * (1 - sa);
            };
            // Reads the outline 3 pixels up and to the left, which drops the shadow to the lower
            // right at 35 percent strength.
            if (x >= shadow && y >= shadow) over(0, 0, 0, px(edge, x - shadow, y - shadow)[3] / 255.0f * 0.35f);
            if (x < edge->w && y < edge->h) over(0.04f, 0.075f, 0.15f, px(edge, x, y)[3] / 255.0f);
            // Pixel (0, 0) of the body lands on (5, 5) of the output, which centres it within its
            // outline.
            const int fx = x - kOutline, fy = y - kOutline;
            if (fx >= 0 && fy >= 0 && fx < fill->w && fy < fill->h) {
                const Rgb c = GoldAt(std::clamp((fy - top) / span, 0.0f, 1.0f));
                over(c.r, c.g, c.b, px(fill, fx, fy)[3] / 255.0f);
            }
            Uint8* p = px(out, x, y);
            // PNG stores straight alpha; without the division, soft edges would come out too dark.
            // A fully clear pixel gets 0 instead of a division by zero.
            const float inv = a > 0 ? 1.0f / a : 0;  // stored unpremultiplied
            p[0] = static_cast<Uint8>(std::clamp(r * inv, 0.0f, 1.0f) * 255 + 0.5f);
            p[1] = static_cast<Uint8>(std::clamp(g * inv, 0.0f, 1.0f) * 255 + 0.5f);
            p[2] = static_cast<Uint8>(std::clamp(b * inv, 0.0f, 1.0f) * 255 + 0.5f);
            p[3] = static_cast<Uint8>(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    SDL_FreeSurface(fill);
    SDL_FreeSurface(edge);
    return out;
}

}  // namespace

bool WriteDigits(const std::filesystem::path& out) {
    if (TTF_Init() != 0) {
        std::cerr << "uikit: " << TTF_GetError() << "\n";
        return false;
    }
    const FontFace face = FontFallbacks::Latin(true);
    // The same face is opened twice because the outline width is a setting of the font handle, and
    // the body must be rendered without one.
    TTF_Font* body = TTF_OpenFontIndex(face.file.c_str(), kGlyphSize, face.index);
    TTF_Font* outline = TTF_OpenFontIndex(face.file.c_str(), kGlyphSize, face.index);
    if (!body || !outline) {
        std::cerr << "uikit: cannot open " << face.file << ": " << TTF_GetError() << "\n";
        return false;
    }
    TTF_SetFontOutline(outline, kOutline);
    std::filesystem::create_directories(out);
    // Text and file name are kept apart because a sign such as "/" cannot be used in a file name.
    struct Glyph {
        std::string text, file;
    };
    std::vector<Glyph> glyphs;
    for (char c = '0'; c <= '9'; ++c) glyphs.push_back({std::string(1, c), std::string(1, c)});
    glyphs.push_back({"+", "plus"});
    glyphs.push_back({"x", "times"});
    glyphs.push_back({"/", "slash"});
    bool ok = true;
    // A failed glyph is reported and the loop goes on, so the remaining sprites are still written
    // and the result is false.
    for (const Glyph& g : glyphs) {
        SDL_Surface* s = PaintGlyph(body, outline, g.text);
        const std::string file = (out / (g.file + ".png")).string();
        if (!s || IMG_SavePNG(s, file.c_str()) != 0) {
            std::cerr << "uikit: cannot write " << file << "\n";
            ok = false;
        }
        // SDL accepts a null surface here, so a glyph that could not be painted needs no separate
        // branch.
        SDL_FreeSurface(s);
    }
    // Fonts have to be closed before TTF_Quit takes the library down.
    TTF_CloseFont(body);
    TTF_CloseFont(outline);
    TTF_Quit();
    return ok;
}

}  // namespace uikit
