/*
 * Turns a table design in JSON into the plain data a table is made from: pocket positions and
 * jaws, wall prisms, a collision mesh and the meshes to draw. FromJson checks the text and fills a
 * TableDesign; Build derives the rest without checking again, so its normals and offsets rest on
 * the winding FromJson enforces. Pockets are placed first, because the sights and the pocket looks
 * read them; the looks then follow from the cloth upwards. Loops offset from the outline are
 * matched to it corner by corner, and the drawn meshes get their winding and settled normals from
 * MeshBuilder.
 */
#include "tools/tabletool/TableLayout.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "physics/table/EarClipping.h"
#include "physics/table/MeshOutlineTrace.h"
#include "physics/table/TableGeometry.h"

namespace tabletool {

using Billiard::EarClipping;
using Billiard::TableGeometry;

namespace {

// Tolerance handed to the polygon tests and the outline trace, in table units.
constexpr float kEps = 1e-6f;
constexpr float kTau = 6.2831853f;
const Vector3 kUp = Vector3::up;

// Drops the height, so directions and distances are measured in the table's plane.
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }
// Outward normal of the edge a -> b of a counter-clockwise outline.
Vector3 Outward(Vector3 a, Vector3 b) { return Vector3(b.z - a.z, 0.0f, a.x - b.x).normalized(); }
// A quarter turn counter-clockwise seen from above: (1, 0, 0) becomes (0, 0, 1).
Vector3 LeftOf(Vector3 dir) { return Vector3(-dir.z, 0.0f, dir.x); }
Color Grey(float k, float a = 1.0f) { return Color(k, k, k, a); }

// Appends [x, z] pairs to `out` at y = 0. A bad entry stops the reading but the points before it
// stay in `out`, so the list counts only when this returns true.
bool ReadPoints(const nlohmann::json& j, std::vector<Vector3>& out) {
    if (!j.is_array()) return false;
    for (const auto& p : j) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
        out.emplace_back(p[0].get<float>(), 0.0f, p[1].get<float>());
    }
    return true;
}

// Moves the loop's corners outwards by `d`; the predicate tells OffsetCorners which side is wanted
// by accepting points outside the loop.
std::vector<Vector3> Grow(const std::vector<Vector3>& loop, float d) {
    return TableGeometry::OffsetCorners(loop, d, [&](Vector3 p) { return !TableGeometry::InPolygon(p, loop, kEps); });
}

// The counterpart of Grow: the predicate accepts points inside the loop, so the corners move
// inwards.
std::vector<Vector3> Shrink(const std::vector<Vector3>& loop, float d) {
    return TableGeometry::OffsetCorners(loop, d, [&](Vector3 p) { return TableGeometry::InPolygon(p, loop, kEps); });
}

// Exact equality without a tolerance, since SettledNormal has to detect the very last bit
// changing.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A unit normal that normalising again keeps (or swaps with one neighbour and back), so the
// mesh reads back from its file exactly as it was made.
Vector3 SettledNormal(Vector3 n) {
    n = n.normalized();
    // Normalising a unit vector can still shift its last bits. The loop stops once a further pass
    // changes nothing, or once two passes lead back to the same value; eight rounds bound it if
    // neither happens.
    for (int i = 0; i < 8; ++i) {
        const Vector3 m = n.normalized();
        if (Same(m, n) || Same(m.normalized(), n)) break;
        n = m;
    }
    return n;
}

// Collects one look's vertices and triangles. Vertices are added first, and the indices Vertex
// returns are what Triangle and Quad take.
class MeshBuilder {
public:
    MeshBuilder(std::string name, std::string part, int order) {
        // `name` is copied here before it is moved into `mesh`, so a look starts with a mesh name
        // of its own; swapping the two lines would leave `name` empty.
        m_.name = name;
        m_.mesh = std::move(name);
        m_.part = std::move(part);
        m_.sortingOrder = order;
    }
    // Keeps the four vertex arrays equally long and returns the new vertex's index.
    int Vertex(Vector3 p, Vector3 normal, Color color, Vector2 uv = {}) {
        m_.vertices.push_back(p);
        m_.normals.push_back(SettledNormal(normal));
        m_.colors.push_back(color);
        m_.uv.push_back(uv);
        return static_cast<int>(m_.vertices.size()) - 1;
    }
    // Wound as the renderer's front face for a camera looking down, whatever order it is given in.
    void Triangle(int a, int b, int c) {
        const Vector3 pa = m_.vertices[a], pb = m_.vertices[b], pc = m_.vertices[c];
        // Twice the signed area in x and z, positive when a, b, c run counter-clockwise. For (0,
        // 0), (1, 0), (0, 1) it is 1, so b and c are swapped and the triangle is stored clockwise.
        const float turn = (pb.x - pa.x) * (pc.z - pa.z) - (pb.z - pa.z) * (pc.x - pa.x);
        if (turn > 0) std::swap(b, c);
        m_.triangles.insert(m_.triangles.end(), {a, b, c});
    }
    // Splits along the diagonal a-c, so the corners must be given in order round the quad, in
    // either direction.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the mesh out, which makes this the builder's last call.
    LookMesh Done() { return std::move(m_); }
    // Vertices so far made relative to `origin`, where the look's object will stand.
    void Centre(Vector3 origin) {
        for (Vector3& v : m_.vertices) v -= origin;
        m_.position = origin;
    }

private:
    LookMesh m_;
};

// Rows of loops with the same corner count, joined into bands; each row has its height, the
// tilt of its normals away from the table (negative: towards it), its shade and alpha, and the
// texture's v. u runs along the loop, one unit every `uPerUnit` of length.
struct Row {
    // Rows are filled by position, in the order loop, y, tilt, shade, alpha, v: {ccw, 0.03f,
    // -1.4f, 0.85f, 1, 0} is a loop at height 0.03 whose normals lean towards the table.
    // Reordering the fields would change the looks without an error.
    std::vector<Vector3> loop;
    float y, tilt, shade, alpha, v;
};

// Needs at least two rows, because a row's outward direction is taken from a neighbouring row, and
// the same corner count in each, because corner i of one row is joined to corner i of the next.
LookMesh Bands(const std::string& name, const std::string& part, int order, const std::vector<Row>& rows,
               float uPerUnit) {
    MeshBuilder b(name, part, order);
    const size_t n = rows.front().loop.size();
    std::vector<std::vector<int>> ids(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        float u = 0;
        // Runs to n inclusive: the first corner is added again at the end, since there u has to be
        // the loop's whole length while at the start it is 0. A loop of 4 corners gives 5 vertices
        // a row.
        for (size_t i = 0; i <= n; ++i) {
            const Vector3 p = rows[r].loop[i % n];
            // Length is measured along the first row for the other rows too, so corners that are
            // joined share the same u and the texture does not shear across the band.
            if (i > 0) u += Vector3::Distance(rows[0].loop[i - 1], rows[0].loop[i % n]) / uPerUnit;
            // Away from the table: from this row's corner outwards (the first row's own direction
            // for the first row).
            const Vector3 ref = r + 1 < rows.size() ? rows[r + 1].loop[i % n] : p;
            const Vector3 base = r + 1 < rows.size() ? p : rows[r - 1].loop[i % n];
            const Vector3 away = Flat(ref - base).normalized();
            ids[r].push_back(b.Vertex(Vector3(p.x, rows[r].y, p.z), kUp + away * rows[r].tilt,
                                      Grey(rows[r].shade, rows[r].alpha), Vector2(u, rows[r].v)));
        }
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (size_t i = 0; i < n; ++i) b.Quad(ids[r][i], ids[r][i + 1], ids[r + 1][i + 1], ids[r + 1][i]);
    }
    return b.Done();
}

// Puts a pocket on the bisector of corner k and a jaw beside each of its two edges. Expects a
// convex corner, where the two edge directions add up to one pointing into the table.
PocketLayout CornerPocket(const std::vector<Vector3>& outline, size_t k) {
    const size_t n = outline.size();
    const Vector3 c = outline[k], prev = outline[(k + n - 1) % n], next = outline[(k + 1) % n];
    const Vector3 e1 = Flat(prev - c).normalized(), e2 = Flat(next - c).normalized();
    const Vector3 inward = (e1 + e2).normalized();
    const float halfAngle = Vector3::Angle(e1, e2) * 0.5f * Mathf::Deg2Rad;
    PocketLayout p;
    p.up = inward;
    // A ball's centre stays one ball radius inside the cushion line, and those inset lines cross
    // at kBallRadius / sin(halfAngle) from the corner. The pocket sits kPocketOutset back from
    // there: for a right angle 0.043 / 0.707 - 0.02, about 0.041 from the corner.
    p.position = c + inward * (kBallRadius / std::sin(halfAngle) - kPocketOutset);
    // Each jaw sits behind the cushion line just past where the capture circle leaves it.
    const Vector3 edges[2] = {e1, e2};
    const Vector3 outs[2] = {Outward(prev, c), Outward(c, next)};
    Vector3 jaws[2];
    for (int s = 0; s < 2; ++s) {
        // Splits the way from corner to pocket into a part along this edge and a part across it.
        // At a right angle both are about 0.029, so `depth` is 0.029 - 0.043 = -0.014: the centre
        // lies outside the inset line.
        const Vector3 rel = p.position - c;
        const float along = Vector3::Dot(rel, edges[s]);
        const float depth = -Vector3::Dot(rel, outs[s]) - kBallRadius;  // inside the inset line
        // Half the chord the capture circle cuts from the inset line is added to reach the far
        // crossing: 0.029 + 0.079, about 0.108. The max keeps the root real when the circle does
        // not meet the line.
        const float reach = along + std::sqrt(std::max(0.0f, kPocketRadius * kPocketRadius - depth * depth));
        // Being kJawRadius outside the edge, the jaw's arc just touches the cushion line instead
        // of standing into the table. In the right-angle example the centre is about 0.118 along
        // the edge and 0.07 behind it.
        jaws[s] = c + edges[s] * (reach + 0.01f) + outs[s] * kJawRadius;
    }
    // Which edge comes first depends on the outline's direction, so the sides are told apart by
    // geometry, looking along `up`.
    const bool firstLeft = Vector3::Dot(jaws[0] - p.position, LeftOf(p.up)) > 0.0f;
    p.leftJaw = firstLeft ? jaws[0] : jaws[1];
    p.rightJaw = firstLeft ? jaws[1] : jaws[0];
    return p;
}

// The same construction on a straight edge, at fraction t from corner k to the next. The edge is
// straight, so both jaws lie equally far from the pocket.
PocketLayout EdgePocket(const std::vector<Vector3>& outline, size_t k, float t) {
    const Vector3 a = outline[k], b = outline[(k + 1) % outline.size()];
    const Vector3 along = Flat(b - a).normalized();
    const Vector3 out = Outward(a, b);
    const Vector3 e = Vector3::LerpUnclamped(a, b, t);
    PocketLayout p;
    p.up = -out;
    // The centre is 0.043 - 0.02 = 0.023 inside the edge, which is kPocketOutset outside the inset
    // line.
    p.position = e - out * (kBallRadius - kPocketOutset);
    // Half the chord of the capture circle on the inset line, plus the same 0.01 gap as at a
    // corner: sqrt(0.0064 - 0.0004) + 0.01, about 0.087.
    const float half = std::sqrt(kPocketRadius * kPocketRadius - kPocketOutset * kPocketOutset) + 0.01f;
    const Vector3 j1 = e + along * half + out * kJawRadius, j2 = e - along * half + out * kJawRadius;
    const bool firstLeft = Vector3::Dot(j1 - p.position, LeftOf(p.up)) > 0.0f;
    p.leftJaw = firstLeft ? j1 : j2;
    p.rightJaw = firstLeft ? j2 : j1;
    return p;
}

// Covers the outline's bounding box with a square grid and keeps the cells that are needed. The
// fine grid is there for the light: the shade is stored per vertex, so two large triangles could
// not show the falloff.
LookMesh Cloth(const TableDesign& d) {
    MeshBuilder b("Cloth", "cloth", 0);
    Vector3 lo(1e9f, 0, 1e9f), hi(-1e9f, 0, -1e9f);
    for (Vector3 p : d.outline) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    const float reach = Vector3::Distance(hi, centre);
    const float cell = 0.06f;
    // The two extra cells leave a margin of one before the low side, where corner() starts at lo -
    // cell, and at least one past the high side. A width of 2 gives 34 + 2 = 36 cells.
    const int nx = static_cast<int>(std::ceil((hi.x - lo.x) / cell)) + 2;
    const int nz = static_cast<int>(std::ceil((hi.z - lo.z) / cell)) + 2;
    const auto corner = [&](int i, int k) { return Vector3(lo.x + (i - 1) * cell, 0.0f, lo.z + (k - 1) * cell); };
    // One slot per grid corner, -1 until a kept cell first uses it. Neighbouring cells then share
    // the vertex, and corners that no kept cell touches add none.
    std::vector<int> index(static_cast<size_t>((nx + 1) * (nz + 1)), -1);
    const auto vertex = [&](int i, int k) {
        int& slot = index[static_cast<size_t>(k * (nx + 1) + i)];
        if (slot < 0) {
            const Vector3 p = corner(i, k);
            // A pool of lamp light in the middle, falling off towards the cushions.
            const float f = Vector3::Distance(p, centre) / reach;
            const Vector2 uv((p.x - lo.x) / (hi.x - lo.x), (p.z - lo.z) / (hi.z - lo.z));
            // The shade goes from 1.06 in the middle to 0.86 at the corners of the bounding box,
            // where f is 1. The uv is clamped because the margin cells reach past that box.
            slot = b.Vertex(p, kUp, Grey(1.06f - 0.2f * f * f), Vector2(Mathf::Clamp01(uv.x), Mathf::Clamp01(uv.y)));
        }
        return slot;
    };
    for (int k = 0; k < nz; ++k) {
        for (int i = 0; i < nx; ++i) {
            // Tested by its middle with a radius of 0.045, a little more than the 0.042 from a
            // cell's middle to its corner, so a cell with just one corner on the cloth still
            // counts.
            const Vector3 mid = (corner(i, k) + corner(i + 1, k + 1)) * 0.5f;
            // Cells that reach the cloth are kept; their overhang hides under the cushion.
            if (!TableGeometry::ContactOrInPolygon(d.outline, mid, cell * 0.75f, kEps)) continue;
            if (!d.island.empty() && TableGeometry::InPolygon(mid, d.island, kEps) &&
                !TableGeometry::ContactOrInPolygon(d.island, mid, cell * 0.75f, kEps)) {
                continue;
            }
            b.Quad(vertex(i, k), vertex(i + 1, k), vertex(i + 1, k + 1), vertex(i, k + 1));
        }
    }
    return b.Done();
}

// A ring (or disc for r0 = 0) round `centre`; with `keepOutside`, only the pieces outside it.
LookMesh Ring(const std::string& name, const std::string& part, int order, Vector3 centre, float y, float r0,
              float r1, Color inner, Color outer, const std::vector<Vector3>* keepOutside) {
    MeshBuilder b(name, part, order);
    const int segments = 40;
    b.Centre(Vector3::zero);
    // Pieces have four vertices of their own and share none, so one can be left out without
    // disturbing its neighbours.
    for (int s = 0; s < segments; ++s) {
        const float a0 = kTau * s / segments, a1 = kTau * (s + 1) / segments;
        const Vector3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        if (keepOutside) {
            // A piece is judged by the point halfway between its radii, so the ring is cut in
            // whole pieces of 9 degrees. The test needs table coordinates, hence `centre`, which
            // the vertices leave out.
            const Vector3 mid = centre + (d0 + d1).normalized() * ((r0 + r1) * 0.5f);
            if (TableGeometry::InPolygon(mid, *keepOutside, kEps)) continue;
        }
        const Vector3 c(0, y, 0);
        // With r0 = 0 the two inner vertices fall together, and one triangle of the quad has no
        // area.
        const int a = b.Vertex(c + d0 * r0, kUp + d0 * 0.6f, inner);
        const int e = b.Vertex(c + d1 * r0, kUp + d1 * 0.6f, inner);
        const int f = b.Vertex(c + d1 * r1, kUp - d1 * 0.3f, outer);
        const int g = b.Vertex(c + d0 * r1, kUp - d0 * 0.3f, outer);
        b.Quad(a, e, f, g);
    }
    LookMesh m = b.Done();
    // The vertices stay relative to the centre and carry the height, so rings with equal radii and
    // colours have equal meshes wherever they stand.
    m.position = Vector3(centre.x, 0, centre.z);
    return m;
}

// Small discs along the middle line of the rail, gathered in one mesh. Both rail loops must match
// the outline corner for corner.
LookMesh Sights(const TableDesign& d, const std::vector<PocketLayout>& pockets, const std::vector<Vector3>& railInner,
                const std::vector<Vector3>& railOuter) {
    MeshBuilder b("Sights", "sight", 4);
    const size_t n = d.outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = (railInner[i] + railOuter[i]) * 0.5f;
        const Vector3 e = (railInner[(i + 1) % n] + railOuter[(i + 1) % n]) * 0.5f;
        // Spaces the discs roughly 0.3 apart: a side of 1.0 is cut in 3, with discs at 1/3 and
        // 2/3. At least 2 parts means a short side still has a place at its middle, and starting k
        // at 1 keeps the corners free.
        const int parts = std::max(2, static_cast<int>(std::lround(Vector3::Distance(a, e) / 0.3f)));
        for (int k = 1; k < parts; ++k) {
            const Vector3 p = Vector3::LerpUnclamped(a, e, static_cast<float>(k) / parts);
            const bool nearPocket = std::any_of(pockets.begin(), pockets.end(), [&](const PocketLayout& h) {
                return Vector3::Distance(Flat(h.position), Flat(p)) < 0.2f;
            });
            if (nearPocket) continue;
            // Just above the rail's crown, which is at 0.05.
            const Vector3 c(p.x, 0.052f, p.z);
            const int centre = b.Vertex(c, kUp, Grey(1.0f));
            const int segments = 12;
            std::vector<int> rim;
            for (int s = 0; s < segments; ++s) {
                const float ang = kTau * s / segments;
                const Vector3 dir(std::cos(ang), 0, std::sin(ang));
                rim.push_back(b.Vertex(c + dir * 0.012f, kUp + dir * 0.5f, Grey(0.8f)));
            }
            for (int s = 0; s < segments; ++s) b.Triangle(centre, rim[s], rim[(s + 1) % segments]);
        }
    }
    return b.Done();
}

void IslandLooks(const TableDesign& d, std::vector<LookMesh>& looks) {
    // The island's own edge is its cushion line: a band of cushion, then a raised wooden top.
    const std::vector<Vector3> ccw(d.island.rbegin(), d.island.rend());
    const std::vector<Vector3> top = Shrink(ccw, kCushionWidth);
    const std::vector<Vector3> shadow = Grow(ccw, 0.03f);
    // Bands needs equal corner counts. If an offset loses or gains corners, for instance on an
    // island too narrow for its cushion, the island gets no looks at all, though Build still makes
    // its wall.
    if (top.size() != ccw.size() || shadow.size() != ccw.size()) return;
    looks.push_back(Bands("IslandShadow", "shade", 1,
                          {{ccw, 0.001f, 0, 0, 0.3f, 0}, {shadow, 0.001f, 0, 0, 0.0f, 1}}, 1.0f));
    // Here the second row lies towards the island's middle, so the negative tilt leans the normals
    // out over the cloth.
    looks.push_back(Bands("IslandCushion", "cushion", 2,
                          {{ccw, 0.03f, -1.4f, 0.85f, 1, 0}, {top, 0.042f, 0.0f, 1.05f, 1, 1}}, 1.0f));
    MeshBuilder cap("IslandTop", "islandTop", 3);
    std::vector<int> ids;
    Vector3 lo(1e9f, 0, 1e9f), hi(-1e9f, 0, -1e9f);
    for (Vector3 p : top) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    for (Vector3 p : top) {
        // The rails' grain scale: a tile every 0.6 along x and 0.15 across.
        ids.push_back(cap.Vertex(Vector3(p.x, 0.05f, p.z), kUp, Grey(1.0f),
                                 Vector2((p.x - lo.x) / 0.6f, (p.z - lo.z) / 0.15f)));
    }
    EarClipping clip;
    for (const auto& t : clip.Splice(top, {})) {
        // The clipping hands back corner positions, not indices, so each is looked up in `top`; of
        // two equal corners the first would be found.
        const auto at = [&](Vector3 q) { return ids[static_cast<size_t>(std::find(top.begin(), top.end(), q) - top.begin())]; };
        cap.Triangle(at(t.a()), at(t.b()), at(t.c()));
    }
    looks.push_back(cap.Done());
}

// The outline cut into triangles; each triangle's corners listed from its `turn`-th corner on.
// The collision mesh is never drawn, so the order within a triangle is free.
std::vector<int> Triangulate(const std::vector<Vector3>& loop, int turn) {
    // With `turn` 1 a triangle a, b, c is listed as b, c, a. This gives CollisionMesh different
    // triangle orders for the same shape.
    std::vector<int> out;
    EarClipping clip;
    for (const auto& t : clip.Splice(loop, {})) {
        const Vector3 corners[3] = {t.a(), t.b(), t.c()};
        for (int k = 0; k < 3; ++k) {
            const Vector3 q = corners[(k + turn) % 3];
            out.push_back(static_cast<int>(std::find(loop.begin(), loop.end(), q) - loop.begin()));
        }
    }
    return out;
}

// The collision mesh: the outline's corners, in an order from which the authoring trace (which
// takes the nearest neighbour, the first found on ties) walks the whole outline counter-clockwise.
// False when no start corner and corner order gives that walk.
bool CollisionMesh(const std::vector<Vector3>& outline, std::vector<Vector3>& vertices, std::vector<int>& triangles) {
    const size_t n = outline.size();
    const bool logging = Debug::IsEnabled();
    // Attempts that fail are an expected part of the search, so logging is off meanwhile. The
    // loops end through `found` rather than a return, so the former setting is put back below.
    Debug::SetEnabled(false);
    bool found = false;
    for (size_t start = 0; start < n && !found; ++start) {
        std::vector<Vector3> loop;
        for (size_t i = 0; i < n; ++i) loop.push_back(outline[(start + i) % n]);
        // Three turns for each start corner: an outline of 4 corners has at most 12 attempts, and
        // the first that works is kept.
        for (int turn = 0; turn < 3 && !found; ++turn) {
            const std::vector<int> tris = Triangulate(loop, turn);
            // The trace has to give the same corners in the same order, starting at the same one.
            // If none does, the output vectors are left untouched.
            if (Billiard::MeshOutlineTrace::Trace(loop, tris, kEps, false, 0).verts == loop) {
                vertices = loop;
                triangles = tris;
                found = true;
            }
        }
    }
    Debug::SetEnabled(logging);
    return found;
}

// Besides the default paths, these keys are the list of parts a design may override: FromJson
// refuses a part that is missing here.
const std::map<std::string, std::string>& DefaultMaterials() {
    static const std::map<std::string, std::string> m = {
        {"cloth", "Tables/Materials/ClothGreen"}, {"cushion", "Tables/Materials/CushionGreen"},
        {"rail", "Tables/Materials/WoodWalnut"},  {"rim", "Tables/Materials/Brass"},
        {"pocket", "Tables/Materials/Pocket"},    {"sight", "Tables/Materials/Pearl"},
        {"shade", "Tables/Materials/Shade"},      {"islandTop", "Tables/Materials/WoodWalnut"},
    };
    return m;
}

}  // namespace

bool TableDesign::FromJson(const nlohmann::json& j, TableDesign& out, std::string& error) {
    // Starts from the defaults, so nothing of an earlier design survives. After a failure `out`
    // may be partly filled.
    out = TableDesign{};
    out.materials = DefaultMaterials();
    // Values of the wrong type make the JSON library throw, as a text for "railWidth" does; the
    // catch below turns that into `error` and false.
    try {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            error = "a design needs a \"name\"";
            return false;
        }
        out.name = j["name"].get<std::string>();
        if (!j.contains("outline") || !ReadPoints(j["outline"], out.outline) || out.outline.size() < 3) {
            error = "a design needs an \"outline\" of at least three [x, z] corners";
            return false;
        }
        // A positive area means counter-clockwise. Zero is refused too, so corners in one line do
        // not pass.
        if (TableGeometry::SignedArea(out.outline) <= 0.0f) {
            error = "the outline must run counter-clockwise seen from above";
            return false;
        }
        if (j.contains("island")) {
            if (!ReadPoints(j["island"], out.island) || out.island.size() < 3) {
                error = "an \"island\" needs at least three [x, z] corners";
                return false;
            }
            // The opposite sign to the outline, with zero area refused again.
            if (TableGeometry::SignedArea(out.island) >= 0.0f) {
                error = "the island must run clockwise seen from above";
                return false;
            }
        }
        const int n = static_cast<int>(out.outline.size());
        for (const auto& p : j.value("pockets", nlohmann::json::array())) {
            PocketPlace place;
            place.corner = p.value("corner", -1);
            place.edge = p.value("edge", -1);
            place.t = p.value("t", 0.5f);
            // True when both are given or neither is, since a missing one reads as -1. With corner
            // 2 alone the two sides differ, and the pocket passes if the outline has more than 2
            // corners.
            if ((place.corner < 0) == (place.edge < 0) || place.corner >= n || place.edge >= n) {
                error = "each pocket names one outline \"corner\" or one \"edge\"";
                return false;
            }
            out.pockets.push_back(place);
        }
        // Held in a variable because items() merely refers to the object; called on a temporary,
        // it would be left pointing at nothing during the loop.
        const nlohmann::json materials = j.value("materials", nlohmann::json::object());
        for (const auto& [part, path] : materials.items()) {
            if (!out.materials.contains(part)) {
                error = "no look part \"" + part + "\"";
                return false;
            }
            out.materials[part] = path.get<std::string>();
        }
        out.railWidth = j.value("railWidth", out.railWidth);
        out.sights = j.value("sights", out.sights);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

// Expects a design FromJson has accepted. Pockets keep the design's order, which also numbers
// their looks from 1.
TableLayout Build(const TableDesign& d) {
    TableLayout layout;
    for (const PocketPlace& place : d.pockets) {
        layout.pockets.push_back(place.corner >= 0 ? CornerPocket(d.outline, static_cast<size_t>(place.corner))
                                                   : EdgePocket(d.outline, static_cast<size_t>(place.edge), place.t));
        PocketLayout& p = layout.pockets.back();
        // The direction of `up` in degrees, turned 30 further: for `up` along z it is 90 + 30 =
        // 120.
        p.rimStartAngle = std::atan2(p.up.z, p.up.x) * Mathf::Rad2Deg + 30.0f;
    }

    // One four-cornered wall per edge, 0.1 thick. Neighbours share the corner of the grown loop,
    // so no gap opens between them at a corner.
    const std::vector<Vector3> wallOuter = Grow(d.outline, 0.1f);
    for (size_t i = 0; i < d.outline.size(); ++i) {
        const size_t j = (i + 1) % d.outline.size();
        std::vector<Vector2> w;
        for (Vector3 p : {d.outline[i], d.outline[j], wallOuter[j], wallOuter[i]}) w.emplace_back(p.x, p.z);
        layout.walls.push_back(w);
    }
    if (!d.island.empty()) {
        std::vector<Vector2> w;
        for (Vector3 p : d.island) w.emplace_back(p.x, p.z);
        layout.walls.push_back(w);
    }

    // `traceable` carries the failure out: without a walk the collision arrays stay empty and the
    // layout is still returned.
    layout.traceable = CollisionMesh(d.outline, layout.collisionVertices, layout.collisionTriangles);

    const float rail = d.railWidth;
    // Nested loops from the cushion line outwards. With a rail width of 0.15 they lie 0.04,
    // 0.0625, 0.16 and 0.19 outside the outline.
    const std::vector<Vector3> cushionOuter = Grow(d.outline, kCushionWidth);
    const std::vector<Vector3> railBevel = Grow(d.outline, kCushionWidth + rail * 0.15f);
    const std::vector<Vector3> railCrown = Grow(d.outline, kCushionWidth + rail * 0.8f);
    const std::vector<Vector3> railOuter = Grow(d.outline, kCushionWidth + rail);
    const std::vector<Vector3> shadowInner = Shrink(d.outline, 0.03f);
    for (Vector3 p : railOuter) layout.cushionArea.emplace_back(p.x, p.z);

    // Sorting orders rise from 0 for the cloth to 6 for the pocket holes, and a new look has to be
    // fitted into that sequence.
    layout.looks.push_back(Cloth(d));
    layout.looks.push_back(Bands("CushionShadow", "shade", 1,
                                 {{d.outline, 0.001f, 0, 0, 0.35f, 0}, {shadowInner, 0.001f, 0, 0, 0.0f, 1}}, 1.0f));
    layout.looks.push_back(Bands("Cushion", "cushion", 2,
                                 {{d.outline, 0.03f, -1.4f, 0.85f, 1, 0}, {cushionOuter, 0.042f, 0.0f, 1.05f, 1, 1}},
                                 1.0f));
    // Starts on the loop and height where the cushion ends, so the two meshes meet without a step.
    layout.looks.push_back(Bands("Rail", "rail", 3,
                                 {{cushionOuter, 0.042f, -0.8f, 0.8f, 1, 0},
                                  {railBevel, 0.05f, 0.0f, 1.1f, 1, 0.15f},
                                  {railCrown, 0.05f, 0.0f, 1.0f, 1, 0.8f},
                                  {railOuter, 0.03f, 1.6f, 0.7f, 1, 1}},
                                 0.6f));
    if (d.sights) layout.looks.push_back(Sights(d, layout.pockets, cushionOuter, railOuter));
    if (!d.island.empty()) IslandLooks(d, layout.looks);
    for (size_t i = 0; i < layout.pockets.size(); ++i) {
        const Vector3 c = layout.pockets[i].position;
        const std::string n = std::to_string(i + 1);
        layout.looks.push_back(
            Ring("PocketRim" + n, "rim", 5, c, 0.055f, 0.086f, 0.112f, Grey(1.1f), Grey(0.7f), &d.outline));
        // The hole is drawn over the rim and reaches 0.088, past the rim's inner radius of 0.086,
        // so nothing shows between them.
        LookMesh hole = Ring("Pocket" + n, "pocket", 6, c, 0.056f, 0.0f, 0.088f, Grey(0.0f), Grey(0.09f), nullptr);
        hole.mesh = "Pocket";  // every pocket's hole is the same disc
        layout.looks.push_back(std::move(hole));
    }
    return layout;
}

}  // namespace tabletool
