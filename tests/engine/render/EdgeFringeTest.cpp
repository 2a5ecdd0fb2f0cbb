#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/EdgeFringe.h"
#include "engine/render/Mesh.h"

namespace {

TileVertex At(float x, float y, float u = 0, float v = 0) {
    TileVertex t;
    t.position = Vector2(x, y);
    t.uv = Vector2(u, v);
    t.color = Color(1, 0.5f, 0.25f, 1);
    return t;
}

// Whether point p lies inside triangle (a, b, c), either winding.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 o, Vector2 d, Vector2 q) { return (d.x - o.x) * (q.y - o.y) - (d.y - o.y) * (q.x - o.x); };
    const float s0 = side(a, b, p), s1 = side(b, c, p), s2 = side(c, a, p);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

EdgeFringe::Style Style(float width, float guard) {
    EdgeFringe::Style s;
    s.width = width;
    s.guard = guard;
    return s;
}

bool Covered(const std::vector<TileVertex>& tris, Vector2 p) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        if (Inside(p, tris[i].position, tris[i + 1].position, tris[i + 2].position)) return true;
    return false;
}

}  // namespace

TEST(EdgeFringe, RingsTheOutlineOnlyAndFadesOutwards) {
    // A square of two triangles, turned 30 degrees, its vertices duplicated along the diagonal
    // as a texture seam would have them.
    const float c = std::cos(0.5236f) * 20, s = std::sin(0.5236f) * 20;
    const Vector2 o(50, 50), ex(c, s), ey(-s, c);
    const Vector2 p0 = o - ex - ey, p1 = o + ex - ey, p2 = o + ex + ey, p3 = o - ex + ey;
    const std::vector<TileVertex> square = {At(p0.x, p0.y), At(p1.x, p1.y), At(p2.x, p2.y, 1, 0),
                                            At(p0.x, p0.y, 0, 1), At(p2.x, p2.y), At(p3.x, p3.y)};
    struct Case {
        float width, guard;
        size_t triangles;  // per side
    } cases[] = {
        {1.0f, 0.0f, 2 * 2},  // 40 px sides cut into two pieces of at most 32 px
        {1.5f, 1.0f, 2 * 4},  // and a guard band under each piece
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "width " << k.width << " guard " << k.guard);
        std::vector<TileVertex> fringe;
        EdgeFringe().Append(square, fringe, Style(k.width, k.guard));
        EXPECT_EQ(fringe.size(), 4 * k.triangles * 3) << "the four sides, and nothing along the shared diagonal";
        EXPECT_FALSE(Covered(fringe, o)) << "the middle is not covered";
        EXPECT_FALSE(Covered(fringe, o + (ex + ey) * 0.5f)) << "nor the diagonal";
        for (const Vector2 side : {ex, -ex, ey, -ey}) {
            const Vector2 n = side.normalized();
            EXPECT_TRUE(Covered(fringe, o + side + n * (k.width - 0.1f))) << "out to its width";
            EXPECT_FALSE(Covered(fringe, o + side + n * (k.width + 0.1f))) << "and no further";
            EXPECT_EQ(Covered(fringe, o + side - n * 0.5f), k.guard > 0.5f) << "under the shape only with a guard";
        }
        for (const Vector2 corner : {p0, p1, p2, p3})
            EXPECT_TRUE(Covered(fringe, corner + (corner - o).normalized() * (k.width * 0.9f))) << "corners are closed";
        // On and inside the outline the shape's colour and alpha; at the strip's far side clear.
        for (const TileVertex& v : fringe) {
            const Vector2 d = v.position - o;
            const float out = std::max(std::fabs(Vector2::Dot(d, ex.normalized())), std::fabs(Vector2::Dot(d, ey.normalized())));
            EXPECT_FLOAT_EQ(v.color.a, out < 20.0f + 0.01f ? 1.0f : 0.0f);
            EXPECT_FLOAT_EQ(v.color.g, 0.5f);
        }
    }
}

TEST(EdgeFringe, NothingForNoTrianglesOrDegenerateOnes) {
    std::vector<TileVertex> fringe;
    EdgeFringe().Append({}, fringe, Style(1.0f, 0.5f));
    EdgeFringe().Append({At(1, 1), At(1, 1), At(1, 1)}, fringe, Style(1.0f, 0.5f));
    EXPECT_TRUE(fringe.empty());
}

TEST(EdgeFringe, FollowsARoundOutlineThroughItsSeam) {
    // A disc of radius 20 as a fan whose last rim vertex repeats the first with another texture
    // coordinate (a sphere's seam); the rim is 32 short edges.
    const Vector2 o(100, 60);
    std::vector<TileVertex> disc;
    for (int i = 0; i < 32; ++i) {
        const float a0 = 6.2831853f * i / 32, a1 = 6.2831853f * (i + 1) / 32;
        disc.push_back(At(o.x, o.y, 0.5f, 0.5f));
        disc.push_back(At(o.x + 20 * std::cos(a0), o.y + 20 * std::sin(a0), i / 32.0f, 1));
        disc.push_back(At(o.x + 20 * std::cos(a1), o.y + 20 * std::sin(a1), (i + 1) / 32.0f, 1));
    }
    std::vector<TileVertex> fringe;
    EdgeFringe().Append(disc, fringe, Style(2.0f, 1.0f));
    for (int i = 0; i < 90; ++i) {
        const float a = 6.2831853f * i / 90;
        const Vector2 d(std::cos(a), std::sin(a));
        EXPECT_TRUE(Covered(fringe, o + d * 20.5f)) << "just outside at " << i * 4 << " degrees";
        EXPECT_TRUE(Covered(fringe, o + d * 21.5f)) << "to its width at " << i * 4 << " degrees";
        EXPECT_FALSE(Covered(fringe, o + d * 22.5f)) << "beyond at " << i * 4 << " degrees";
        EXPECT_FALSE(Covered(fringe, o + d * 19.5f)) << "short edges need no guard, at " << i * 4 << " degrees";
    }
    // Each short edge is one piece of two triangles.
    EXPECT_EQ(fringe.size(), 32u * 2 * 3);
}

TEST(EdgeFringe, RingsBothOutlinesOfAMeshWithAHole) {
    // A flat ring of 48 quads, radii 40 and 60, its first and last spokes at one position; drawn
    // with every triangle, seen from above at 1 pixel per unit.
    Mesh ring;
    for (int i = 0; i <= 48; ++i) {
        const float a = 6.2831853f * i / 48;
        ring.vertices.push_back(Vector3(40 * std::cos(a), 40 * std::sin(a), 0));
        ring.vertices.push_back(Vector3(60 * std::cos(a), 60 * std::sin(a), 0));
        if (i > 0) {
            const int k = 2 * i - 2;
            ring.triangles.insert(ring.triangles.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
        }
    }
    const Vector2 o(100, 100);
    std::vector<TileVertex> projected;
    for (const Vector3& v : ring.vertices) projected.push_back(At(o.x + v.x, o.y + v.y));
    std::vector<int> drawn;
    for (size_t t = 0; t < ring.triangles.size(); t += 3) drawn.push_back(static_cast<int>(t));
    std::vector<TileVertex> fringe;
    EdgeFringe().AppendMesh(ring, projected, drawn, fringe, Style(2.0f, 1.0f));
    for (int i = 0; i < 90; ++i) {
        const float a = 6.2831853f * (i + 0.3f) / 90;
        const Vector2 d(std::cos(a), std::sin(a));
        EXPECT_TRUE(Covered(fringe, o + d * 61.0f)) << "outside at " << i * 4 << " degrees";
        EXPECT_TRUE(Covered(fringe, o + d * 39.0f)) << "in the hole at " << i * 4 << " degrees";
        EXPECT_FALSE(Covered(fringe, o + d * 50.0f)) << "the ring itself at " << i * 4 << " degrees";
    }
}
