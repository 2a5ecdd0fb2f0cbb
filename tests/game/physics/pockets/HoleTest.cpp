/*
 * Checks pockets on their own: which ball centres they take in, which balls collect a pickup, how
 * closing and reopening treat attached objects, and the points and directions used for aiming. The
 * fixture builds a pocket, runs one frame, and hands it to the test, which then calls its methods
 * directly without any moving balls. Objects expected to vanish are held through Ref handles,
 * which read false once the object is destroyed. Whether a test runs a frame before reading such a
 * handle therefore matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LayerMask.h"
#include "physics/pockets/BlackHole.h"
#include "physics/pockets/Hole.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;

namespace {

class HoleTest : public SceneTest {
protected:
    template <class H = Hole>
    H* MakeHole(Vector3 position = {}) {
        H* hole = Make("Hole", position)->AddComponent<H>();
        Frame();
        return hole;
    }
    // Runs no frame itself, so a test can add two pickups in a row, or clear the log, before any
    // destruction is processed.
    SceneProp* MakePickup(Hole* hole) {
        SceneProp* pickup = Make("PropMoveStep", hole->transform()->position())->AddComponent<SceneProp>();
        hole->AddProp(pickup);
        return pickup;
    }
};

// Distance from o to the line through p along the unit direction d, flat.
float LineDistance(Vector3 o, Vector3 p, Vector3 d) {
    const Vector3 op(o.x - p.x, 0, o.z - p.z);
    // The flat cross product has length |op| times the sine of the angle to d, which is the
    // distance only while d has length 1. With o one unit along x from p and d = (0, 0, 1) it
    // gives |1 * 1 - 0 * 0| = 1.
    return std::fabs(op.x * d.z - op.z * d.x);
}

}  // namespace

TEST_F(HoleTest, StartTagsPocketsAndBlackHolesKeepTheirKind) {
    Hole* hole = MakeHole();
    BlackHole* black = MakeHole<BlackHole>();
    // The cast gives both list entries the type Hole*; without it the braced list has no common
    // element type to deduce.
    for (Hole* h : {hole, static_cast<Hole*>(black)}) {
        EXPECT_EQ(h->gameObject()->tag(), "Hole");
        EXPECT_EQ(h->gameObject()->layer(), LayerMask::NameToLayer("Hole"));
        EXPECT_TRUE(h->isOpen);
    }
    EXPECT_EQ(hole->type, HoleType::Normal);
    EXPECT_EQ(black->type, HoleType::Black);
}

TEST_F(HoleTest, TakesBallCentresStrictlyInsideItsRadiusOnTheFlat) {
    Hole* hole = MakeHole(Vector3(1, 0, 1));
    // The offsets bracket a radius of 0.08: 0.0799 is inside, 0.08 itself is not. The raised case
    // is 0.5 up but only 0.05 away on the flat, so height must not count.
    struct Case {
        const char* name;
        Vector3 p;
        bool inside;
    } cases[] = {
        {"centre", {1, 0, 1}, true},
        {"just_inside", {1.0799f, 0, 1}, true},
        {"raised", {1, 0.5f, 1.05f}, true},
        {"at_radius", {1, 0, 1.08f}, false},
        {"outside", {1.1f, 0, 1}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(hole->ContainPoint(c.p), c.inside) << c.name;
}

TEST_F(HoleTest, OnlyObjectBallsInNormalPocketsCollectThePickup) {
    struct Case {
        const char* name;
        bool black;
        BallType ball;
        bool collected;
    } cases[] = {
        {"object_ball", false, BallType::Normal, true},
        {"block_ball", false, BallType::Block, true},
        {"cue_ball", false, BallType::White, false},
        {"black_hole", true, BallType::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hole* hole = c.black ? MakeHole<BlackHole>() : MakeHole();
        Ref<SceneProp> pickup = MakePickup(hole);
        // Drops messages of earlier cases, so a collection logged there cannot satisfy the check
        // below.
        log.Clear();
        hole->OnBallEnter(c.ball);
        // The handle is read only after a frame, leaving room for a destruction that is not
        // immediate.
        Frame();
        EXPECT_EQ(hole->HaveProp(), !c.collected);
        EXPECT_EQ(static_cast<bool>(pickup), !c.collected);
        EXPECT_EQ(log.AnyContains("获得道具 : MoveStep"), c.collected);
    }
}

TEST_F(HoleTest, PickupsAreReplacedAndClosingRemovesThem) {
    Hole* hole = MakeHole();
    Ref<SceneProp> first = MakePickup(hole);
    Ref<SceneProp> second = MakePickup(hole);
    Frame();
    // Adding the second pickup must destroy the first, not merely drop the pocket's pointer to it.
    EXPECT_FALSE(first);
    EXPECT_EQ(hole->prop.get(), second.get());
    hole->Close();
    Frame();
    EXPECT_FALSE(hole->isOpen);
    EXPECT_FALSE(hole->HaveProp());
    EXPECT_FALSE(second);
}

TEST_F(HoleTest, RemovingSoilReopensAndDestroysTheCoverAtOnce) {
    Hole* bare = MakeHole();
    bare->Close();
    // No cover was ever assigned here, so reopening must also work with an empty soild.
    bare->RemoveSoild();
    EXPECT_TRUE(bare->isOpen);

    Hole* covered = MakeHole();
    Ref<GameObject> soil = Make("Soil");
    covered->soild = soil;
    covered->Close();
    covered->RemoveSoild();
    EXPECT_TRUE(covered->isOpen);
    // No frame runs between the call and this check, so a deferred destruction would fail it.
    EXPECT_FALSE(soil);
}

TEST_F(HoleTest, EntryAndOpeningLieAlongTheUpAxis) {
    Hole* hole = MakeHole(Vector3(1, 0, 2));
    // Up axis turned onto +Z: the pocket opens towards the table's far side.
    hole->transform()->SetRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward));
    // Both points are the pocket position moved along its up axis, by radius and by openDis, so
    // here only z changes.
    EXPECT_EQ(hole->EnterPos(), Vector3(1, 0, 2 + hole->radius));
    EXPECT_EQ(hole->OpenCenterPos(), Vector3(1, 0, 2 + hole->openDis));
}

TEST_F(HoleTest, TangentsPassTheJawNearerTheBall) {
    Hole* hole = MakeHole();
    std::pair<Vector3, Vector3> dirs;
    EXPECT_FALSE(hole->GetTangentPointWithOutArcs(Vector3(0, 0, 1), 0.043f, dirs));

    Arc* left = Make("Left", Vector3(-0.15f, 0, 0.05f))->AddComponent<Arc>();
    Arc* right = Make("Right", Vector3(0.15f, 0, 0.05f))->AddComponent<Arc>();
    hole->outLeftArc = left;
    // One jaw is not enough: the query keeps returning false until both arcs are set.
    EXPECT_FALSE(hole->GetTangentPointWithOutArcs(Vector3(0, 0, 1), 0.043f, dirs));
    hole->outRightArc = right;

    const float r = 0.043f;
    for (Vector3 ball : {Vector3(-0.6f, 0, 0.9f), Vector3(0.7f, 0, 0.8f)}) {
        SCOPED_TRACE(ball.x);
        ASSERT_TRUE(hole->GetTangentPointWithOutArcs(ball, r, dirs));
        Arc* nearer = ball.x < 0 ? left : right;
        const Vector3 o = nearer->center();
        // This point divides the line from the jaw centre to the ball in the ratio of the two
        // radii; equal radii would put it halfway. The tangents that cross between the two circles
        // both pass through it, so a line from here along either direction must run exactly one
        // jaw radius from the jaw centre.
        const Vector3 from = o + (ball - o) * (nearer->radius / (nearer->radius + r));
        for (Vector3 d : {dirs.first, dirs.second}) {
            EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
            EXPECT_NEAR(LineDistance(o, from, d), nearer->radius, 1e-4f);
        }
        // Rules out the same tangent being returned twice, which the distance check alone would
        // accept.
        EXPECT_GT(Vector3::Angle(dirs.first, dirs.second), 1.0f);
    }
}
