#include "engine/render/GeometryDrawer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/math/Hash64.h"
#include "engine/render/EdgeFringe.h"
#include "engine/render/TextureCache.h"

namespace {

Uint8 ToByte(float f) { return (Uint8)std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f); }

SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Vertices whose highlight is below this add nothing visible and are not drawn a second time.
constexpr float kVisibleSpecular = 3.0f / 255.0f;

// How large a texture shows on a set of faces: device pixels per texture pixel, weighted by how
// much of the screen each face covers (so steep faces at a sphere's rim do not pull it down).
class ShownScale {
public:
    void Add(const TileVertex& a, const TileVertex& b, const TileVertex& c) {
        const float screen = std::fabs(Cross(b.position - a.position, c.position - a.position));
        const float texels = std::fabs(Cross(b.uv - a.uv, c.uv - a.uv));
        if (!(screen > 0) || !(texels > 0) || !std::isfinite(screen) || !std::isfinite(texels)) return;
        weighted_ += screen * std::sqrt(screen / texels);
        total_ += screen;
    }
    // For a sprite's texture coordinates (0..1 across the sprite).
    float Of(const Sprite& sprite) const {
        const float texelArea = sprite.rect().width * sprite.rect().height;
        if (!(total_ > 0) || !(texelArea > 0)) return 1.0f;
        return static_cast<float>(weighted_ / total_) / std::sqrt(texelArea);
    }

private:
    static float Cross(Vector2 p, Vector2 q) { return p.x * q.y - p.y * q.x; }
    double weighted_ = 0, total_ = 0;
};

}  // namespace

GeometryDrawer::GeometryDrawer(SDL_Renderer* renderer, DrawList& out, const CameraView& view, float canvasHeight,
                               Color ambient, bool smoothEdges)
    : renderer_(renderer),
      out_(&out),
      view_(view),
      canvasHeight_(canvasHeight),
      scale_(out.scale()),
      ambient_(ambient),
      smoothEdges_(smoothEdges) {}

Vector2 GeometryDrawer::ToDevice(Vector3 screen) const {
    return Vector2(screen.x * scale_, (canvasHeight_ - screen.y) * scale_);
}

bool GeometryDrawer::OutsideView(const TileVertex& a, const TileVertex& b, const TileVertex& c) const {
    const Rect& r = view_.pixelRect;
    const float left = r.x * scale_, right = (r.x + r.width) * scale_;
    const float top = (canvasHeight_ - (r.y + r.height)) * scale_, bottom = (canvasHeight_ - r.y) * scale_;
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (maxX < left || minX > right || maxY < top || minY > bottom) return true;
    const float near = view_.nearClipPlane, far = view_.farClipPlane;
    return a.depth < near || b.depth < near || c.depth < near || a.depth > far || b.depth > far || c.depth > far;
}

namespace {

// Recordings of meshes by everything that went into them, kept while they are drawn.
struct MeshRecording {
    DrawList list;
    int triangles = 0;
    uint64_t used = 0;  // the draw list generation last drawn in
};

std::unordered_map<uint64_t, MeshRecording>& Recordings() {
    static auto* recordings = new std::unordered_map<uint64_t, MeshRecording>();
    return *recordings;
}

}  // namespace

uint64_t GeometryDrawer::MeshKey(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                                 const std::vector<LightSample>& lights) const {
    Hash64 h;
    h.Add(mesh.ContentHash());
    h.Add(localToWorld.m);
    h.Add(surface.lit);
    h.Add(surface.color);
    h.Add(surface.alpha);
    h.Add(surface.texture);
    h.Add(surface.offset);
    h.Add(surface.scale);
    h.Add(surface.specColor);
    h.Add(surface.shininess);
    h.Add(surface.cull);
    for (const LightSample& l : lights) {
        h.Add(l.direction);
        h.Add(l.color);
    }
    h.Add(view_.position);
    h.Add(view_.rotation);
    h.Add(view_.orthographicSize);
    h.Add(view_.nearClipPlane);
    h.Add(view_.farClipPlane);
    h.Add(view_.pixelRect);
    h.Add(canvasHeight_);
    h.Add(scale_);
    h.Add(ambient_);
    h.Add(smoothEdges_);
    h.Add(renderer_);
    // The textures named in a recording may have gone since.
    h.Add(DrawList::textureChanges());
    return h.value();
}

void GeometryDrawer::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                              const std::vector<LightSample>& lights) {
    auto& recordings = Recordings();
    const uint64_t key = MeshKey(mesh, localToWorld, surface, lights);
    auto it = recordings.find(key);
    if (it == recordings.end()) {
        // Textures may be made while recording; the recording stands for the textures as they are after it.
        MeshRecording recording;
        recording.list.Reset(scale_, false);
        DrawList* out = out_;
        const int before = trianglesDrawn_;
        out_ = &recording.list;
        RecordMesh(mesh, localToWorld, surface, lights);
        out_ = out;
        recording.triangles = trianglesDrawn_ - before;
        trianglesDrawn_ = before;
        const uint64_t after = MeshKey(mesh, localToWorld, surface, lights);
        it = recordings.insert_or_assign(after, std::move(recording)).first;
        constexpr size_t kKept = 1024;
        if (recordings.size() > kKept) {
            // The ones not drawn in the last few frames go.
            const uint64_t now = DrawList::generation();
            std::erase_if(recordings, [&](const auto& r) { return r.second.used + 8 < now && r.first != after; });
        }
    }
    it->second.used = DrawList::generation();
    out_->Append(it->second.list);
    trianglesDrawn_ += it->second.triangles;
}

void GeometryDrawer::RecordMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                                const std::vector<LightSample>& lights) {
    if (mesh.vertices.empty() || mesh.triangles.size() < 3 || !mesh.IsValid()) return;
    const bool lit = surface.lit && !mesh.normals.empty();
    const Color tint = surface.color;
    const float alpha = surface.alpha;
    if (alpha <= 0) return;
    const Sprite* texture = mesh.uv.empty() ? nullptr : surface.texture;
    const Vector2 tileScale = surface.scale, tileOffset = surface.offset;
    const Color specColor = surface.specColor;
    const float shininess = surface.shininess;
    const int cull = surface.cull;

    // Normals go through the inverse transpose so that non-uniform scale keeps them perpendicular.
    const Matrix4x4 inverse = localToWorld.inverse();
    const auto& m = localToWorld.m;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    const Vector3 toViewer = -view_.forward();

    vertices_.resize(mesh.vertices.size());
    bool anySpecular = false;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        TileVertex& v = vertices_[i];
        const Vector3 screen = view_.WorldToScreenPoint(localToWorld.MultiplyPoint3x4(mesh.vertices[i]));
        v.position = ToDevice(screen);
        v.depth = screen.z;
        if (!mesh.uv.empty()) {
            const Vector2 uv = mesh.uv[i];
            v.uv = Vector2(uv.x * tileScale.x + tileOffset.x, uv.y * tileScale.y + tileOffset.y);
        }
        Color base = tint;
        float vertexAlpha = alpha;
        if (!mesh.colors.empty()) {
            base = base * mesh.colors[i];
            vertexAlpha *= mesh.colors[i].a;
        }
        if (lit) {
            const Vector3 n = mesh.normals[i];
            const Vector3 wn = Vector3(inverse.m[0][0] * n.x + inverse.m[1][0] * n.y + inverse.m[2][0] * n.z,
                                       inverse.m[0][1] * n.x + inverse.m[1][1] * n.y + inverse.m[2][1] * n.z,
                                       inverse.m[0][2] * n.x + inverse.m[1][2] * n.y + inverse.m[2][2] * n.z)
                                   .normalized();
            const ShadeResult s = Shade(wn, toViewer, lights, ambient_, specColor, shininess);
            v.color = Color(base.r * s.diffuse.r, base.g * s.diffuse.g, base.b * s.diffuse.b, vertexAlpha);
            v.specular = Color(s.specular.r * vertexAlpha, s.specular.g * vertexAlpha, s.specular.b * vertexAlpha, 0);
            anySpecular = anySpecular || v.specular.r > kVisibleSpecular || v.specular.g > kVisibleSpecular ||
                          v.specular.b > kVisibleSpecular;
        } else {
            v.color = Color(base.r, base.g, base.b, vertexAlpha);
            v.specular = Color(0, 0, 0, 0);
        }
    }

    // Cull, then order whole triangles far to near.
    order_.clear();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const TileVertex& a = vertices_[mesh.triangles[t]];
        const TileVertex& b = vertices_[mesh.triangles[t + 1]];
        const TileVertex& c = vertices_[mesh.triangles[t + 2]];
        // SDL's y points down, so a clockwise (front) face has a positive cross product here.
        float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (b.position.y - a.position.y) * (c.position.x - a.position.x);
        if (det < 0) area = -area;
        if (!std::isfinite(area)) continue;  // a broken transform must not reach the rasteriser
        // Faces seen edge-on (thinner than a twentieth of a pixel) cover no pixel; dropping them
        // keeps flat boxes on the fast path.
        const float longest = std::max({(b.position - a.position).sqrMagnitude(), (c.position - b.position).sqrMagnitude(),
                                        (a.position - c.position).sqrMagnitude()});
        if (area * area < 0.0025f * longest) continue;
        if ((cull == 2 && area <= 0) || (cull == 1 && area >= 0)) continue;
        if (OutsideView(a, b, c)) continue;
        order_.emplace_back(a.depth + b.depth + c.depth, (int)t);
    }
    // The texture at the size the drawn faces show it.
    ShownScale shown;
    if (texture)
        for (const auto& [depth, t] : order_)
            shown.Add(vertices_[mesh.triangles[t]], vertices_[mesh.triangles[t + 1]], vertices_[mesh.triangles[t + 2]]);
    SDL_Texture* sdlTexture = texture ? TextureCache::Get(renderer_, *texture, shown.Of(*texture)) : nullptr;
    if (!sdlTexture) texture = nullptr;

    // Flat faces seen square-on (the cloth, the tops of rails, quads lying on the table) go as
    // rectangle copies. Only for small meshes whose every visible triangle pairs into such a face:
    // their faces do not overlap, so the order does not matter.
    if (!order_.empty() && order_.size() % 2 == 0 && order_.size() <= 12) {
        auto quadOf = [&](int t0, int t1, const TileVertex* out[4]) {
            const int* a = &mesh.triangles[t0];
            const int* b = &mesh.triangles[t1];
            int ids[4] = {a[0], a[1], a[2], -1};
            int shared = 0;
            for (int k = 0; k < 3; ++k) {
                if (b[k] == a[0] || b[k] == a[1] || b[k] == a[2])
                    ++shared;
                else
                    ids[3] = b[k];
            }
            if (shared != 2 || ids[3] < 0) return false;
            for (int k = 0; k < 4; ++k) out[k] = &vertices_[ids[k]];
            return true;
        };
        bool allRects = true;
        const TileVertex* quads[6][4];
        for (size_t i = 0; allRects && i < order_.size(); i += 2)
            allRects = quadOf(order_[i].second, order_[i + 1].second, quads[i / 2]) &&
                       RectShaped(quads[i / 2], sdlTexture != nullptr);
        if (allRects) {
            for (size_t i = 0; i < order_.size(); i += 2) TryDrawRect(quads[i / 2], sdlTexture, texture);
            return;
        }
    }
    std::stable_sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });

    if (smoothEdges_) {
        drawn_.clear();
        bool opaque = true;
        for (const auto& [depth, t] : order_) {
            drawn_.push_back(t);
            for (int k = 0; k < 3; ++k) opaque = opaque && vertices_[mesh.triangles[t + k]].color.a >= 1.0f;
        }
        fringe_.clear();
        edges_.AppendMesh(mesh, vertices_, drawn_, fringe_, FringeStyle(opaque, texture));
    }
    visible_.clear();
    for (const auto& [depth, t] : order_) {
        visible_.push_back(vertices_[mesh.triangles[t]]);
        visible_.push_back(vertices_[mesh.triangles[t + 1]]);
        visible_.push_back(vertices_[mesh.triangles[t + 2]]);
    }
    ToTiles(visible_, sdlTexture != nullptr, triangles_);
    Submit(triangles_, sdlTexture, texture, false);
    if (anySpecular) {
        sorted_.clear();
        for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
            auto bright = [](const TileVertex& v) {
                return v.specular.r > kVisibleSpecular || v.specular.g > kVisibleSpecular ||
                       v.specular.b > kVisibleSpecular;
            };
            if (bright(triangles_[i]) || bright(triangles_[i + 1]) || bright(triangles_[i + 2]))
                sorted_.insert(sorted_.end(), triangles_.begin() + i, triangles_.begin() + i + 3);
        }
        Submit(sorted_, nullptr, nullptr, true);
    }
    SubmitFringe(sdlTexture, texture);
}

void GeometryDrawer::ToTiles(const std::vector<TileVertex>& tris, bool textured, std::vector<TileVertex>& out) {
    out.clear();
    if (!textured) {
        out = tris;
    } else {
        for (size_t i = 0; i + 2 < tris.size(); i += 3) SplitAtTextureTiles(tris[i], tris[i + 1], tris[i + 2], out);
    }
}


EdgeFringe::Style GeometryDrawer::FringeStyle(bool opaque, const Sprite* texture) const {
    EdgeFringe::Style style;
    // One and a half pixels: SDL's rasteriser loses about half a pixel at a thin strip's far side.
    style.width = 1.5f;
    style.guard = opaque ? 1.0f : 0.0f;
    style.texture = texture;
    const Rect& r = view_.pixelRect;
    style.left = r.x * scale_;
    style.right = (r.x + r.width) * scale_;
    style.top = (canvasHeight_ - (r.y + r.height)) * scale_;
    style.bottom = (canvasHeight_ - r.y) * scale_;
    return style;
}

void GeometryDrawer::SubmitFringe(SDL_Texture* texture, const Sprite* sprite) {
    if (!smoothEdges_ || fringe_.empty()) return;
    ToTiles(fringe_, texture != nullptr, triangles_);
    Submit(triangles_, texture, sprite, false);
}

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 0.05f; }
bool SameColor(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.5f / 255 && std::fabs(a.g - b.g) < 0.5f / 255 && std::fabs(a.b - b.b) < 0.5f / 255 &&
           std::fabs(a.a - b.a) < 0.5f / 255;
}

}  // namespace

// Four vertices whose positions are the corners of a screen-aligned rectangle, whose texture
// coordinates follow x and y separately inside one tile, and whose colours agree.
bool GeometryDrawer::RectShaped(const TileVertex* const q[4], bool textured) {
    float xs[2] = {q[0]->position.x, q[0]->position.x}, ys[2] = {q[0]->position.y, q[0]->position.y};
    for (int i = 1; i < 4; ++i) {
        const Vector2 p = q[i]->position;
        if (!Near(p.x, xs[0]) && !Near(p.x, xs[1])) {
            if (Near(xs[0], xs[1])) xs[1] = p.x; else return false;
        }
        if (!Near(p.y, ys[0]) && !Near(p.y, ys[1])) {
            if (Near(ys[0], ys[1])) ys[1] = p.y; else return false;
        }
    }
    if (Near(xs[0], xs[1]) || Near(ys[0], ys[1])) return false;
    for (int i = 0; i < 4; ++i) {
        if (!SameColor(q[i]->color, q[0]->color) || !SameColor(q[i]->specular, q[0]->specular)) return false;
        if (!textured) continue;
        const Vector2 uv = q[i]->uv;
        if (uv.x < -1e-4f || uv.x > 1 + 1e-4f || uv.y < -1e-4f || uv.y > 1 + 1e-4f) return false;
        // Same column, same u; same row, same v.
        for (int j = 0; j < 4; ++j) {
            if (Near(q[j]->position.x, q[i]->position.x) && std::fabs(q[j]->uv.x - uv.x) > 1e-4f) return false;
            if (Near(q[j]->position.y, q[i]->position.y) && std::fabs(q[j]->uv.y - uv.y) > 1e-4f) return false;
        }
    }
    return true;
}

bool GeometryDrawer::TryDrawRect(const TileVertex* const q[4], SDL_Texture* texture, const Sprite* sprite) {
    if (!RectShaped(q, texture != nullptr)) return false;
    const TileVertex* topLeft = q[0];
    const TileVertex* bottomRight = q[0];
    for (int i = 1; i < 4; ++i) {
        if (q[i]->position.x + q[i]->position.y < topLeft->position.x + topLeft->position.y) topLeft = q[i];
        if (q[i]->position.x + q[i]->position.y > bottomRight->position.x + bottomRight->position.y) bottomRight = q[i];
    }
    // Edges on whole device pixels, each rounded on its own, so faces that meet meet on the device
    // with no gap and no overlap.
    const float left = std::round(topLeft->position.x), right = std::round(bottomRight->position.x);
    const float top = std::round(topLeft->position.y), bottom = std::round(bottomRight->position.y);
    trianglesDrawn_ += 2;
    if (right <= left || bottom <= top) return true;  // thinner than half a pixel: covers none
    SDL_FRect dst{left, top, right - left, bottom - top};
    const Color c = q[0]->color;
    if (texture) {
        // The sprite's window on its sheet, as fractions: the texture may be the sheet at another size.
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        if (sprite && sprite->surface()) {
            const float sw = (float)sprite->surface()->w, sh = (float)sprite->surface()->h;
            u0 = sprite->rect().x / sw;
            v0 = sprite->rect().y / sh;
            du = sprite->rect().width / sw;
            dv = sprite->rect().height / sh;
        }
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const float w = (float)tw, h = (float)th;
        // Sheet coordinates of the rectangle's left/right and top/bottom edges (SDL's v runs down).
        const float uL = u0 + topLeft->uv.x * du, uR = u0 + bottomRight->uv.x * du;
        const float vT = v0 + (1 - topLeft->uv.y) * dv, vB = v0 + (1 - bottomRight->uv.y) * dv;
        const int flip = (uL > uR ? SDL_FLIP_HORIZONTAL : 0) | (vT > vB ? SDL_FLIP_VERTICAL : 0);
        const SDL_Rect src{(int)std::lround(std::min(uL, uR) * w), (int)std::lround(std::min(vT, vB) * h),
                           std::max(1, (int)std::lround(std::fabs(uR - uL) * w)),
                           std::max(1, (int)std::lround(std::fabs(vB - vT) * h))};
        // A texture made for (about) the size it shows at, such as the cloth, is copied at exactly
        // its own size: a straight blit, where a copy stretched by a pixel is filtered throughout.
        if (std::fabs(dst.w - src.w) <= 2 && std::fabs(dst.h - src.h) <= 2)
            dst = SDL_FRect{std::round(dst.x + (dst.w - src.w) * 0.5f), std::round(dst.y + (dst.h - src.h) * 0.5f),
                            (float)src.w, (float)src.h};
        const bool opaque = ToByte(c.a) == 255 && sprite && TextureCache::IsOpaque(*sprite);
        out_->Copy(texture, src, dst, ToSdl(c), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
                  static_cast<SDL_RendererFlip>(flip));
    } else {
        out_->Fill(dst, ToSdl(c), ToByte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const Color sp = q[0]->specular;
    if (sp.r > kVisibleSpecular || sp.g > kVisibleSpecular || sp.b > kVisibleSpecular)
        out_->Fill(dst, SDL_Color{ToByte(sp.r), ToByte(sp.g), ToByte(sp.b), 255}, SDL_BLENDMODE_ADD);
    return true;
}

void GeometryDrawer::DrawQuad(const Vector3 corners[4], const Vector2 uvs[4], Color color, const Sprite* sprite) {
    if (color.a <= 0) return;
    TileVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 screen = view_.WorldToScreenPoint(corners[i]);
        v[i].position = ToDevice(screen);
        v[i].depth = screen.z;
        v[i].uv = uvs[i];
        v[i].color = color;
    }
    ShownScale shown;
    shown.Add(v[0], v[1], v[2]);
    shown.Add(v[0], v[2], v[3]);
    SDL_Texture* sdlTexture = sprite ? TextureCache::Get(renderer_, *sprite, shown.Of(*sprite)) : nullptr;
    if (!sdlTexture) sprite = nullptr;
    for (const TileVertex& c : v)
        if (!std::isfinite(c.position.x) || !std::isfinite(c.position.y)) return;
    const TileVertex* quad[4] = {&v[0], &v[1], &v[2], &v[3]};
    if (!OutsideView(v[0], v[1], v[2]) && TryDrawRect(quad, sdlTexture, sprite)) return;
    visible_.clear();
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; k += 3) {
        const TileVertex &a = v[order[k]], &b = v[order[k + 1]], &c = v[order[k + 2]];
        if (!OutsideView(a, b, c)) visible_.insert(visible_.end(), {a, b, c});
    }
    if (smoothEdges_) {
        const bool opaque = color.a >= 1.0f;
        fringe_.clear();
        edges_.Append(visible_, fringe_, FringeStyle(opaque, sprite));
    }
    ToTiles(visible_, sdlTexture != nullptr, triangles_);
    Submit(triangles_, sdlTexture, sprite, false);
    SubmitFringe(sdlTexture, sprite);
}

void GeometryDrawer::Submit(const std::vector<TileVertex>& tris, SDL_Texture* texture, const Sprite* sprite,
                            bool specularPass) {
    if (tris.empty()) return;
    // Coordinates inside the sprite become coordinates on its sheet (SDL counts v from the top).
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    // Kept half a texel inside the sheet: the software rasteriser reads a coordinate of exactly 1
    // one texel past the end of the picture.
    float uMin = 0, uMax = 1, vMin = 0, vMax = 1;
    if (sprite && sprite->surface()) {
        const float w = (float)sprite->surface()->w, h = (float)sprite->surface()->h;
        uMin = 0.5f / w;
        uMax = 1.0f - uMin;
        vMin = 0.5f / h;
        vMax = 1.0f - vMin;
        u0 = sprite->rect().x / w;
        v0 = sprite->rect().y / h;
        du = sprite->rect().width / w;
        dv = sprite->rect().height / h;
    }
    sdl_.resize(tris.size());
    for (size_t i = 0; i < tris.size(); ++i) {
        const TileVertex& t = tris[i];
        SDL_Vertex& s = sdl_[i];
        s.position = SDL_FPoint{t.position.x, t.position.y};
        if (specularPass) {
            s.color = ToSdl(Color(t.specular.r, t.specular.g, t.specular.b, 1));
            s.tex_coord = SDL_FPoint{0, 0};
        } else {
            s.color = ToSdl(t.color);
            // fmax/fmin also turn a NaN into a coordinate inside the sheet.
            s.tex_coord = SDL_FPoint{std::fmax(uMin, std::fmin(uMax, u0 + t.uv.x * du)),
                                     std::fmax(vMin, std::fmin(vMax, v0 + (1.0f - t.uv.y) * dv))};
        }
    }
    // Opaque surfaces skip blending: the software rasteriser is much faster without it.
    bool opaque = !specularPass && (!texture || (sprite && TextureCache::IsOpaque(*sprite)));
    for (size_t i = 0; opaque && i < sdl_.size(); ++i) opaque = sdl_[i].color.a == 255;
    const SDL_BlendMode blend = specularPass ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The vertex colours carry the tint.
    out_->Geometry(specularPass ? nullptr : texture, blend, sdl_.data(), (int)sdl_.size());
    trianglesDrawn_ += (int)tris.size() / 3;
}
