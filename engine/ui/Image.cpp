/*
 * Draws sprites as UI rectangles: stretched, nine-sliced, tiled or partly filled, plus a raw
 * variant that shows a chosen part of a texture. Image::Draw culls, works out the tint, asks for a
 * texture sized for the scale it will appear at, then picks a path by type. Slices and tiles end
 * up as quads through DrawLocalRect, while radial fills build a fan with Sector and send it to the
 * batcher themselves. A null texture means a plain colour fill, used when there is no sprite and
 * for slices found to be solid white.
 */
#include "engine/ui/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

// Canvas units per sprite pixel: sprites are authored at 100 pixels per unit, as the canvas is.
constexpr float kReferencePixelsPerUnit = 100.0f;

// The sprite's texture for showing `local` canvas units of `g` per sprite pixel: made at the device
// pixels that comes to.
SDL_Texture* TextureOf(const UIDrawContext& ctx, const Sprite* s, const Graphic& g, float local) {
    // Null comes back both for a missing sprite and for a failure, so callers check the sprite as
    // well to tell a plain fill from nothing to draw.
    if (!s || !ctx.batcher || !ctx.batcher->renderer()) return nullptr;
    const Vector3 world = g.transform()->lossyScale();
    // The larger axis decides, so an uneven scale does not starve the more magnified direction;
    // abs keeps mirrored objects positive. With local 0.5, a world scale of (2, 1) and a device
    // scale of 2, shown is 2.
    const float shown = local * std::max(std::abs(world.x), std::abs(world.y)) * ctx.batcher->deviceScale();
    return TextureCache::Get(ctx.batcher->renderer(), *s, shown);
}

Rect UvOf(const Sprite& s) {
    const SDL_Surface* sheet = s.surface();
    if (!sheet || sheet->w <= 0 || sheet->h <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(sheet->w), h = static_cast<float>(sheet->h);
    const Rect& r = s.rect();  // pixels from the sheet's top-left corner
    // Sheet rows count downwards while v counts upwards, so top and bottom swap. In a 256x128
    // sheet, the region x 64, y 32, 64 wide and 32 high gives u 0.25 to 0.5 and v 0.5 to 0.75.
    return Rect::MinMaxRect(r.x / w, 1.0f - (r.y + r.height) / h, (r.x + r.width) / w, 1.0f - r.y / h);
}

// The part of `r` swept from `startDeg` by `sweepDeg` (counter-clockwise when positive) around
// `centre`, as a fan starting at the centre.
std::vector<Vector2> Sector(const Rect& r, Vector2 centre, float startDeg, float sweepDeg) {
    std::vector<Vector2> out{centre};
    // Casts a ray from the centre and returns the nearest point ahead where it meets the
    // rectangle's outline.
    auto hit = [&](float deg) {
        const float a = deg * Mathf::Deg2Rad;
        const Vector2 d{std::cos(a), std::sin(a)};
        float best = 1e30f;
        auto consider = [&](float t) {
            // The lower bound drops edges that pass through the centre itself, as happens when the
            // centre is a corner or an edge midpoint; they would give t = 0 and collapse the fan.
            if (t > 1e-6f && t < best) {
                const Vector2 p = centre + d * t;
                if (p.x >= r.xMin() - 1e-3f && p.x <= r.xMax() + 1e-3f && p.y >= r.yMin() - 1e-3f &&
                    p.y <= r.yMax() + 1e-3f)
                    best = t;
            }
        };
        // A ray almost parallel to a pair of edges skips them, which avoids dividing by nearly
        // zero.
        if (std::abs(d.x) > 1e-6f) {
            consider((r.xMin() - centre.x) / d.x);
            consider((r.xMax() - centre.x) / d.x);
        }
        if (std::abs(d.y) > 1e-6f) {
            consider((r.yMin() - centre.y) / d.y);
            consider((r.yMax() - centre.y) / d.y);
        }
        return best < 1e29f ? centre + d * best : centre;
    };
    out.push_back(hit(startDeg));
    // Rectangle corners inside the sweep, in sweep order.
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    std::vector<std::pair<float, Vector2>> inside;
    for (const Vector2& c : corners) {
        const Vector2 d = c - centre;
        // The corner that is the centre has no direction, and it is already the fan's first point.
        if (d.sqrMagnitude() < 1e-8f) continue;
        // Angle from the start, measured in the direction of the sweep. In a square with its
        // centre at the bottom-left, start 90 and sweep -90, the top-right corner lies at 45: 45 -
        // 90 is -45, negated to 45, which is inside the sweep.
        float rel = std::atan2(d.y, d.x) * Mathf::Rad2Deg - startDeg;
        if (sweepDeg >= 0.0f) {
            rel = Mathf::Repeat(rel, 360.0f);
        } else {
            rel = Mathf::Repeat(-rel, 360.0f);
        }
        // Corners lying on either end are left out, because the hit points pushed before and after
        // already cover them.
        if (rel > 1e-4f && rel < std::abs(sweepDeg) - 1e-4f) inside.push_back({rel, c});
    }
    // The corners were visited in a fixed order, but a fan needs its outline in sweep order or its
    // triangles overlap.
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rel, c] : inside) out.push_back(c);
    out.push_back(hit(startDeg + sweepDeg));
    return out;
}

// Whether a region of a sprite's sheet (pixels from the top-left) is opaque white throughout. The
// centre of most sliced panels is: it is then drawn as a plain colour fill, much cheaper than a
// scaled, tinted blit in the software renderer. Answers are kept per sheet and region.
bool SolidWhite(const Sprite& sprite, const Rect& region) {
    struct Entry {
        std::weak_ptr<SDL_Surface> sheet;
        Rect region;
        bool solid;
    };
    // Entries hold the sheet weakly, so the cache does not keep surfaces alive. The expiry test
    // comes before the pointer comparison because a new surface may reuse a freed one's address.
    // An answer stays as first computed even if the sheet's pixels change later.
    static std::vector<Entry> cache;
    for (const Entry& e : cache)
        if (!e.sheet.expired() && e.sheet.lock().get() == sprite.surface() && e.region == region)
            return e.solid;
    std::erase_if(cache, [](const Entry& e) { return e.sheet.expired(); });
    SDL_Surface* s = sprite.surface();
    // Slices thinner than a pixel, such as those of a zero border, are never solid.
    bool solid = s && region.width >= 1.0f && region.height >= 1.0f;
    if (solid && SDL_LockSurface(s) == 0) {
        const int x0 = static_cast<int>(region.x), y0 = static_cast<int>(region.y);
        const int x1 = std::min(s->w, static_cast<int>(region.x + region.width));
        const int y1 = std::min(s->h, static_cast<int>(region.y + region.height));
        for (int y = y0; y < y1 && solid; ++y) {
            for (int x = x0; x < x1 && solid; ++x) {
                Uint32 pixel = 0;
                // Pixels may take one to four bytes, so just that many are copied; memcpy also
                // avoids misaligned reads.
                std::memcpy(
                    &pixel,
                    static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
                Uint8 r, g, b, a;
                SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
                // White multiplied by the tint is the tint itself, which is why only full white
                // with full alpha can be replaced by a fill. The first other pixel ends both
                // loops.
                solid = r == 255 && g == 255 && b == 255 && a == 255;
            }
        }
        SDL_UnlockSurface(s);
    } else {
        solid = false;
    }
    cache.push_back({sprite.sharedSurface(), region, solid});
    return solid;
}

}  // namespace

void Image::SetFillAmount(float v) { fillAmount = std::clamp(v, 0.0f, 1.0f); }

// Native size in canvas units: 200 pixels at 50 pixels per unit make 200 * 100 / 50 = 400.
Vector2 Image::spriteSize() const {
    if (!sprite) return Vector2::zero;
    const float k = kReferencePixelsPerUnit / sprite->pixelsPerUnit();
    return {sprite->width() * k, sprite->height() * k};
}

Vector2 Image::preferredSize() const { return sprite ? spriteSize() : Graphic::preferredSize(); }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    const Vector2 size = spriteSize();
    const Vector2 span = rt->anchorMax() - rt->anchorMin();
    const Rect parent = rt->parentRect();
    // The size delta is added to the span between the anchors, so that span is subtracted first.
    // With anchors 0 to 0.5 in a parent 800 wide, a sprite of 500 units needs a delta of 100.
    rt->SetSizeDelta({size.x - span.x * parent.width, size.y - span.y * parent.height});
}

Rect Image::SpriteUv() const { return sprite ? UvOf(*sprite) : Rect{0, 0, 1, 1}; }

// Tells TextureOf how large a sprite pixel appears, so it has to follow the same choices as Draw:
// a sliced image without borders is stretched and counts as such here.
float Image::LocalPerSpritePixel() const {
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return 1.0f;
    const Vector4& b = sprite->border();
    const bool bordered = b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
    // Must agree with k in DrawSliced. The 0.01 floor keeps a zero or negative multiplier from
    // breaking the division.
    if ((type == Type::Sliced && bordered) || type == Type::Tiled)  // the parts keep their own size
        return kReferencePixelsPerUnit / sprite->pixelsPerUnit() / std::max(0.01f, pixelsPerUnitMultiplier);
    const Rect r = DrawnRect();
    // The more stretched axis wins: a 50x50 sprite over 100x200 units gives 4.
    return std::max(std::abs(r.width) / sprite->width(), std::abs(r.height) / sprite->height());
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite || sprite->height() <= 0.0f || r.height <= 0.0f) return r;
    const float aspect = sprite->width() / sprite->height();
    // The pivot shares out the spare room. A square sprite in a 300x100 rectangle with pivot x 0.5
    // becomes 100 wide and moves right by 100; with pivot x 0 it stays at the left edge.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        const Vector2 pivot = rectTransform()->pivot();
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        const Vector2 pivot = rectTransform()->pivot();
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Draw(const UIDrawContext& ctx) {
    // The null check has to come first, as the drawing helpers below use the rect transform
    // unchecked.
    if (!rectTransform() || !Visible(ctx)) return;
    const Color c = Tinted(ctx);
    if (c.a <= 0.0f) return;
    SDL_Texture* tex = TextureOf(ctx, sprite.get(), *this, LocalPerSpritePixel());
    if (sprite && !tex) return;  // the sheet failed to upload: draw nothing rather than a block
    // Sliced and Tiled enter DrawSliced only with a sprite, which it dereferences. Without one, or
    // when Sliced has no border, they fall through to the single stretched quad.
    switch (type) {
        case Type::Sliced:
            if (sprite && (sprite->border().x > 0 || sprite->border().y > 0 || sprite->border().z > 0 ||
                           sprite->border().w > 0)) {
                DrawSliced(ctx, tex, c, false);
                return;
            }
            break;
        case Type::Tiled:
            if (sprite) {
                DrawSliced(ctx, tex, c, true);
                return;
            }
            break;
        case Type::Filled:
            DrawFilled(ctx, tex, c);
            return;
        default:
            break;
    }
    DrawLocalRect(ctx, tex, DrawnRect(), SpriteUv(), c);
}

// Cuts the rectangle, the uvs and the sheet region into matching 3x3 grids and draws cell by cell.
// It uses the full rectangle, so preserveAspect has no effect here.
void Image::DrawSliced(const UIDrawContext& ctx, SDL_Texture* tex, Color c, bool tiled) const {
    const Rect r = rectTransform()->rect();
    const Rect uv = SpriteUv();
    const Vector4 b = sprite->border();  // pixels: left, bottom, right, top
    const float k =
        kReferencePixelsPerUnit / sprite->pixelsPerUnit() / std::max(0.01f, pixelsPerUnitMultiplier);
    float l = b.x * k, bo = b.y * k, ri = b.z * k, t = b.w * k;
    // Borders wider than the rectangle shrink together.
    if (l + ri > r.width && l + ri > 0.0f) {
        // Borders of 30 and 10 in a width of 20 scale by 0.5 to 15 and 5, leaving no middle. The
        // uvs below are untouched, so the borders are squeezed rather than cropped.
        const float s = r.width / (l + ri);
        l *= s;
        ri *= s;
    }
    if (bo + t > r.height && bo + t > 0.0f) {
        const float s = r.height / (bo + t);
        bo *= s;
        t *= s;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    const float sw = sprite->width(), sh = sprite->height();
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * (b.x / sw), uv.xMax() - uv.width * (b.z / sw),
                         uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * (b.y / sh), uv.yMax() - uv.height * (b.w / sh),
                         uv.yMax()};
    // Sheet pixels of each slice (from the sheet's top-left corner), to find the solid ones.
    const Rect& sr = sprite->rect();
    const float px[4] = {sr.x, sr.x + b.x, sr.x + sr.width - b.z, sr.x + sr.width};
    // Runs from large y to small so that row 0 is the bottom row, as in ys and vs; hence py[y + 1]
    // is the upper edge of a cell. A 30 pixel high sprite at y 0 with borders of 10 gives 30, 20,
    // 10, 0.
    const float py[4] = {sr.y + sr.height, sr.y + sr.height - b.y, sr.y + b.w, sr.y};  // bottom row first
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            const Rect sheet = Rect::MinMaxRect(px[x], py[y + 1], px[x + 1], py[y]);
            const bool solid = SolidWhite(*sprite, sheet);
            const Rect place = Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]);
            const Rect part = Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]);
            // Tiled: the middle column and row repeat their slice at its own size from the
            // bottom-left, the last repeat cut short; corners and solid slices are drawn once.
            const float tileW = (x == 1 && tiled && !solid) ? sheet.width * k : place.width;
            const float tileH = (y == 1 && tiled && !solid) ? sheet.height * k : place.height;
            DrawRepeated(ctx, solid ? nullptr : tex, place, part, tileW, tileH, c);
        }
    }
}

void Image::DrawRepeated(const UIDrawContext& ctx, SDL_Texture* tex, const Rect& place, const Rect& part, float tileW,
                         float tileH, Color c) const {
    if (place.width <= 0.0f || place.height <= 0.0f) return;
    // So many repeats that each is a speck: one stretched copy looks the same.
    constexpr float kMaxRepeats = 4096.0f;
    // The negated tests also catch NaN. A tile of zero size, left when the borders use up the
    // whole sprite, would otherwise never advance the loops.
    if (!(tileW > 0.0f) || !(tileH > 0.0f) || (place.width / tileW) * (place.height / tileH) > kMaxRepeats) {
        tileW = place.width;
        tileH = place.height;
    }
    // The small tolerance stops rounding from adding a sliver after the last full tile.
    for (float y = place.yMin(); y < place.yMax() - 1e-4f; y += tileH) {
        const float h = std::min(tileH, place.yMax() - y);
        for (float x = place.xMin(); x < place.xMax() - 1e-4f; x += tileW) {
            const float w = std::min(tileW, place.xMax() - x);
            // The uvs are cut by the same share as the quad. A width of 25 with tiles of 10 draws
            // 10, 10 and 5, the last showing the left half of the slice.
            const Rect uv(part.x, part.y, part.width * w / tileW, part.height * h / tileH);
            DrawLocalRect(ctx, tex, Rect(x, y, w, h), uv, c);
        }
    }
}

void Image::DrawFilled(const UIDrawContext& ctx, SDL_Texture* tex, Color c) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const Rect r = DrawnRect();
    const Rect uv = SpriteUv();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        Rect part = r, partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and uvs shrink together, so the picture is uncovered instead of squashed.
            // At amount 0.25 with origin 1, a rectangle from 0 to 100 shows 75 to 100 with the
            // last quarter of the uvs.
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            if (fillOrigin == 1) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (fillOrigin == 1) {
                part.y = r.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        DrawLocalRect(ctx, tex, part, partUv, c);
        return;
    }
    Vector2 centre;
    float start = 0.0f, full = 360.0f;
    const Vector2 mn = r.min(), mx = r.max();
    // Wraps any origin into 0 to 3 for the tables below, negative ones included: -1 becomes 3.
    const int o = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial360) {
        centre = r.center();
        const float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = starts[o];
    } else if (fillMethod == FillMethod::Radial90) {
        // Corners run bottom-left, top-left, top-right, bottom-right, and each start angle lies
        // along one of that corner's edges: from the bottom-left, a clockwise fill goes from 90
        // (up) to 0 (right).
        const Vector2 corners[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
        const float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};  // clockwise from the edge above the corner
        centre = corners[o];
        start = starts[o];
        full = 90.0f;
    } else {
        // Edge midpoints run bottom, left, top, right. From the bottom one, a clockwise fill goes
        // from 180 through 90 to 0, covering the whole rectangle.
        const Vector2 edges[4] = {
            {r.center().x, mn.y}, {mn.x, r.center().y}, {r.center().x, mx.y}, {mx.x, r.center().y}};
        const float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        centre = edges[o];
        start = starts[o];
        full = 180.0f;
    }
    // Negative is clockwise. A quarter fill from the bottom-left at amount 0.5 sweeps from 90 to
    // 45 when clockwise, and from 0 to 45 otherwise, because its start moves back by the full 90.
    const float sweep = (fillClockwise ? -1.0f : 1.0f) * full * amount;
    // Counter-clockwise partial fills start from the other edge of their quarter or half.
    if (!fillClockwise && fillMethod != FillMethod::Radial360) start -= full;
    // Angles are true angles in the rectangle, so unless it is square, half of a quarter fill does
    // not end exactly at the opposite corner.
    const std::vector<Vector2> pts = Sector(r, centre, start, sweep);
    std::vector<Vector3> world;
    std::vector<Vector2> uvs;
    const Matrix4x4 m = rectTransform()->localToWorldMatrix();
    for (const Vector2& p : pts) {
        world.push_back(m.MultiplyPoint3x4({p.x, p.y, 0.0f}));
        // Each point takes its uv from its relative place in the whole rectangle, so the picture
        // stays still while the fill changes. The floor guards against an empty rectangle.
        const Vector2 f{(p.x - r.xMin()) / std::max(1e-6f, r.width),
                        (p.y - r.yMin()) / std::max(1e-6f, r.height)};
        uvs.push_back({uv.xMin() + uv.width * f.x, uv.yMin() + uv.height * f.y});
    }
    if (ctx.batcher) ctx.batcher->AddFan(tex, world.data(), uvs.data(), static_cast<int>(world.size()), c);
}

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("sprite", sprite);
    v.Field("type", type);
    v.Field("preserveAspect", preserveAspect);
    v.Field("fillCenter", fillCenter);
    v.Field("fillMethod", fillMethod);
    v.Field("fillAmount", fillAmount);
    v.Field("fillClockwise", fillClockwise);
    v.Field("fillOrigin", fillOrigin);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void RawImage::Draw(const UIDrawContext& ctx) {
    if (!rectTransform() || !Visible(ctx)) return;
    const Color c = Tinted(ctx);
    if (c.a <= 0.0f) return;
    const Rect r = rectTransform()->rect();
    // The rectangle shows uvRect of the texture (more than once when it is larger than 1).
    float local = 1.0f;
    // Zero sizes keep the default of 1 and avoid a division by zero. Showing half of a 256 pixel
    // wide texture over 256 units makes 2 units per pixel.
    if (texture && texture->width() > 0 && texture->height() > 0 && uvRect.width != 0 && uvRect.height != 0)
        local = std::max(std::abs(r.width / (texture->width() * uvRect.width)),
                         std::abs(r.height / (texture->height() * uvRect.height)));
    SDL_Texture* tex = TextureOf(ctx, texture.get(), *this, local);
    if (texture && !tex) return;
    Rect uv = texture ? UvOf(*texture) : Rect{0, 0, 1, 1};
    // uvRect is relative to the sprite's own region: if that spans u 0.5 to 1, a uvRect from 0.5
    // to 1 selects 0.75 to 1.
    const Rect sub =
        Rect::MinMaxRect(uv.xMin() + uv.width * uvRect.xMin(), uv.yMin() + uv.height * uvRect.yMin(),
                         uv.xMin() + uv.width * uvRect.xMax(), uv.yMin() + uv.height * uvRect.yMax());
    DrawLocalRect(ctx, tex, r, sub, c);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // Only the part shown counts: a 256 pixel wide texture with a uvRect width of 0.5 sets 128.
    rt->SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("texture", texture);
    v.Field("uvRect", uvRect);
}
