#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/table/EarClipping.h"
#include "physics/table/TableGeometry.h"
#include "tests/game/physics/table/Shapes.h"

using Billiard::CornerTurn;
using Billiard::EarClipping;
using Billiard::TableGeometry;
using Billiard::Triangle;
using shapes::P;

namespace {

struct SpliceCase {
    std::string name;
    std::vector<Vector3> outline;
    std::vector<Vector3> island;
    size_t triangles;
};

std::vector<SpliceCase> SpliceCases() {
    const auto room = shapes::Rect(0, 0, 6, 6);
    return {
        {"square", shapes::Rect(0, 0, 2, 1), {}, 2},
        {"hexagon", shapes::Regular(6, 1.5f), {}, 4},
        {"thirty_two_gon", shapes::Regular(32, 1.0f), {}, 30},
        {"l_shape", shapes::LShape(), {}, 4},
        {"star", shapes::Star(), {}, 6},
        {"square_island", room, shapes::Clockwise(shapes::Rect(2, 2, 3, 4)), 8},
        {"hexagon_triangle_island", shapes::Regular(6, 3.0f),
         {P(0.5f, 0.0f), P(-0.5f, -0.5f), P(-0.5f, 0.5f)}, 9},
        // The right edge of the room closes the outline.
        {"island_right_of_closing_edge", {P(6, 6), P(0, 6), P(0, 0), P(6, 0)},
         shapes::Clockwise(shapes::Rect(2, 2, 3, 4)), 8},
        // A vertical tooth edge nearer than the right wall, but above the island's rightmost
        // corner: a bridge to it would cut through the tooth.
        {"island_beside_tooth", {P(0, 0), P(6, 0), P(6, 6), P(3.5f, 6), P(3.5f, 4), P(3, 6), P(0, 6)},
         shapes::Clockwise(shapes::Rect(1, 1, 2, 2)), 11},
        // A tooth hangs from the top almost to the bottom, across the island's line: its near
        // side is the edge to bridge to; a bridge to the right wall would cut through the tooth.
        {"island_left_of_deep_tooth",
         {P(0, 0), P(6, 0), P(6, 6), P(4, 6), P(4, 0.5f), P(3.5f, 0.5f), P(3.5f, 6), P(0, 6)},
         shapes::Clockwise(shapes::Rect(1, 1, 2, 2)), 12},
    };
}

float Area(const std::vector<Triangle>& tris) {
    float sum = 0.0f;
    for (const Triangle& t : tris) sum += t.GetArea();
    return sum;
}

}  // namespace

TEST(EarClipping, CutsEveryOutlineIntoTrianglesCoveringItsArea) {
    for (const SpliceCase& c : SpliceCases()) {
        SCOPED_TRACE(c.name);
        EarClipping clip;
        const std::vector<Triangle>& tris = clip.Splice(c.outline, c.island);
        ASSERT_EQ(tris.size(), c.triangles);
        const float area = TableGeometry::SignedArea(c.outline) + TableGeometry::SignedArea(c.island);
        EXPECT_NEAR(Area(tris), area, 1e-4f * area);
        for (const Triangle& t : tris) {
            EXPECT_GE(CornerTurn(t.a(), t.b(), t.c()), 0.0f);
            const Vector3 centroid = (t.a() + t.b() + t.c()) / 3.0f;
            EXPECT_TRUE(TableGeometry::InPolygon(centroid, c.outline, 1e-6f));
            if (!c.island.empty()) {
                EXPECT_FALSE(TableGeometry::InPolygon(centroid, c.island, 1e-6f));
            }
        }
    }
}

TEST(EarClipping, ThreeOrFewerPointsGiveNoTriangulation) {
    for (size_t n : {0u, 1u, 2u, 3u}) {
        std::vector<Vector3> outline = shapes::Regular(static_cast<int>(n), 1.0f);
        EarClipping clip;
        EXPECT_TRUE(clip.Splice(outline, {}).empty()) << n;
    }
}

TEST(EarClipping, BridgeJoinsRightmostIslandCornerToNearerEndOfEdgeOnItsRight) {
    EarClipping clip;
    clip.leftVerts = shapes::Rect(0, 0, 6, 6);
    // Clockwise island; its rightmost corners are (3,4) and (3,2), the first of them wins.
    const std::vector<Vector3> island = {P(2, 2), P(2, 4), P(3, 4), P(3, 2)};
    clip.BridgeIsland(island);
    const std::vector<Vector3> expected = {P(0, 0), P(6, 0), P(3, 4), P(3, 2), P(2, 2), P(2, 4),
                                           P(3, 4), P(6, 0), P(6, 6), P(0, 6)};
    ASSERT_EQ(clip.leftVerts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(clip.leftVerts[i], expected[i]) << i;
}

TEST(EarClipping, StopsAfterTheLastPassLeavingBigOutlinesPartlyCut) {
    // 104 corners need 102 passes; one triangle stays uncut.
    EarClipping clip;
    const auto& tris = clip.Splice(shapes::Regular(104, 1.0f), {});
    EXPECT_EQ(tris.size(), static_cast<size_t>(EarClipping::MaxPasses));
    EXPECT_EQ(clip.leftVerts.size(), 3u);
}
