#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/TextureTiling.h"

class Mesh;
class Sprite;

// Smooth edges where the renderer cannot multisample (SDL's software renderer): a strip along the
// outline of what was drawn that fades from the outline's own colour and texture to transparent.
// Drawn blended over what lies behind, it stands in for the coverage the edge pixels would have
// had, so rims and lines no longer step.
//
// The outline is found on positions, not indices: edges that two triangles share are inside even
// when their vertices are duplicated (a sphere's texture seam, its poles). Positions are device
// pixels. SDL's software renderer pays for every blended triangle (it blends through a temporary
// surface of the triangle's bounding box), so the strip is kept to few, short triangles: runs of
// outline edges that bend by less than a quarter pixel are drawn as one, and stretches where the
// texture is already clear get no strip.
//
// The strip runs from the outline, in the shape's colour, to `width` pixels outside it, clear: the
// shape ends in a ramp of coverage, as if its edge pixels were sampled many times (its outline is
// a pixel fatter, a look that suits rims and lines). Strips along long edges are cut into pieces
// whose corners SDL rounds to half pixels; there a guard band reaching `guard` pixels under the
// shape closes the pinholes the rounding leaves (opaque shapes only: a translucent one would be
// blended twice there). `texture`, when given, is what the shape is textured with (coordinates
// inside the sprite, repeating).
class EdgeFringe {
public:
    struct Style {
        float width = 1.5f;  // from the outline outwards
        float guard = 0.0f;  // depth of the guard band under the shape, where a strip is cut (0: none)
        const Sprite* texture = nullptr;
        // Device pixels that are drawn; stretches of outline outside get no strip. Empty: all.
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    // The fringe of loose triangles (three vertices each), appended to `out` as triangles.
    void Append(const std::vector<TileVertex>& tris, std::vector<TileVertex>& out, const Style& style);
    // The fringe of the triangles `drawn` (offsets into mesh.triangles) of a mesh whose vertices
    // are drawn at `vertices`. Which mesh edges meet is worked out once per mesh shape.
    void AppendMesh(const Mesh& mesh, const std::vector<TileVertex>& vertices, const std::vector<int>& drawn,
                    std::vector<TileVertex>& out, const Style& style);
private:
    struct Side {
        uint32_t p, q, third;  // an outline edge from vertex p to q, and the vertex inside
        Vector2 normal;        // outward
    };
    // A point a run passes through: one position, as the vertex of the arriving and of the leaving
    // edge, which may differ in everything else (a texture seam).
    struct Corner {
        uint32_t arriving, leaving;
        uint32_t side;  // the edge leaving it (the last edge, at a run's end)
    };

    void Begin(size_t points);
    void AddSide(const std::vector<TileVertex>& verts, uint32_t p, uint32_t q, uint32_t third);
    void WalkRuns();
    void EmitRuns(const std::vector<TileVertex>& verts, std::vector<TileVertex>& out, const Style& style);
    void EmitRun(const std::vector<TileVertex>& verts, size_t begin, size_t end, bool closed,
                 std::vector<TileVertex>& out, const Style& style);

    std::vector<uint32_t> ids_;    // per vertex: its point (vertices at one position share one)
    std::vector<int32_t> ends_;    // per point: the two outline edges there (-1 none, -2 more)
    std::vector<Side> sides_;
    std::vector<Corner> corners_;  // the runs of the outline, one after another
    std::vector<size_t> runs_;     // where each run starts in corners_, then the end
    std::vector<uint8_t> closed_;  // per run: a loop, whose last corner is its first
    std::vector<uint8_t> visited_;
    std::vector<uint32_t> kept_;
    struct EdgeRef {
        uint64_t key;   // both ends' points, the smaller first
        uint32_t tri;   // offset of its triangle's first vertex
        uint32_t side;  // which of the triangle's edges, 0..2
    };
    std::vector<std::pair<uint64_t, uint32_t>> byPosition_;
    std::vector<EdgeRef> edgeRefs_;
    std::vector<uint8_t> drawn_;
};
