/*
 * Cuts a triangle whose texture coordinates leave the unit square into pieces that each lie within
 * one tile, then moves the pieces into the first tile. SplitAtTextureTiles works out the range of
 * tiles, runs Clip against the four borders of each one and emits what is left as triangles. Clip
 * takes its new border vertices from Lerp, so depth and colours run on smoothly across a cut. No
 * state is kept between calls.
 */
#include "engine/render/TextureTiling.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack in tile units, so that rounding at a border does not add a neighbouring tile: a largest u
// of 1.00005 still ends the range at 1.
constexpr float kEdge = 1e-4f;

}  // namespace

TileVertex Lerp(const TileVertex& p, const TileVertex& q, float t) {
    TileVertex r;
    r.position = Vector2::LerpUnclamped(p.position, q.position, t);
    r.depth = p.depth + (q.depth - p.depth) * t;
    r.uv = Vector2::LerpUnclamped(p.uv, q.uv, t);
    r.color = Color(p.color.r + (q.color.r - p.color.r) * t, p.color.g + (q.color.g - p.color.g) * t,
                    p.color.b + (q.color.b - p.color.b) * t, p.color.a + (q.color.a - p.color.a) * t);
    r.specular = Color(p.specular.r + (q.specular.r - p.specular.r) * t,
                       p.specular.g + (q.specular.g - p.specular.g) * t,
                       p.specular.b + (q.specular.b - p.specular.b) * t, 0);
    return r;
}

namespace {

// Keeps the part of the polygon where uv[axis] * sign >= limit * sign.
void Clip(std::vector<TileVertex>& poly, int axis, float limit, float sign, std::vector<TileVertex>& scratch) {
    scratch.clear();
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const TileVertex& p = poly[i];
        const TileVertex& q = poly[(i + 1) % n];
        // Signed distances to the border, positive on the kept side; a sign of -1 keeps the part
        // below the limit.
        const float dp = (p.uv[axis] - limit) * sign, dq = (q.uv[axis] - limit) * sign;
        if (dp >= 0) scratch.push_back(p);
        // The signs differ here, so dp - dq cannot be zero. An edge from u 0.5 to 1.5 cut at 1
        // with sign -1 has dp 0.5 and dq -0.5, so t is 0.5.
        if ((dp >= 0) != (dq >= 0)) scratch.push_back(Lerp(p, q, dp / (dp - dq)));
    }
    poly.swap(scratch);
}

bool Inside(float v) { return v >= -kEdge && v <= 1 + kEdge; }

}  // namespace

void SplitAtTextureTiles(const TileVertex& a, const TileVertex& b, const TileVertex& c, std::vector<TileVertex>& out) {
    if (Inside(a.uv.x) && Inside(a.uv.y) && Inside(b.uv.x) && Inside(b.uv.y) && Inside(c.uv.x) && Inside(c.uv.y)) {
        for (const TileVertex* v : {&a, &b, &c}) {
            TileVertex w = *v;
            w.uv = Vector2(std::clamp(w.uv.x, 0.0f, 1.0f), std::clamp(w.uv.y, 0.0f, 1.0f));
            out.push_back(w);
        }
        return;
    }
    // Whole tiles covered, the end exclusive: u from 0.5 to 2.25 gives u0 = 0 and u1 = 3, three
    // columns.
    const float u0 = std::floor(std::min({a.uv.x, b.uv.x, c.uv.x}) + kEdge);
    const float u1 = std::ceil(std::max({a.uv.x, b.uv.x, c.uv.x}) - kEdge);
    const float v0 = std::floor(std::min({a.uv.y, b.uv.y, c.uv.y}) + kEdge);
    const float v1 = std::ceil(std::max({a.uv.y, b.uv.y, c.uv.y}) - kEdge);
    // A wildly tiled triangle would explode into pieces; past this it is drawn clamped instead.
    if ((u1 - u0) * (v1 - v0) > 4096) {
        for (const TileVertex* v : {&a, &b, &c}) {
            TileVertex w = *v;
            w.uv = Vector2(std::clamp(w.uv.x, 0.0f, 1.0f), std::clamp(w.uv.y, 0.0f, 1.0f));
            out.push_back(w);
        }
        return;
    }
    std::vector<TileVertex> poly, scratch;
    for (float tu = u0; tu < u1; tu += 1) {
        for (float tv = v0; tv < v1; tv += 1) {
            poly.assign({a, b, c});
            Clip(poly, 0, tu, 1, scratch);
            if (poly.size() >= 3) Clip(poly, 0, tu + 1, -1, scratch);
            if (poly.size() >= 3) Clip(poly, 1, tv, 1, scratch);
            if (poly.size() >= 3) Clip(poly, 1, tv + 1, -1, scratch);
            if (poly.size() < 3) continue;
            // The clamp takes off the rounding that Lerp can leave just outside the tile.
            for (TileVertex& p : poly)
                p.uv = Vector2(std::clamp(p.uv.x - tu, 0.0f, 1.0f), std::clamp(p.uv.y - tv, 0.0f, 1.0f));
            // Clipping a triangle by straight borders leaves it convex, so a fan from the first
            // vertex covers it: five vertices give three triangles.
            for (size_t i = 1; i + 1 < poly.size(); ++i) {
                out.push_back(poly[0]);
                out.push_back(poly[i]);
                out.push_back(poly[i + 1]);
            }
        }
    }
}
