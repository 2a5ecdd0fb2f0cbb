/*
 * Tests mesh data without drawing anything: the winding and normals of the generated shapes, the
 * JSON form of a mesh, and the cutting of triangles at texture tile borders. The shape tests
 * derive the expected direction or texture coordinate from vertex positions, so they hold for
 * other segment counts too. The JSON tests go through text in one direction and through a full
 * round trip in the other. The tiling tests look at the pieces as a set, by area and by
 * coordinate, and do not fix the order or exact number in which they come out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/TextureTiling.h"

namespace {

// Every face of a closed primitive must wind clockwise seen from outside (its (b-a)x(c-a) points
// away from the centre) and agree with the vertex normals, or culling and lighting turn inside out.
void ExpectOutwardFaces(const Mesh& mesh, Vector3 inside) {
    // Checked before the loop because the indices are used unchecked below; a failure returns from
    // this helper only, so the calling test goes on to its next shape.
    ASSERT_TRUE(mesh.IsValid());
    int faces = 0;
    for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                      c = mesh.vertices[mesh.triangles[t + 2]];
        const Vector3 n = Vector3::Cross(b - a, c - a);
        // The cross product's length is twice the area, so this drops faces whose doubled area is
        // under 1e-6; their direction would be mere rounding noise.
        if (n.sqrMagnitude() < 1e-12f) continue;  // pole slivers
        const Vector3 centroid = (a + b + c) / 3.0f;
        EXPECT_GT(Vector3::Dot(n, centroid - inside), 0) << mesh.name << " triangle " << t / 3;
        const Vector3 vn = mesh.normals[mesh.triangles[t]] + mesh.normals[mesh.triangles[t + 1]] +
                           mesh.normals[mesh.triangles[t + 2]];
        EXPECT_GT(Vector3::Dot(n, vn), 0) << mesh.name << " normals disagree at triangle " << t / 3;
        ++faces;
    }
    // Without this, a mesh with no triangles, or only slivers, would pass with nothing compared.
    EXPECT_GT(faces, 0);
}

}  // namespace

TEST(MeshPrimitives, ClosedShapesFaceOutwards) {
    ExpectOutwardFaces(*MeshPrimitives::Sphere(0.5f, 12, 6), Vector3::zero);
    // The reference point must lie within the shape, so here it is moved 0.75 along z instead of
    // staying at the origin.
    ExpectOutwardFaces(*MeshPrimitives::TaperedCylinder(0.02f, 0.01f, 1.5f, 10), Vector3(0, 0, 0.75f));
    ExpectOutwardFaces(*MeshPrimitives::Box(Vector3(2, 1, 0.5f)), Vector3::zero);
}

TEST(MeshPrimitives, QuadFacesACameraBehindIt) {
    auto quad = MeshPrimitives::Quad(2, 1);
    const Vector3 a = quad->vertices[quad->triangles[0]], b = quad->vertices[quad->triangles[1]],
                  c = quad->vertices[quad->triangles[2]];
    // A negative z means the face looks towards -z, where a camera looking along +z stands.
    EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0);
    EXPECT_EQ(quad->normals[0], Vector3::back);
}

TEST(MeshPrimitives, SphereTextureCoordinatesFollowLongitudeAndLatitude) {
    auto s = MeshPrimitives::Sphere(1, 8, 4);
    for (size_t i = 0; i < s->vertices.size(); ++i) {
        const Vector3 p = s->vertices[i];
        // With radius 1, y is the sine of the latitude: the equator gives 0.5 and the top pole 1.
        // The clamp keeps a y rounded just past 1 from making asin return NaN.
        EXPECT_NEAR(s->uv[i].y, (std::asin(std::clamp(p.y, -1.0f, 1.0f)) / Mathf::PI) + 0.5f, 1e-4f);
        // Longitude has no meaning at the poles, and at the seam u = 0 and u = 1 share one
        // position, which atan2 cannot tell apart.
        if (std::fabs(p.y) < 0.99f && s->uv[i].x > 0 && s->uv[i].x < 1) {
            float lon = std::atan2(p.z, p.x);
            // atan2 gives negative angles for half the circle; -90 degrees becomes 270, so u =
            // 0.75.
            if (lon < 0) lon += 2 * Mathf::PI;
            EXPECT_NEAR(s->uv[i].x, lon / (2 * Mathf::PI), 1e-4f);
        }
    }
}

TEST(Mesh, JsonModelsLoadAndBadOnesAreRejectedWithALogLine) {
    auto mesh = Mesh::FromJsonText(R"({"name":"tri","vertices":[[0,0,0],[0,0,1],[1,0,0]],"triangles":[0,1,2],
                                        "uv":[[0,0],[0,1],[1,0]]})");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, "tri");
    ASSERT_EQ(mesh->normals.size(), 3u);
    // (0,0,1) x (1,0,0) = (0,1,0), so this vertex order faces up.
    EXPECT_EQ(mesh->normals[0], Vector3::up);  // computed from the winding

    int errors = 0;
    Debug::SetEchoToStderr(false);
    const int id = Debug::AddLogCallback([&](const std::string&, const std::string&, LogType t) {
        if (t == LogType::Error) ++errors;
    });
    const char* bad[] = {
        "not json",
        R"({"vertices":[[0,0,0]],"triangles":[0,0,5]})",                                  // index out of range
        R"({"vertices":[[0,0,0],[1,0,0],[0,1,0]],"triangles":[0,1]})",                     // not whole triangles
        R"({"vertices":[[0,0,0],[1,0,0],[0,1,0]],"triangles":[0,1,2],"uv":[[0,0]]})",      // uv count
        R"({"vertices":[[0,0]],"triangles":[]})",                                          // short vertex
        R"({"triangles":[0,1,2]})",                                                        // no vertices
    };
    for (const char* text : bad) EXPECT_EQ(Mesh::FromJsonText(text), nullptr) << text;
    EXPECT_EQ(Mesh::LoadJsonFile("/nonexistent/model.json"), nullptr);
    // The callback holds a reference to the local counter, so it has to go before the test
    // returns.
    Debug::RemoveLogCallback(id);
    Debug::SetEchoToStderr(true);
    // One error for each of the six texts and one for the absent file, seven in all; a rejection
    // that logged twice would fail here too.
    EXPECT_EQ(errors, (int)std::size(bad) + 1);
}

TEST(Mesh, JsonWrittenReadsBackAsTheSameMesh) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    } cases[] = {{"sphere", MeshPrimitives::Sphere(0.043f, 24, 12)},
                 {"tapered", MeshPrimitives::TaperedCylinder(0.0093f, 0.0215f, 1.53f, 20)},
                 {"quad", MeshPrimitives::Quad(1, 1)}};
    // Index 2 is the quad, so the order of the table matters. Colours are given one per vertex to
    // take them through the round trip as well.
    cases[2].mesh->colors.assign(cases[2].mesh->vertices.size(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    for (const Case& c : cases) {
        c.mesh->name = c.name;
        auto back = Mesh::FromJson(c.mesh->ToJson());
        ASSERT_NE(back, nullptr) << c.name;
        EXPECT_EQ(back->name, c.name);
        // Exactly, not within the vectors' own equality tolerance.
        ASSERT_EQ(back->vertices.size(), c.mesh->vertices.size()) << c.name;
        for (size_t i = 0; i < back->vertices.size(); ++i) {
            const Vector3 a = back->vertices[i], b = c.mesh->vertices[i];
            EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << c.name << " vertex " << i;
        }
        ASSERT_EQ(back->uv.size(), c.mesh->uv.size()) << c.name;
        for (size_t i = 0; i < back->uv.size(); ++i)
            EXPECT_TRUE(back->uv[i].x == c.mesh->uv[i].x && back->uv[i].y == c.mesh->uv[i].y) << c.name << " uv " << i;
        EXPECT_EQ(back->triangles, c.mesh->triangles) << c.name;
        EXPECT_EQ(back->colors, c.mesh->colors) << c.name;
        // Reading normalises the normals, so they come back as the same directions.
        for (size_t i = 0; i < back->normals.size(); ++i)
            EXPECT_LT(Vector3::Distance(back->normals[i], c.mesh->normals[i]), 1e-6f) << c.name;
    }
}

TEST(TextureTiling, TiledTrianglesSplitIntoPiecesInsideOneTileCoveringTheSameArea) {
    auto vertex = [](float x, float y, float u, float v) {
        TileVertex t;
        t.position = Vector2(x, y);
        t.uv = Vector2(u, v);
        t.color = Color::white;
        return t;
    };
    auto area = [](const TileVertex& a, const TileVertex& b, const TileVertex& c) {
        return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (b.position.y - a.position.y) * (c.position.x - a.position.x)) * 0.5f;
    };
    struct Case {
        const char* what;
        TileVertex a, b, c;
        // A lower bound, as a clipped piece may itself need several triangles. For example, u from
        // 0 to 2.5 touches tiles 0, 1 and 2, hence 3; u from 0.75 to 1.75 crosses only u = 1,
        // hence 2.
        size_t minPieces;
    } cases[] = {
        {"inside one tile", vertex(0, 0, 0, 0), vertex(10, 0, 1, 0), vertex(0, 10, 0, 1), 1},
        {"strip repeated 2.5 times", vertex(0, 0, 0, 0), vertex(100, 0, 2.5f, 0), vertex(0, 10, 0, 1), 3},
        {"scrolled by an offset", vertex(0, 0, 0.75f, 0), vertex(100, 0, 1.75f, 0), vertex(0, 10, 0.75f, 1), 2},
        {"negative coordinates", vertex(0, 0, -1.5f, -0.5f), vertex(10, 0, 0.5f, -0.5f), vertex(0, 10, -1.5f, 0.5f), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TileVertex> out;
        SplitAtTextureTiles(c.a, c.b, c.c, out);
        ASSERT_EQ(out.size() % 3, 0u);
        EXPECT_GE(out.size() / 3, c.minPieces);
        float total = 0;
        for (size_t i = 0; i < out.size(); i += 3) {
            for (size_t k = i; k < i + 3; ++k) {
                // Both ends are allowed: a piece that stops at its tile's far border has 1 there,
                // not 0.
                EXPECT_GE(out[k].uv.x, 0);
                EXPECT_LE(out[k].uv.x, 1);
                EXPECT_GE(out[k].uv.y, 0);
                EXPECT_LE(out[k].uv.y, 1);
            }
            total += area(out[i], out[i + 1], out[i + 2]);
        }
        // A lost or doubled piece changes the sum; the 2.5-tile strip, for one, must add up to 100
        // * 10 / 2 = 500.
        EXPECT_NEAR(total, area(c.a, c.b, c.c), 1e-2f);
    }
}

TEST(TextureTiling, PiecesKeepTheTextureCoordinateOfTheirPositionModuloOne) {
    // u grows by 1 every 40 pixels along x; each output vertex's u must equal frac(x / 40 + 0.25).
    TileVertex a, b, c;
    a.position = Vector2(0, 0), a.uv = Vector2(0.25f, 0);
    b.position = Vector2(200, 0), b.uv = Vector2(5.25f, 0);
    c.position = Vector2(0, 20), c.uv = Vector2(0.25f, 1);
    std::vector<TileVertex> out;
    SplitAtTextureTiles(a, b, c, out);
    for (size_t i = 0; i < out.size(); i += 3) {
        // The piece's centroid identifies its tile.
        const float cx = (out[i].position.x + out[i + 1].position.x + out[i + 2].position.x) / 3;
        // Taking the tile from each vertex would go wrong on borders. A piece with its centroid at
        // x = 50 is in tile floor(1.5) = 1, and its vertex at x = 70 must have u = 2 - 1 = 1,
        // whereas flooring that vertex's own 2 would expect 0.
        const float tile = std::floor(cx / 40 + 0.25f);
        for (size_t k = i; k < i + 3; ++k)
            EXPECT_NEAR(out[k].uv.x, out[k].position.x / 40 + 0.25f - tile, 1e-3f);
    }
}
