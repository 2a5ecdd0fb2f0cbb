/*
 * Asks the registry where a ball may lie and checks the answers on a loaded table: free spots, a
 * random walk from a taken spot, the stopping point of a dragged ball, random placement, and a
 * cast against the walls. Tests put balls into the scene and then call scene.Start(), so that the
 * registry lists them before it is queried. The drag and wall-cast tests also run one frame first.
 * Random placement is seeded and judged by rules the spot must keep, not by exact coordinates.
 */
#include <gtest/gtest.h>

#include "balls/Ball.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

class Placement : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        Load("ClassicTable");
    }
};

class ShippedTablePlacement : public ShotTest, public ::testing::WithParamInterface<std::string> {};

}  // namespace

TEST_F(Placement, SpotsCloserThanThreeRadiiToABallAreTaken) {
    scene.AddBall(1, Vector3(0, 0, 0));
    scene.Start();
    const float R = GlobalValue::BallRadius;
    struct Case {
        float distance;
        bool safe;
    } cases[] = {{0.0f, false}, {2.9f * R, false}, {3.0f * R, true}, {3.5f * R, true}};
    // The limit itself counts as free: 2.9 radii from the ball's centre is refused and exactly 3
    // radii is accepted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(registry()->isPositionSafeToBalls(Vector3(c.distance, 0, 0)), c.safe);
    }
    // Clearing the list leaves the ball object in the scene, so a free answer at its centre shows
    // that the query reads the registry's list.
    registry()->balls.clear();
    EXPECT_TRUE(registry()->isPositionSafeToBalls(Vector3::zero)) << "no balls, nothing in the way";
}

TEST_F(Placement, SafeSpotsKeepOffCushionsPocketsAndBalls) {
    scene.AddBall(1, Vector3(0, 0, 0));
    scene.Start();
    const std::vector<Vector3>& inset = scene.table()->tableUtil->scaleInVerts;
    float maxX = -INFINITY;
    // The greatest x of the inset outline marks how far a centre may go on that side; the cushion
    // case lies 0.02 beyond it.
    for (const Vector3& p : inset) maxX = std::max(maxX, p.x);
    Hole* pocket = registry()->GetOpenedHoles(HoleType::Normal).front();
    struct Case {
        const char* name;
        Vector3 at;
        bool safe;
    } cases[] = {
        {"open_cloth", Vector3(0.5f, 0, 0.2f), true},
        {"next_to_a_ball", Vector3(0.05f, 0, 0), false},
        {"inside_the_cushion", Vector3(maxX + 0.02f, 0, 0), false},
        {"over_a_pocket", At(pocket) + Inward(pocket) * 0.05f, false},
        {"off_the_table", Vector3(5, 0, 5), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(registry()->isPositionSafe(c.at), c.safe);
    }
}

TEST_F(Placement, RandomWalkFromASpot) {
    scene.AddBall(1, Vector3(0, 0, 0));
    scene.Start();
    Vector3 already(0.5f, 0, 0.2f);
    // The position is passed by reference and rewritten in place, so the next check proves that a
    // spot which is already free is left untouched.
    EXPECT_TRUE(registry()->GetValidBallPosBeside(already, 0));
    EXPECT_EQ(already, Vector3(0.5f, 0, 0.2f));
    EXPECT_TRUE(log.AnyContains("GetValidBallPosBeside : 0"));

    Random::InitState(3);
    // The start is 0.01 from the ball's centre, well inside three radii, so the walk has to move
    // it.
    Vector3 onBall(0.01f, 0, 0);
    ASSERT_TRUE(registry()->GetValidBallPosBeside(onBall, 0));
    EXPECT_TRUE(registry()->isPositionSafe(onBall));

    log.Clear();
    Vector3 farAway(50, 0, 50);
    // No free cloth is within reach of this start. The log line shows that the walk gives up at
    // its limit of 100 instead of looping on.
    EXPECT_FALSE(registry()->GetValidBallPosBeside(farAway, 0.15f));
    EXPECT_TRUE(log.AnyContains("GetValidBallPosBeside outoff max count 100"));
}

TEST_F(Placement, DragTargetStopsAtPocketsBallsAndCushions) {
    Ball* cue = scene.AddBall(0, Vector3(0, 0, 0));
    scene.AddBall(1, Vector3(0.4f, 0, -0.3f));
    scene.Start();
    Frame();  // colliders in place
    Hole* pocket = registry()->GetOpenedHoles(HoleType::Normal).front();
    const Vector3 from = cue->position();
    // Across an open pocket: the ball stays.
    EXPECT_EQ(registry()->GetValidPositionBetweenTarget(cue, At(pocket) - Inward(pocket) * 0.2f), from);
    // Free cloth: the target itself.
    EXPECT_EQ(registry()->GetValidPositionBetweenTarget(cue, Vector3(-0.3f, 0, 0.2f)), Vector3(-0.3f, 0, 0.2f));
    // Beyond a cushion (clear of the pockets): stopped one radius and a hair off the wall.
    const Vector3 stop = registry()->GetValidPositionBetweenTarget(cue, Vector3(1.5f, 0, 3.0f));
    EXPECT_TRUE(scene.OnCloth(stop, cue->radius)) << stop.z;
    // The exact stop depends on the table's wall, so the test asks for a point on the cloth that
    // has clearly left the start at z = 0.
    EXPECT_GT(stop.z, 0.3f);
    // The first target is 0.02 from ball 1 at (0.4, 0, -0.3); its mirror image has no ball near
    // it.
    EXPECT_TRUE(registry()->HaveCollideOtherBall(cue, Vector3(0.42f, 0, -0.3f)));
    EXPECT_FALSE(registry()->HaveCollideOtherBall(cue, Vector3(-0.42f, 0, -0.3f)));
}

// Random free spots on every shipped table with a full rack: never on another ball, never off the
// cloth (inside a cushion or the island), never over an open pocket.
TEST_P(ShippedTablePlacement, RandomSpotsAreOnFreeCloth) {
    Load(GetParam());
    scene.Start();
    Random::InitState(11);
    for (int i = 0; i < 16; ++i) {
        const std::optional<Vector3> spot = registry()->GetRandomValidBallPos();
        ASSERT_TRUE(spot);
        // Each ball is listed at once, so the next random spot already has to avoid it.
        registry()->AddBall(scene.AddBall(i, *spot));
    }
    scene.Start();
    for (int i = 0; i < 200; ++i) {
        const std::optional<Vector3> spot = registry()->GetRandomValidBallPos();
        ASSERT_TRUE(spot) << i;
        EXPECT_TRUE(scene.OnCloth(*spot, GlobalValue::BallRadius));
        for (const Ref<Ball>& ball : registry()->balls) {
            // Two radii is the distance at which two equal balls touch, so this asks for no
            // overlap.
            EXPECT_GE(SceneObject::Distance(ball->position(), *spot), 2.0f * ball->radius);
        }
        for (const Ref<Hole>& hole : *registry()->holes) {
            EXPECT_FALSE(hole->ContainPoint(*spot));
        }
    }
    for (const Ref<Ball>& ball : registry()->balls) {
        EXPECT_TRUE(scene.OnCloth(ball->position(), ball->radius));
    }
}

// The table's name becomes the test's name. GoogleTest accepts letters, digits and underscores
// there, so table names have to keep to these.
INSTANTIATE_TEST_SUITE_P(Tables, ShippedTablePlacement, ::testing::ValuesIn(shottool::ShippedTables()),
                         [](const auto& info) { return info.param; });

TEST_F(Placement, WallCastOfTheObjectBallLine) {
    Ball* cue = scene.AddBall(0, Vector3(0, 0, 0));
    scene.Start();
    Frame();
    const std::optional<RaycastHit> hit = registry()->GetWallRaycastHit(cue->position(), Vector3::right, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_GT(hit->distance, 0.5f);
    // The wall is more than 0.5 away, so the same ray cut to 0.2 ends before it.
    EXPECT_FALSE(registry()->GetWallRaycastHit(cue->position(), Vector3::right, 0.2f));
    registry()->walls.clear();
    EXPECT_FALSE(registry()->GetWallRaycastHit(cue->position(), Vector3::right, 5.0f)) << "no walls, no hit";
}
