// The block balls' textures. Each kind has its own colour and a bold emblem on the two discs that
// the numbered balls use for their numbers (one of them faces the table camera when the model is
// not turned), so that a kind reads at a glance at the size a ball has on the screen.
#include "tools/balltool/BlockBallTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace balltool {

namespace {

constexpr int kWidth = 512, kHeight = 256;
constexpr float kDiscRadius = 40 * Mathf::Deg2Rad;

// Small deterministic hash noise in [0, 1).
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / 16777216.0f;
}

// Smooth value noise over the sphere direction, in [0, 1).
float Noise(Vector3 d, float scale, int seed) {
    const float x = (d.x + 1) * scale, y = (d.y + 1) * scale + (d.z + 1) * scale * 0.7f;
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float fx = x - xi, fy = y - yi;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    return Mathf::Lerp(Mathf::Lerp(Hash(xi, yi, seed), Hash(xi + 1, yi, seed), sx),
                       Mathf::Lerp(Hash(xi, yi + 1, seed), Hash(xi + 1, yi + 1, seed), sx), sy);
}

Color Hex(uint32_t rgb) {
    return Color(static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                 static_cast<float>(rgb & 0xff) / 255.0f);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, Mathf::Clamp01(t)); }

// Coverage of a shape from its signed distance (negative inside), about a texel of soft edge.
float Fill(float distance) { return Mathf::Clamp01(0.5f - distance * 60.0f); }

// --- Signed distances in the disc's plane, the disc's rim at radius 1, y up.
float Circle(Vector2 p, Vector2 c, float r) { return (p - c).magnitude() - r; }

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a, ap = p - a;
    const float t = Mathf::Clamp01((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y));
    return (ap - ab * t).magnitude() - halfWidth;
}

float Box(Vector2 p, Vector2 c, Vector2 half) {
    const float dx = std::fabs(p.x - c.x) - half.x, dy = std::fabs(p.y - c.y) - half.y;
    const float outside = Vector2(std::max(dx, 0.0f), std::max(dy, 0.0f)).magnitude();
    return outside + std::min(std::max(dx, dy), 0.0f);
}

// A heart with its point down at `tip`, `size` tall (exact distance of the classic heart curve).
float Heart(Vector2 p, Vector2 tip, float size) {
    Vector2 q = (p - tip) / size;
    q.x = std::fabs(q.x);
    auto dot2 = [](Vector2 v) { return v.x * v.x + v.y * v.y; };
    float d;
    if (q.y + q.x > 1.0f) {
        d = std::sqrt(dot2(q - Vector2(0.25f, 0.75f))) - std::sqrt(2.0f) / 4.0f;
    } else {
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        d = std::sqrt(std::min(dot2(q - Vector2(0.0f, 1.0f)), dot2(q - Vector2(m, m)))) * (q.x - q.y < 0 ? -1.0f : 1.0f);
    }
    return d * size;
}

// A five-pointed star, point up.
float Star(Vector2 p, float r) {
    const float inner = r * 0.45f;
    float best = 1e9f;
    bool inside = false;
    Vector2 prev;
    for (int i = 0; i <= 10; ++i) {
        const float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5;
        const float rr = i % 2 == 0 ? r : inner;
        const Vector2 v(rr * std::cos(a), rr * std::sin(a));
        if (i > 0) {
            best = std::min(best, Segment(p, prev, v, 0));
            // Crossing count for the inside test.
            if (((prev.y > p.y) != (v.y > p.y)) && (p.x < (v.x - prev.x) * (p.y - prev.y) / (v.y - prev.y) + prev.x))
                inside = !inside;
        }
        prev = v;
    }
    return inside ? -best : best;
}

// The discs' frames: the one at +Z faces the camera when the model is not turned.
struct Disc {
    Vector3 centre, right, up;
};
constexpr Disc kDiscs[2] = {{Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, -1, 0)},
                            {Vector3(0, 0, -1), Vector3(-1, 0, 0), Vector3(0, -1, 0)}};

// Where `dir` falls on a disc of angular radius `radius`: its plane point (rim at 1) and how far
// in it is (> 0 inside). With `turned`, the picture is upright for a model turned half round, as
// the walker and the flyers turn theirs when they act.
bool OnDisc(Vector3 dir, Vector2& p, float& inside, float radius = kDiscRadius, bool turned = false) {
    for (const Disc& d : kDiscs) {
        const float cosAngle = Vector3::Dot(dir, d.centre);
        if (cosAngle < std::cos(radius) - 0.05f) continue;
        const float s = std::sin(radius);
        p = Vector2(Vector3::Dot(dir, d.right) / s, Vector3::Dot(dir, d.up) / s);
        if (turned) p = p * -1.0f;
        inside = cosAngle - std::cos(radius);
        return true;
    }
    return false;
}

const Color kIvory = Hex(0xF6F3E8), kInk = Hex(0x1B1B22);

// A white disc on the ball with the emblem drawn by `emblem` (plane point -> colour and alpha).
Color WithDisc(Vector3 dir, Color ball, const std::function<Color(Vector2, Color)>& emblem) {
    Vector2 p;
    float inside;
    if (!OnDisc(dir, p, inside)) return ball;
    const Color disc = emblem(p, kIvory);
    return Mix(ball, disc, inside * 250);
}

// Metal: a base colour brightened towards the light and with a soft horizontal sheen.
Color Metal(Vector3 dir, Color dark, Color light) {
    const float sheen = 0.5f + 0.5f * std::sin(dir.y * 7.0f + dir.x * 3.0f);
    return Mix(dark, light, 0.35f + 0.5f * sheen);
}

Color PaintKind(int kind, Vector3 dir) {
    switch (kind) {
        case 0: {  // stone: grey granite with darker veins
            const float n = Noise(dir, 9, 3) * 0.6f + Noise(dir, 23, 5) * 0.4f;
            Color c = Mix(Hex(0x5E646C), Hex(0x9AA0A8), n);
            const float vein = std::fabs(Noise(dir, 4, 11) - 0.5f);
            c = Mix(Hex(0x34383E), c, vein * 22);
            return Mix(c, Hex(0xD0D4DA), (Hash(static_cast<int>(dir.x * 900), static_cast<int>(dir.y * 900 + dir.z * 400), 2) - 0.93f) * 14);
        }
        case 1:  // costs a step: red, a broken heart
            return WithDisc(dir, Hex(0xE5484D), [](Vector2 p, Color disc) {
                const float heart = Heart(p, Vector2(0, -0.62f), 1.2f);
                // The crack: a zigzag band down the middle.
                const float crack = std::min({Segment(p, {0.02f, 0.62f}, {-0.12f, 0.25f}, 0.045f),
                                              Segment(p, {-0.12f, 0.25f}, {0.1f, -0.05f}, 0.045f),
                                              Segment(p, {0.1f, -0.05f}, {-0.04f, -0.35f}, 0.045f)});
                return Mix(disc, Hex(0xC22F36), Fill(std::max(heart, -crack)));
            });
        case 2:  // brings a new ball: teal, a plus
            return WithDisc(dir, Hex(0x1FA7A0), [](Vector2 p, Color disc) {
                const float plus = std::min(Box(p, {0, 0}, {0.62f, 0.17f}), Box(p, {0, 0}, {0.17f, 0.62f}));
                return Mix(disc, Hex(0x137A75), Fill(plus));
            });
        case 3: {  // splits: two halves, orange and blue, with a white crack between them
            const float side = dir.x + 0.12f * std::sin(dir.y * 18.0f);
            const Color c = side < 0 ? Hex(0xF39A2B) : Hex(0x3A8DDE);
            return Mix(c, kIvory, Fill(std::fabs(side) - 0.05f));
        }
        case 4: {  // becomes a black hole: deep violet with a glowing spiral and specks
            Color c = Mix(Hex(0x120A24), Hex(0x2C1656), Noise(dir, 6, 7));
            c = Mix(c, Hex(0xFFFFFF), (Hash(static_cast<int>(dir.x * 700), static_cast<int>(dir.y * 700 + dir.z * 300), 9) - 0.985f) * 60);
            Vector2 p;
            float inside;
            if (OnDisc(dir, p, inside)) {
                const float r = p.magnitude(), a = std::atan2(p.y, p.x);
                // Two arms winding inwards.
                const float arm = std::fabs(std::sin(a * 2 + r * 9.0f));
                const float glow = (1 - arm) * Mathf::Clamp01(1.1f - r) * Mathf::Clamp01(r * 4);
                c = Mix(c, Hex(0xB48CFF), glow * 1.6f);
                c = Mix(c, Hex(0x05030A), Fill(r - 0.16f));
            }
            return c;
        }
        case 5:  // walks: a lime creature with two big eyes and a smile
            return [&] {
                const Color skin = Mix(Hex(0x7BC93A), Hex(0x9BE35A), Noise(dir, 12, 4) * 0.6f);
                Vector2 p;
                float inside;
                if (!OnDisc(dir, p, inside, 62 * Mathf::Deg2Rad, true))
                    return Mix(skin, Hex(0x4E9A22), (Noise(dir, 16, 8) - 0.72f) * 8);
                Color c = skin;
                for (float sx : {-0.33f, 0.33f}) {
                    const Vector2 eye(sx, 0.22f);
                    c = Mix(c, kInk, Fill(Circle(p, eye, 0.30f)));
                    c = Mix(c, kIvory, Fill(Circle(p, eye, 0.25f)));
                    c = Mix(c, kInk, Fill(Circle(p, eye + Vector2(0.04f, -0.04f), 0.12f)));
                    c = Mix(c, kIvory, Fill(Circle(p, eye + Vector2(0.0f, 0.02f), 0.04f)));
                }
                // The smile: a thick arc under the eyes.
                const float arc = std::fabs(Circle(p, {0, -0.08f}, 0.42f)) - 0.05f;
                if (p.y < -0.3f) c = Mix(c, kInk, Fill(arc));
                return c;
            }();
        case 6:  // gold flyer: polished gold with a star
        case 7: {  // silver flyer: polished silver with a star
            const bool gold = kind == 6;
            const Color body = gold ? Metal(dir, Hex(0xB07A16), Hex(0xFFE27A)) : Metal(dir, Hex(0x8D96A3), Hex(0xF2F5FA));
            Vector2 p;
            float inside;
            if (!OnDisc(dir, p, inside, kDiscRadius, true)) return body;
            const Color rim = gold ? Hex(0xF5C542) : Hex(0xDCE3EC);
            Color c = Mix(body, rim, Fill(std::fabs(p.magnitude() - 0.86f) - 0.07f));
            c = Mix(c, gold ? Hex(0x8A5A0C) : Hex(0x5F6873), Fill(Star(p + Vector2(0.03f, 0.03f), 0.66f)));
            return Mix(c, kIvory, Fill(Star(p, 0.62f)));
        }
        case 8: {  // closes a pocket: brown earth with pebbles and a sprout
            Color c = Mix(Hex(0x5A3A1F), Hex(0x8A5D33), Noise(dir, 10, 6) * 0.7f + Noise(dir, 30, 2) * 0.3f);
            c = Mix(c, Hex(0xB59473), (Noise(dir, 40, 12) - 0.8f) * 9);
            Vector2 p;
            float inside;
            if (OnDisc(dir, p, inside)) {
                const Color leaf = Hex(0x5FCB4A);
                const float stem = Segment(p, {0, -0.7f}, {0, 0.1f}, 0.1f);
                const float left = Circle(Vector2((p.x + 0.36f) * 0.75f, p.y - 0.25f), {0, 0}, 0.3f);
                const float right = Circle(Vector2((p.x - 0.38f) * 0.75f, p.y - 0.42f), {0, 0}, 0.32f);
                const float sprout = std::min({stem, left, right});
                c = Mix(c, Hex(0x2E6B22), Fill(sprout - 0.05f));
                c = Mix(c, leaf, Fill(sprout));
            }
            return c;
        }
        default:
            return kIvory;
    }
}

}  // namespace

std::shared_ptr<Sprite> BlockBallTexture(int kind) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The sphere primitive's longitude/latitude layout, v from the bottom row.
            const float u = (static_cast<float>(x) + 0.5f) / kWidth, v = (static_cast<float>(y) + 0.5f) / kHeight;
            const float lon = 2 * Mathf::PI * u, lat = -Mathf::PI / 2 + Mathf::PI * v;
            const Vector3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
            const Color32 c(PaintKind(kind, dir));
            pixels[(kHeight - 1 - y) * stride + x] =
                (Uint32(c.a) << 24) | (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | Uint32(c.b);
        }
    }
    auto sprite = Sprite::FromSurface(surface);
    if (sprite) sprite->SetName("BlockBall" + std::to_string(kind));
    return sprite;
}

}  // namespace balltool
