#include "engine/render/GeometryDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

Uint8 ToByte(float f) { return (Uint8)std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f); }

SDL_Color ToSdl(Color c) { return SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Vertices whose highlight is below this add nothing visible and are not drawn a second time.
constexpr float kVisibleSpecular = 1.5f / 255.0f;

}  // namespace

GeometryDrawer::GeometryDrawer(SDL_Renderer* renderer, const CameraView& view, float canvasHeight, Color ambient)
    : renderer_(renderer), view_(view), canvasHeight_(canvasHeight), ambient_(ambient) {}

bool GeometryDrawer::OutsideView(const TileVertex& a, const TileVertex& b, const TileVertex& c) const {
    const Rect& r = view_.pixelRect;
    const float top = canvasHeight_ - (r.y + r.height), bottom = canvasHeight_ - r.y;
    const float minX = std::min({a.position.x, b.position.x, c.position.x});
    const float maxX = std::max({a.position.x, b.position.x, c.position.x});
    const float minY = std::min({a.position.y, b.position.y, c.position.y});
    const float maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (maxX < r.x || minX > r.x + r.width || maxY < top || minY > bottom) return true;
    const float near = view_.nearClipPlane, far = view_.farClipPlane;
    return a.depth < near || b.depth < near || c.depth < near || a.depth > far || b.depth > far || c.depth > far;
}

void GeometryDrawer::DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                              const std::vector<LightSample>& lights) {
    if (mesh.vertices.empty() || mesh.triangles.size() < 3 || !mesh.IsValid()) return;
    const bool lit = surface.lit && !mesh.normals.empty();
    const Color tint = surface.color;
    const float alpha = surface.alpha;
    if (alpha <= 0) return;
    const Sprite* texture = mesh.uv.empty() ? nullptr : surface.texture;
    SDL_Texture* sdlTexture = texture ? TextureCache::Get(renderer_, *texture) : nullptr;
    if (!sdlTexture) texture = nullptr;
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
        v.position = Vector2(screen.x, canvasHeight_ - screen.y);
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
        if ((cull == 2 && area <= 0) || (cull == 1 && area >= 0)) continue;
        if (OutsideView(a, b, c)) continue;
        order_.emplace_back(a.depth + b.depth + c.depth, (int)t);
    }
    std::stable_sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first > y.first; });

    triangles_.clear();
    for (const auto& [depth, t] : order_) {
        const TileVertex& a = vertices_[mesh.triangles[t]];
        const TileVertex& b = vertices_[mesh.triangles[t + 1]];
        const TileVertex& c = vertices_[mesh.triangles[t + 2]];
        if (sdlTexture) {
            SplitAtTextureTiles(a, b, c, triangles_);
        } else {
            triangles_.push_back(a);
            triangles_.push_back(b);
            triangles_.push_back(c);
        }
    }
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
}

void GeometryDrawer::DrawQuad(const Vector3 corners[4], const Vector2 uvs[4], Color color, const Sprite* sprite) {
    if (color.a <= 0) return;
    SDL_Texture* sdlTexture = sprite ? TextureCache::Get(renderer_, *sprite) : nullptr;
    if (!sdlTexture) sprite = nullptr;
    TileVertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 screen = view_.WorldToScreenPoint(corners[i]);
        v[i].position = Vector2(screen.x, canvasHeight_ - screen.y);
        v[i].depth = screen.z;
        v[i].uv = uvs[i];
        v[i].color = color;
    }
    triangles_.clear();
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; k += 3) {
        const TileVertex &a = v[order[k]], &b = v[order[k + 1]], &c = v[order[k + 2]];
        if (OutsideView(a, b, c)) continue;
        if (sdlTexture)
            SplitAtTextureTiles(a, b, c, triangles_);
        else
            triangles_.insert(triangles_.end(), {a, b, c});
    }
    Submit(triangles_, sdlTexture, sprite, false);
}

void GeometryDrawer::Submit(const std::vector<TileVertex>& tris, SDL_Texture* texture, const Sprite* sprite,
                            bool specularPass) {
    if (tris.empty()) return;
    // Coordinates inside the sprite become coordinates on its sheet (SDL counts v from the top).
    float u0 = 0, v0 = 0, du = 1, dv = 1;
    if (sprite && sprite->surface()) {
        const float w = (float)sprite->surface()->w, h = (float)sprite->surface()->h;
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
            s.tex_coord = SDL_FPoint{std::clamp(u0 + t.uv.x * du, 0.0f, 1.0f), std::clamp(v0 + (1.0f - t.uv.y) * dv, 0.0f, 1.0f)};
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, specularPass ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, specularPass ? nullptr : texture, sdl_.data(), (int)sdl_.size(), nullptr, 0);
    trianglesDrawn_ += (int)tris.size() / 3;
}
