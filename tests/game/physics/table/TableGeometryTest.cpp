/*
 * Checks the flat polygon functions of TableGeometry on small shapes whose answers can be worked
 * out by hand, with no scene or table object. Points are first tested against single segments and
 * whole polygons, then circles against an island, and ContainBall combines both into one of three
 * areas. The last test moves outlines inwards and islands outwards and measures the result edge by
 * edge. Cases sit in tables and carry a name that is printed on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/table/TableGeometry.h"
#include "tests/game/physics/table/Shapes.h"

using Billiard::InTableArea;
using Billiard::TableGeometry;
using shapes::P;

namespace {

// Width of the band in which a point still counts as lying on an edge. The case 1e-7 outside the
// rectangle depends on being smaller than this.
constexpr float kEps = 1e-6f;

struct PointCase {
    const char* name;
    Vector3 p;
    bool expected;
};

// Distance to the endless line through a and b, without clamping to the ends. An outset corner
// lies past the ends of its edges, so a segment distance would come out larger than the offset.
// The points a and b must differ.
float LineDistance(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 e = Vector3(b.x - a.x, 0, b.z - a.z).normalized();
    const Vector3 ap(p.x - a.x, 0, p.z - a.z);
    return (ap - e * Vector3::Dot(ap, e)).magnitude();
}

}  // namespace

TEST(TableGeometry, OnSegmentIncludesEndsAndExcludesTheLineBeyond) {
    const Vector3 a = P(0, 0), b = P(2, 1);
    const PointCase cases[] = {
        {"middle", P(1, 0.5f), true}, {"start", a, true},           {"end", b, true},
        {"beyond_end", P(4, 2), false}, {"before_start", P(-2, -1), false}, {"off_line", P(1, 0.6f), false},
    };
    for (const PointCase& c : cases) EXPECT_EQ(TableGeometry::OnSegment(a, b, c.p, kEps), c.expected) << c.name;
}

TEST(TableGeometry, RayTestCountsEdgesAndCornersAsInside) {
    const auto rect = shapes::Rect(0, 0, 4, 2);
    const PointCase rectCases[] = {
        {"inside", P(1, 1), true},
        {"right_of", P(5, 1), false},
        {"left_of", P(-1, 1), false},
        {"on_edge", P(2, 0), true},
        {"on_corner", P(4, 2), true},
        {"within_eps_outside_edge", P(2, -1e-7f), true},
        {"level_with_bottom_corners", P(-1, 0), false},
        {"level_with_top_corners", P(-1, 2), false},
        {"level_with_corner_inside", P(1, 2 - 1e-3f), true},
    };
    // The cases level with a corner matter because a ray through a corner meets two edges at once.
    // Counting both or neither wrongly would flip the answer for points such as (-1, 0).
    for (const PointCase& c : rectCases) EXPECT_EQ(TableGeometry::InPolygon(c.p, rect, kEps), c.expected) << c.name;

    const auto l = shapes::LShape();
    const PointCase lCases[] = {
        {"level_with_notch_corner", P(1, 2), true},
        {"in_the_arm", P(1, 2.5f), true},
        {"in_the_notch", P(3, 2.5f), false},
        {"on_notch_floor", P(3, 2), true},
    };
    for (const PointCase& c : lCases) EXPECT_EQ(TableGeometry::InPolygon(c.p, l, kEps), c.expected) << c.name;

    // An empty polygon contains nothing, not even the origin.
    EXPECT_FALSE(TableGeometry::InPolygon(P(0, 0), {}, kEps));
}

TEST(TableGeometry, ContactFindsCirclesTouchingEdgesCornersOrInside) {
    const auto island = shapes::Clockwise(shapes::Rect(2, 2, 3, 3));
    const float r = 0.5f;
    const PointCase cases[] = {
        {"far", P(0, 0), false},
        {"inside", P(2.5f, 2.5f), true},
        {"on_edge", P(2.5f, 2), true},
        {"near_bottom_edge", P(2.5f, 1.6f), true},
        {"clear_of_bottom_edge", P(2.5f, 1.4f), false},
        {"near_left_edge", P(1.6f, 2.5f), true},
        {"near_corner", P(1.7f, 1.7f), true},
        {"clear_of_corner", P(1.6f, 1.6f), false},
        {"beside_edge_line_past_its_end", P(3.7f, 1.9f), false},
    };
    for (const PointCase& c : cases) {
        // Near a corner the true distance decides: (1.7, 1.7) is 0.42 from (2, 2) and touches,
        // (1.6, 1.6) is 0.57 away and does not. The point (3.7, 1.9) is 0.1 from the bottom edge's
        // line but 0.71 from its end, so it stays clear.
        EXPECT_EQ(TableGeometry::ContactOrInPolygon(island, c.p, r, kEps), c.expected) << c.name;
    }
    EXPECT_FALSE(TableGeometry::ContactOrInPolygon({}, P(0, 0), r, kEps));
}

TEST(TableGeometry, ContainBallSeparatesCushionIslandAndCloth) {
    const auto inset = shapes::Rect(0, 0, 6, 6);
    const auto middle = shapes::Clockwise(shapes::Rect(2, 2, 3, 3));
    // Placed 0.1 inside the inset's right edge, so that one point can be past the cushion and near
    // the island together. (6.1, 2.5) is 0.2 from the island, within r, yet OutTable must win.
    const auto byCushion = shapes::Clockwise(shapes::Rect(5.6f, 2, 5.9f, 3));
    const float r = 0.5f;
    struct Case {
        const char* name;
        Vector3 p;
        const std::vector<Vector3>* island;
        InTableArea expected;
    } cases[] = {
        {"cloth", P(1, 1), &middle, InTableArea::OnTable},
        {"on_inset_edge", P(6, 1), &middle, InTableArea::OnTable},
        {"past_cushion", P(7, 1), &middle, InTableArea::OutTable},
        {"near_island", P(2.5f, 1.7f), &middle, InTableArea::InHole},
        {"on_island_edge", P(2.5f, 2), &middle, InTableArea::InHole},
        {"inside_island", P(2.5f, 2.5f), &middle, InTableArea::InHole},
        {"past_cushion_near_island", P(6.1f, 2.5f), &byCushion, InTableArea::OutTable},
        {"no_island", P(2.5f, 2.5f), nullptr, InTableArea::OnTable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableGeometry::ContainBall(c.p, r, inset, c.island, kEps), c.expected) << c.name;
    }
}

TEST(TableGeometry, InsetAndOutsetKeepEveryEdgeOneDistanceAway) {
    const float d = 0.043f;
    struct Case {
        std::string name;
        std::vector<Vector3> points;
        bool island;
    };
    auto withMidpoint = shapes::Rect(0, 0, 2.54f, 1.27f);
    // Splits the bottom edge at a straight corner. Its two neighbouring edges are parallel, so
    // their moved lines have no single crossing point to use as the new corner.
    withMidpoint.insert(withMidpoint.begin() + 1, P(1.27f, 0));
    const Case cases[] = {
        {"rectangle", shapes::Rect(-1.27f, -0.635f, 1.27f, 0.635f), false},
        {"straight_corner", withMidpoint, false},
        {"hexagon", shapes::Regular(6, 1.0f), false},
        {"l_shape", shapes::LShape(), false},
        {"square_island", shapes::Clockwise(shapes::Rect(-0.2f, -0.2f, 0.2f, 0.2f)), true},
        {"triangle_island", {P(0.3f, 0), P(-0.2f, -0.2f), P(-0.2f, 0.2f)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ScaleIn expects a counter-clockwise outline and ScaleOut a clockwise island, which is
        // how the cases are built.
        const auto moved = c.island ? TableGeometry::ScaleOut(c.points, d, kEps) : TableGeometry::ScaleIn(c.points, d, kEps);
        ASSERT_EQ(moved.size(), c.points.size());
        const size_t n = c.points.size();
        for (size_t i = 0; i < n; ++i) {
            const Vector3 a = c.points[i], b = c.points[(i + 1) % n];
            // Both ends of the moved edge lie d from the original line. The distance has no sign,
            // so the InPolygon check below settles the side.
            EXPECT_NEAR(LineDistance(a, b, moved[i]), d, 1e-5f) << i;
            EXPECT_NEAR(LineDistance(a, b, moved[(i + 1) % n]), d, 1e-5f) << i;
            EXPECT_EQ(TableGeometry::InPolygon(moved[i], c.points, kEps), !c.island) << i;
        }
        // The moved outline keeps its turning direction.
        EXPECT_GT(TableGeometry::SignedArea(moved) * TableGeometry::SignedArea(c.points), 0.0f);
    }
}
