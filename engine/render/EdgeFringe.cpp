#include "engine/render/EdgeFringe.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/render/Mesh.h"

namespace {

// Points closer than a sixteenth of a pixel are one point.
constexpr double kSnap = 16.0;
// Outline corners this close to a straight line through their neighbours are dropped.
constexpr float kStraight = 0.25f;
// Short enough that no piece's bounding box is large, long enough to keep the count down.
constexpr float kMaxPiece = 32.0f;
// Texture or vertex alpha below this along an edge: already clear, no strip needed.
constexpr float kClear = 8.0f / 255.0f;
constexpr uint32_t kNone = 0xffffffffu;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

uint64_t PairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b); }

// A position on a grid, as one number (offset so that truncation rounds).
uint64_t GridKey(double x, double y, double cell) {
    constexpr double kOffset = 1073741824.5;
    return (static_cast<uint64_t>(static_cast<uint32_t>(x / cell + kOffset)) << 32) |
           static_cast<uint32_t>(y / cell + kOffset);
}

// The shape's own vertex at `point` inside its triangle (a, b, c): attributes blended by the
// point's barycentric weights, kept inside the triangle so a sliver does not extrapolate.
TileVertex Inside(const TileVertex& a, const TileVertex& b, const TileVertex& c, Vector2 point) {
    const Vector2 ab = b.position - a.position, ac = c.position - a.position, ap = point - a.position;
    const float d = Cross(ab, ac);
    TileVertex v = a;
    if (std::fabs(d) > 1e-6f) {
        // point = a + wb (b - a) + wc (c - a)
        const float wb = std::max(0.0f, Cross(ap, ac) / d);
        const float wc = std::max(0.0f, Cross(ab, ap) / d);
        const float sum = wb + wc;
        if (sum > 0) v = Lerp(a, Lerp(b, c, wc / sum), std::min(sum, 1.0f));
    }
    v.position = point;
    return v;
}

TileVertex Faded(const TileVertex& inner, Vector2 position) {
    TileVertex v = inner;
    v.position = position;
    v.color.a = 0.0f;
    v.specular = Color(0, 0, 0, 0);
    return v;
}

// Alpha of the nearest texel at a repeating coordinate inside the sprite (v up).
float TexelAlpha(const Sprite& sprite, Vector2 uv) {
    const SDL_Surface* sheet = sprite.surface();
    if (!sheet || sheet->format->format != SDL_PIXELFORMAT_RGBA32) return 1.0f;
    const Rect& r = sprite.rect();
    const float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    const int x = std::clamp(static_cast<int>(r.x + u * r.width), 0, sheet->w - 1);
    const int y = std::clamp(static_cast<int>(r.y + (1.0f - v) * r.height), 0, sheet->h - 1);
    return static_cast<const Uint8*>(sheet->pixels)[y * sheet->pitch + x * 4 + 3] / 255.0f;
}

float AlphaAt(const TileVertex& v, const Sprite* texture) {
    return texture ? v.color.a * TexelAlpha(*texture, v.uv) : v.color.a;
}

// The direction a strip's edges move at a corner, per pixel of width: along the mean of the two
// normals, lengthened so that both sides keep their full width (a mitre), at most twice.
Vector2 Mitre(Vector2 in, Vector2 out) {
    const Vector2 sum = in + out;
    const float sq = sum.sqrMagnitude();
    if (sq < 0.09f) return out;  // a hairpin: no sensible mitre
    return Vector2::ClampMagnitude(sum * (2.0f / sq), 2.0f);
}

// Which edges of a mesh meet: its vertices welded by position (seams and poles are one point),
// every edge with the one or two triangles it borders. Made once per mesh shape.
struct Topology {
    struct Pair {
        uint32_t tri0, tri1;    // offsets into the triangle list; tri1 kNone for an open edge
        uint8_t side0, side1;   // which edge of each
    };
    uint64_t signature = 0;
    std::vector<uint32_t> points;  // per vertex
    uint32_t pointCount = 0;
    std::vector<Pair> pairs;
    uint64_t lastUse = 0;
};

void Build(const Mesh& mesh, Topology& topo) {
    const size_t n = mesh.vertices.size();
    // Weld on a grid a millionth of the mesh's size: seam vertices differ by rounding only.
    float extent = 0;
    for (const Vector3& v : mesh.vertices)
        extent = std::max({extent, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    const double cell = std::max(1e-12, extent * 1e-6);
    struct Keyed {
        uint64_t xy;
        uint32_t z, index;
    };
    std::vector<Keyed> keyed(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& v = mesh.vertices[i];
        keyed[i] = {GridKey(v.x, v.y, cell), static_cast<uint32_t>(GridKey(v.z, 0, cell) >> 32), static_cast<uint32_t>(i)};
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.xy != b.xy ? a.xy < b.xy : a.z < b.z; });
    topo.points.assign(n, 0);
    uint32_t id = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (keyed[i].xy != keyed[i - 1].xy || keyed[i].z != keyed[i - 1].z)) ++id;
        topo.points[keyed[i].index] = id;
    }
    topo.pointCount = n ? id + 1 : 0;

    struct Ref {
        uint64_t key;
        uint32_t tri, side;
    };
    std::vector<Ref> refs;
    refs.reserve(mesh.triangles.size());
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        for (uint32_t s = 0; s < 3; ++s) {
            const uint32_t a = topo.points[mesh.triangles[t + s]], b = topo.points[mesh.triangles[t + (s + 1) % 3]];
            if (a != b) refs.push_back({PairKey(a, b), static_cast<uint32_t>(t), s});
        }
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) { return a.key < b.key; });
    topo.pairs.clear();
    for (size_t i = 0; i < refs.size();) {
        size_t j = i + 1;
        while (j < refs.size() && refs[j].key == refs[i].key) ++j;
        // Edges where more than two triangles meet are left inside.
        if (j - i <= 2)
            topo.pairs.push_back({refs[i].tri, j - i == 2 ? refs[i + 1].tri : kNone, static_cast<uint8_t>(refs[i].side),
                                  static_cast<uint8_t>(j - i == 2 ? refs[i + 1].side : 0)});
        i = j;
    }
}

const Topology& TopologyOf(const Mesh& mesh) {
    // Keyed by the mesh's address and checked against its contents: runtime meshes refilled every
    // frame are rebuilt, and a new mesh at an old address is not mistaken for it.
    static auto* cache = new std::unordered_map<const Mesh*, Topology>();
    static uint64_t clock = 0;
    constexpr size_t kCapacity = 256;
    const uint64_t signature = mesh.ContentHash();
    Topology& topo = (*cache)[&mesh];
    topo.lastUse = ++clock;
    if (topo.signature != signature || topo.points.size() != mesh.vertices.size()) {
        Build(mesh, topo);
        topo.signature = signature;
    }
    if (cache->size() > kCapacity) {
        // Forget the half used longest ago.
        std::vector<uint64_t> uses;
        for (const auto& [m, t] : *cache) uses.push_back(t.lastUse);
        std::nth_element(uses.begin(), uses.begin() + uses.size() / 2, uses.end());
        const uint64_t cut = uses[uses.size() / 2];
        std::erase_if(*cache, [&](const auto& entry) { return entry.second.lastUse < cut; });
        return (*cache)[&mesh];
    }
    return topo;
}

float SignedArea(const TileVertex& a, const TileVertex& b, const TileVertex& c) {
    return Cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void EdgeFringe::Begin(size_t points) {
    ends_.assign(points * 2, -1);
    sides_.clear();
}

void EdgeFringe::AddSide(const std::vector<TileVertex>& verts, uint32_t p, uint32_t q, uint32_t third) {
    Vector2 normal = Vector2::Perpendicular(verts[q].position - verts[p].position).normalized();
    if (Vector2::Dot(normal, verts[third].position - verts[p].position) > 0) normal = -normal;
    const auto side = static_cast<int32_t>(sides_.size());
    sides_.push_back({p, q, third, normal});
    for (uint32_t point : {ids_[p], ids_[q]}) {
        int32_t* e = &ends_[point * 2];
        if (e[0] == -1)
            e[0] = side;
        else if (e[1] == -1 && e[0] != -2)
            e[1] = side;
        else
            e[0] = e[1] = -2;  // the outline branches here: runs stop at it
    }
}

void EdgeFringe::Append(const std::vector<TileVertex>& tris, std::vector<TileVertex>& out, const Style& style) {
    const size_t count = tris.size() / 3 * 3;
    if (count == 0 || !(style.width > 0)) return;
    byPosition_.resize(count);
    for (size_t i = 0; i < count; ++i)
        byPosition_[i] = {GridKey(tris[i].position.x, tris[i].position.y, 1.0 / kSnap), static_cast<uint32_t>(i)};
    std::sort(byPosition_.begin(), byPosition_.end());
    ids_.resize(count);
    uint32_t id = 0;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && byPosition_[i].first != byPosition_[i - 1].first) ++id;
        ids_[byPosition_[i].second] = id;
    }
    edgeRefs_.clear();
    for (size_t t = 0; t < count; t += 3)
        for (uint32_t s = 0; s < 3; ++s) {
            const uint32_t a = ids_[t + s], b = ids_[t + (s + 1) % 3];
            if (a != b) edgeRefs_.push_back({PairKey(a, b), static_cast<uint32_t>(t), s});
        }
    std::sort(edgeRefs_.begin(), edgeRefs_.end(), [](const EdgeRef& a, const EdgeRef& b) { return a.key < b.key; });
    Begin(id + 1);
    for (size_t i = 0; i < edgeRefs_.size();) {
        size_t j = i + 1;
        while (j < edgeRefs_.size() && edgeRefs_[j].key == edgeRefs_[i].key) ++j;
        if (j == i + 1) {
            const uint32_t t = edgeRefs_[i].tri, s = edgeRefs_[i].side;
            AddSide(tris, t + s, t + (s + 1) % 3, t + (s + 2) % 3);
        }
        i = j;
    }
    EmitRuns(tris, out, style);
}

void EdgeFringe::AppendMesh(const Mesh& mesh, const std::vector<TileVertex>& vertices, const std::vector<int>& drawn,
                            std::vector<TileVertex>& out, const Style& style) {
    if (drawn.empty() || !(style.width > 0)) return;
    const Topology& topo = TopologyOf(mesh);
    ids_ = topo.points;
    drawn_.assign(mesh.triangles.size() / 3, 0);
    // 1 front, 2 back as seen on screen: where a drawn surface folds over, the edge is outline too.
    for (int t : drawn) {
        const TileVertex& a = vertices[mesh.triangles[t]];
        const TileVertex& b = vertices[mesh.triangles[t + 1]];
        const TileVertex& c = vertices[mesh.triangles[t + 2]];
        drawn_[t / 3] = SignedArea(a, b, c) >= 0 ? 1 : 2;
    }
    Begin(topo.pointCount);
    const auto& tri = mesh.triangles;
    for (const Topology::Pair& e : topo.pairs) {
        const uint8_t f0 = drawn_[e.tri0 / 3], f1 = e.tri1 == kNone ? 0 : drawn_[e.tri1 / 3];
        if (f0 == f1) continue;
        const bool first = f0 != 0;
        const uint32_t t = first ? e.tri0 : e.tri1, s = first ? e.side0 : e.side1;
        AddSide(vertices, tri[t + s], tri[t + (s + 1) % 3], tri[t + (s + 2) % 3]);
    }
    EmitRuns(vertices, out, style);
}

// Chains the outline edges into runs through points where exactly two edges meet; a run ends
// where the outline branches or stops.
void EdgeFringe::WalkRuns() {
    auto next = [&](uint32_t side, uint32_t point) -> int64_t {
        const int32_t* e = &ends_[point * 2];
        if (e[0] < 0 || e[1] < 0) return -1;
        return e[0] == static_cast<int32_t>(side) ? e[1] : e[0];
    };
    auto vertexAt = [&](uint32_t side, uint32_t point) { return ids_[sides_[side].p] == point ? sides_[side].p : sides_[side].q; };
    auto otherEnd = [&](uint32_t side, uint32_t point) {
        return ids_[sides_[side].p] == point ? ids_[sides_[side].q] : ids_[sides_[side].p];
    };

    visited_.assign(sides_.size(), 0);
    corners_.clear();
    runs_.clear();
    closed_.clear();
    for (uint32_t first = 0; first < sides_.size(); ++first) {
        if (visited_[first]) continue;
        // Back up to where the run starts; a loop starts anywhere.
        uint32_t side = first;
        uint32_t point = ids_[sides_[first].p];
        bool loop = false;
        for (size_t guard = 0; guard < sides_.size(); ++guard) {
            const int64_t before = next(side, point);
            if (before < 0 || visited_[before]) break;
            if (before == first) {
                loop = true;
                break;
            }
            side = static_cast<uint32_t>(before);
            point = otherEnd(side, point);
        }
        if (loop) {
            side = first;
            point = ids_[sides_[first].p];
        }
        runs_.push_back(corners_.size());
        closed_.push_back(loop ? 1 : 0);
        uint32_t arriving = vertexAt(side, point);
        for (;;) {
            visited_[side] = 1;
            corners_.push_back({arriving, vertexAt(side, point), side});
            point = otherEnd(side, point);
            arriving = vertexAt(side, point);
            const int64_t after = next(side, point);
            if (after < 0 || visited_[after]) break;
            side = static_cast<uint32_t>(after);
        }
        corners_.push_back({arriving, arriving, side});
    }
    runs_.push_back(corners_.size());
}

void EdgeFringe::EmitRuns(const std::vector<TileVertex>& verts, std::vector<TileVertex>& out, const Style& style) {
    if (sides_.empty()) return;
    WalkRuns();
    for (size_t r = 0; r + 1 < runs_.size(); ++r) EmitRun(verts, runs_[r], runs_[r + 1], closed_[r] != 0, out, style);
}

void EdgeFringe::EmitRun(const std::vector<TileVertex>& verts, size_t begin, size_t end, bool closed,
                         std::vector<TileVertex>& out, const Style& style) {
    const float width = style.width;
    const Sprite* texture = style.texture;
    const bool bounded = style.right > style.left && style.bottom > style.top;
    // Whether a stretch from p to q, with its strip, lies wholly outside the drawn area.
    auto outside = [&](Vector2 p, Vector2 q) {
        if (!bounded) return false;
        const float m = 2 * width;
        return std::max(p.x, q.x) < style.left - m || std::min(p.x, q.x) > style.right + m ||
               std::max(p.y, q.y) < style.top - m || std::min(p.y, q.y) > style.bottom + m;
    };
    auto pos = [&](size_t c) { return verts[corners_[c].leaving].position; };
    // Keep the corners where the outline bends by a quarter pixel or more.
    kept_.clear();
    kept_.push_back(static_cast<uint32_t>(begin));
    for (size_t a = begin; a + 1 < end;) {
        size_t b = a + 1;
        while (b + 1 < end) {
            const Vector2 from = pos(a), dir = (pos(b + 1) - from).normalized();
            bool straight = true;
            for (size_t m = a + 1; straight && m <= b; ++m) straight = std::fabs(Cross(dir, pos(m) - from)) < kStraight;
            if (!straight) break;
            ++b;
        }
        kept_.push_back(static_cast<uint32_t>(b));
        a = b;
    }
    const size_t n = kept_.size();
    if (n < 2) return;

    // Outward normal of the stretch from kept corner i to i + 1, on its first edge's side.
    auto normalOf = [&](size_t i) {
        Vector2 normal = Vector2::Perpendicular(pos(kept_[i + 1]) - pos(kept_[i])).normalized();
        if (Vector2::Dot(normal, sides_[corners_[kept_[i]].side].normal) < 0) normal = -normal;
        return normal;
    };
    auto mitreAt = [&](size_t i) {
        const bool first = i == 0, last = i + 1 == n;
        if (closed && (first || last)) return Mitre(normalOf(n - 2), normalOf(0));
        if (first) return normalOf(0);
        if (last) return normalOf(n - 2);
        return Mitre(normalOf(i - 1), normalOf(i));
    };
    // Vertex `v` of outline edge `side`, moved inwards by `depth` (its colour and texture as the
    // shape has them there).
    auto inward = [&](uint32_t v, uint32_t side, Vector2 mitre, float depth) {
        const Side& s = sides_[side];
        return Inside(verts[v], verts[v == s.p ? s.q : s.p], verts[s.third], verts[v].position - mitre * depth);
    };

    for (size_t i = 0; i + 1 < n; ++i) {
        const uint32_t c0 = kept_[i], c1 = kept_[i + 1];
        // The stretch leaves c0 along its edge and reaches c1 along the edge before c1.
        const uint32_t va = corners_[c0].leaving, vb = corners_[c1].arriving;
        const TileVertex& a = verts[va];
        const TileVertex& b = verts[vb];
        if (outside(a.position, b.position)) continue;
        if (AlphaAt(a, texture) < kClear && AlphaAt(b, texture) < kClear && AlphaAt(Lerp(a, b, 0.5f), texture) < kClear)
            continue;
        const Vector2 m0 = mitreAt(i), m1 = mitreAt(i + 1);
        const Vector2 out0 = a.position + m0 * width, out1 = b.position + m1 * width;
        const float length = (b.position - a.position).magnitude();
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kMaxPiece)));
        // An uncut stretch shares the shape's own edge exactly. The corners of a cut one, which SDL
        // rounds to half pixels, wander off the shape's straight edge: a guard band reaching under
        // the shape closes the gaps.
        const bool guarded = pieces > 1 && style.guard > 0;
        const TileVertex g0 = guarded ? inward(va, corners_[c0].side, m0, style.guard) : a;
        const TileVertex g1 = guarded ? inward(vb, corners_[c1 - 1].side, m1, style.guard) : b;
        TileVertex e0 = a, h0 = g0;
        Vector2 o0 = out0;
        for (int k = 1; k <= pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            const TileVertex e1 = k == pieces ? b : Lerp(a, b, t);
            const TileVertex h1 = k == pieces ? g1 : Lerp(g0, g1, t);
            const Vector2 o1 = k == pieces ? out1 : Vector2::LerpUnclamped(out0, out1, t);
            if (!outside(e0.position, o1)) {
                const TileVertex f0 = Faded(e0, o0), f1 = Faded(e1, o1);
                out.insert(out.end(), {e0, e1, f1, e0, f1, f0});
                if (guarded) out.insert(out.end(), {h0, h1, e1, h0, e1, e0});
            }
            e0 = e1;
            h0 = h1;
            o0 = o1;
        }
    }
}
