#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics/table/CushionQuery.h"
#include "physics/table/TableGeometry.h"
#include "tests/game/physics/table/Shapes.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;
using shapes::P;

namespace {

// A 2 x 1 table with a small square island in the middle; lists as the authoring commands leave
// them.
class CushionQueryTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* table = Make("IslandTable");
        util = table->AddComponent<TableUtil>();
        util->verts = shapes::Rect(0, 0, 2, 1);
        util->scaleInVerts = TableGeometry::ScaleIn(util->verts, util->scaleInDis, util->eps);
        util->holePointRoot = Make("Hole", {}, table->transform())->transform();
        util->holePoints = shapes::Clockwise(shapes::Rect(0.9f, 0.4f, 1.1f, 0.6f));
        util->GetHolePointsScaleOut();
        k.g = 9.8f;
        k.u_s = 0.2f;
        k.u_r = 0.01f;
        k.u_sp_coef = 1.0f;
    }

    static PhysicsBall Rolling(Vector3 at, Vector3 v) {
        PhysicsBall ball;
        ball.m_rvw[0] = at;
        ball.m_rvw[1] = v;
        ball.m_rvw[2] = Vector3(v.z / ball.radius, 0.0f, -v.x / ball.radius);
        ball.m_state = BallState::Rolling;
        return ball;
    }

    TableUtil* util = nullptr;
    PhysicsConstants k;
};

}  // namespace

TEST_F(CushionQueryTest, ReportsTheFirstContactAheadWithItsTime) {
    const float r = 0.043f;
    struct Case {
        const char* name;
        Vector3 at, v;
        bool contact;
        Vector3 point;   // where the centre meets the boundary
        Vector3 normal;  // up to sign
    } cases[] = {
        {"into_right_cushion", P(1.9f, 0.5f), {3, 0, 0}, true, P(2 - r, 0.5f), {1, 0, 0}},
        {"into_bottom_cushion", P(0.5f, 0.08f), {0, 0, -2}, true, P(0.5f, r), {0, 0, 1}},
        {"into_the_island", P(0.8f, 0.5f), {3, 0, 0}, true, P(0.9f - r, 0.5f), {1, 0, 0}},
        {"free_on_the_cloth", P(0.5f, 0.5f), {1, 0, 0}, false, {}, {}},
        {"short_of_the_cushion", P(1.8f, 0.5f), {1, 0, 0}, false, {}, {}},
        {"moving_away", P(1.95f, 0.5f), {-2, 0, 0}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PhysicsBall ball = Rolling(c.at, c.v);
        const auto info = CircleWallCollisionByTable(ball, true, *util, k);
        ASSERT_EQ(info.has_value(), c.contact);
        if (!info) continue;
        EXPECT_NEAR(info->point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(info->point.z, c.point.z, 1e-4f);
        EXPECT_NEAR(std::fabs(Vector3::Dot(info->normal, c.normal)), 1.0f, 1e-4f);
        ASSERT_GT(info->time, 0.0f);
        ASSERT_LE(info->time, kCushionLookAhead);
        // The ball is at the contact point at the reported time.
        const Vector3 there = ball.GetPositionAfterTime(info->time, k);
        EXPECT_NEAR(there.x, c.point.x, 1e-4f);
        EXPECT_NEAR(there.z, c.point.z, 1e-4f);
    }
}

TEST_F(CushionQueryTest, BallsOffTheTableOrAtRestGetNoAnswer) {
    const PhysicsBall leaving = Rolling(P(1.95f, 0.5f), {3, 0, 0});
    EXPECT_FALSE(CircleWallCollisionByTable(leaving, false, *util, k));
    PhysicsBall still;
    still.m_rvw[0] = P(1.95f, 0.5f);
    EXPECT_FALSE(CircleWallCollisionByTable(still, true, *util, k));
}

// An L-shaped inset outline: a path across the notch's concave corner leaves the cloth and comes
// back onto it. Its first crossing is the contact, even with both ends on the cloth and whatever
// the order of the outline's edges.
TEST_F(CushionQueryTest, PathAcrossAConcaveCornerMeetsTheNearerEdge) {
    GameObject* table = Make("LTable");
    TableUtil* l = table->AddComponent<TableUtil>();
    l->scaleInVerts = {P(0, 0), P(2, 0), P(2, 1), P(1, 1), P(1, 2), P(0, 2)};
    struct Case {
        const char* name;
        Vector3 at, v;
        Vector3 point;
    } cases[] = {
        // Over 0.02 s each path runs 0.06 along each axis and ends on the cloth again.
        {"cutting_the_corner_down", P(0.97f, 1.05f), {3, 0, -3}, P(1.0f, 1.02f)},
        {"cutting_the_corner_up", P(1.05f, 0.97f), {-3, 0, 3}, P(1.02f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PhysicsBall ball = Rolling(c.at, c.v);
        const auto info = CircleWallCollisionByTable(ball, true, *l, k);
        ASSERT_TRUE(info.has_value());
        EXPECT_NEAR(info->point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(info->point.z, c.point.z, 1e-3f);
        EXPECT_GT(info->time, 0.0f);
    }
}

// Two narrow teeth hang from the top edge of the inset outline, both within one look-ahead of the
// ball: the path leaves the cloth twice, and the contact is the first of the two, whichever way
// it runs along the edge.
TEST_F(CushionQueryTest, PathPastTwoTeethMeetsTheFirst) {
    GameObject* table = Make("TeethTable");
    TableUtil* teeth = table->AddComponent<TableUtil>();
    teeth->scaleInVerts = {P(0, 0),       P(2, 0),       P(2, 1),       P(1.03f, 1),    P(1.03f, 0.9f),
                           P(1.02f, 0.9f), P(1.02f, 1),   P(1.01f, 1),   P(1.01f, 0.9f), P(1.0f, 0.9f),
                           P(1.0f, 1),    P(0, 1)};
    struct Case {
        const char* name;
        Vector3 at, v;
        float contactX;
    } cases[] = {
        // Over 0.02 s each path runs 0.06 and crosses both teeth.
        {"rightwards_meets_the_left_tooth", P(0.99f, 0.95f), {3, 0, 0}, 1.0f},
        {"leftwards_meets_the_right_tooth", P(1.04f, 0.95f), {-3, 0, 0}, 1.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PhysicsBall ball = Rolling(c.at, c.v);
        const auto info = CircleWallCollisionByTable(ball, true, *teeth, k);
        ASSERT_TRUE(info.has_value());
        EXPECT_NEAR(info->point.x, c.contactX, 1e-4f);
        EXPECT_NEAR(std::fabs(info->normal.x), 1.0f, 1e-4f);
        EXPECT_NEAR(ball.GetPositionAfterTime(info->time, k).x, c.contactX, 1e-4f);
    }
}
