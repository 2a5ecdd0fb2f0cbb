/*
 * Holds colours as four floats for arithmetic and converts them to and from hue-saturation-value
 * form and 8-bit pixel bytes. Arithmetic on the float type never clamps, so intermediate results
 * may leave [0, 1]; the range is enforced when a colour is narrowed to bytes. The two types
 * convert implicitly in both directions, so code can compute in floats and store in bytes without
 * naming a conversion.
 */
#pragma once
#include <cstdint>

#include "engine/math/Mathf.h"

// Linear floats in [0, 1] (values outside are kept; only Lerp and conversions clamp).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled together with the colour channels, so white * 0.5f is half transparent as
    // well as grey.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Exact comparison, unlike the tolerant == of the vector types; colours that differ by one
    // rounding step are unequal.
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // h, s, v in [0, 1]; h wraps.
    static Color HSVToRGB(float h, float s, float v) {
        // Without saturation the hue has no effect, so the result is a grey of brightness v.
        if (s <= 0.0f) return {v, v, v, 1.0f};
        h = Mathf::Repeat(h, 1.0f) * 6.0f;
        // Rounding can make the wrapped hue exactly 1, hence h exactly 6. The cap keeps that in
        // sector 5 with f = 1, where q equals p and the result is the same red as hue 0.
        const int sector = Mathf::Min(static_cast<int>(std::floor(h)), 5);
        const float f = h - static_cast<float>(sector);
        const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
        // Each sector is a sixth of the colour wheel: one channel stays at v, one at p, and the
        // third ramps by q or t. Hue 0.25 with s = v = 1 gives h = 1.5, sector 1, f = 0.5, q =
        // 0.5, so (0.5, 1, 0).
        switch (sector) {
            case 0: return {v, t, p, 1.0f};
            case 1: return {q, v, p, 1.0f};
            case 2: return {p, v, t, 1.0f};
            case 3: return {p, q, v, 1.0f};
            case 4: return {t, p, v, 1.0f};
            default: return {v, p, q, 1.0f};
        }
    }
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        const float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
        const float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
        const float d = mx - mn;
        v = mx;
        s = mx > 0.0f ? d / mx : 0.0f;
        // A grey has no hue; returning 0 here also avoids dividing by zero below.
        if (d <= 0.0f) {
            h = 0.0f;
            return;
        }
        if (mx == c.r) h = (c.g - c.b) / d;
        else if (mx == c.g) h = 2.0f + (c.b - c.r) / d;
        else h = 4.0f + (c.r - c.g) / d;
        h /= 6.0f;
        // Reds that lean to blue come out negative: magenta gives (0 - 1) / 1 / 6 = -0.167, which
        // wraps to 0.833.
        if (h < 0.0f) h += 1.0f;
    }
};

constexpr Color operator*(float s, Color c) { return c * s; }

// 8-bit colour for pixel data.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    // Clamping first keeps the rounded value within 0 to 255, so the narrowing cast cannot wrap.
    // 0.5 becomes 127.5 and rounds to the even 128.
    static uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f)); }
};

inline const Color Color::white{1, 1, 1, 1};
inline const Color Color::black{0, 0, 0, 1};
inline const Color Color::red{1, 0, 0, 1};
inline const Color Color::green{0, 1, 0, 1};
inline const Color Color::blue{0, 0, 1, 1};
// Not pure (1, 1, 0): the channels correspond to the bytes 255, 235 and 4.
inline const Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline const Color Color::cyan{0, 1, 1, 1};
inline const Color Color::magenta{1, 0, 1, 1};
inline const Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline const Color Color::grey{0.5f, 0.5f, 0.5f, 1};
// Differs from a default-constructed colour, which is black with alpha 1.
inline const Color Color::clear{0, 0, 0, 0};
