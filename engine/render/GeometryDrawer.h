#pragma once
#include <SDL.h>

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/EdgeFringe.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"
#include "engine/render/SurfaceParams.h"
#include "engine/render/TextureTiling.h"

// Turns meshes and quads into draw commands for one camera: CPU transform, per-vertex lighting,
// back-face culling, far-to-near triangle order inside a mesh (no depth buffer), and texture
// tiling. Cameras map the world to canvas pixels; the drawer records at device pixels (the list's
// scale per canvas pixel). Textures are made for `renderer`. With `smoothEdges` the outlines of
// meshes and turned quads get a soft fringe (for renderers that do not multisample).
class GeometryDrawer {
public:
    GeometryDrawer(SDL_Renderer* renderer, DrawList& out, const CameraView& view, float canvasHeight, Color ambient,
                   bool smoothEdges = false);

    // Meshes drawn as they were in an earlier frame (same mesh, place, material, lights, camera,
    // textures) take the commands recorded then: a still table costs next to nothing to record.
    void DrawMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                  const std::vector<LightSample>& lights);
    // A flat unlit quad, corners in world space in the order bottom-left, top-left, top-right,
    // bottom-right, with texture coordinates inside the sprite (0..1, v up). Drawn from both sides.
    void DrawQuad(const Vector3 corners[4], const Vector2 uvs[4], Color color, const Sprite* sprite);

    // Triangles submitted so far (for the frame statistics).
    int trianglesDrawn() const { return trianglesDrawn_; }

private:
    struct Projected {
        Vector2 position;
        float depth;
    };
    void RecordMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                    const std::vector<LightSample>& lights);
    uint64_t MeshKey(const Mesh& mesh, const Matrix4x4& localToWorld, const SurfaceParams& surface,
                     const std::vector<LightSample>& lights) const;
    // A camera's screen point (canvas pixels, y up) on the device (y down).
    Vector2 ToDevice(Vector3 screen) const;
    void Submit(const std::vector<TileVertex>& tris, SDL_Texture* texture, const Sprite* sprite, bool specularPass);
    // `tris` cut at texture tile borders when textured, into `out`; for the software renderer
    // (the one without multisampling) long slivers are cut up too.
    void ToTiles(const std::vector<TileVertex>& tris, bool textured, std::vector<TileVertex>& out);
    EdgeFringe::Style FringeStyle(bool opaque, const Sprite* texture) const;
    // Draws the soft outline worked out into fringe_ (after the shape itself).
    void SubmitFringe(SDL_Texture* texture, const Sprite* sprite);
    bool OutsideView(const TileVertex& a, const TileVertex& b, const TileVertex& c) const;
    // Draws four vertices as one rectangle copy when they are a screen-aligned rectangle with an
    // aligned texture window inside one tile and one colour: SDL copies rectangles far faster than
    // it fills triangles. False (nothing drawn) otherwise.
    bool TryDrawRect(const TileVertex* const quad[4], SDL_Texture* texture, const Sprite* sprite);
    static bool RectShaped(const TileVertex* const quad[4], bool textured);

    SDL_Renderer* renderer_;
    DrawList* out_;
    CameraView view_;
    float canvasHeight_;
    float scale_;
    Color ambient_;
    bool smoothEdges_;
    int trianglesDrawn_ = 0;

    // Scratch buffers kept between draws to avoid allocations per frame.
    std::vector<TileVertex> vertices_;
    std::vector<TileVertex> visible_;  // the triangles drawn, before cutting at tile borders
    std::vector<TileVertex> triangles_;
    std::vector<TileVertex> fringe_;
    std::vector<int> drawn_;
    EdgeFringe edges_;
    std::vector<TileVertex> sorted_;
    std::vector<std::pair<float, int>> order_;
    std::vector<SDL_Vertex> sdl_;
};
