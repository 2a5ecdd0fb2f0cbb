// The cue's choice of the easiest pot on small layouts of the classic table, and its use at a
// round start.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/pockets/Hole.h"
#include "physics/solver/MathUtil.h"
#include "tests/game/support/AimFixture.h"

using namespace Billiard;

namespace {

class AutoAim : public AimTest {
protected:
    // The pocket nearest to a table point.
    Hole* PocketNear(Vector3 p) const {
        Hole* best = nullptr;
        for (const Ref<Hole>& h : *registry()->holes) {
            if (!best || MathUtil::FlatDistance(h->position(), p) < MathUtil::FlatDistance(best->position(), p)) {
                best = h.get();
            }
        }
        return best;
    }
    static Vector3 Turn(Vector3 v, float degrees) { return Quaternion::AngleAxis(degrees, Vector3::up) * v; }
    BallPriorityInfo Priority(Ball* ball, Hole* pocket) const {
        return cue()->GetBallPriority(cueBall(), ball, std::vector<Hole*>{pocket});
    }
};

}  // namespace

TEST_F(AutoAim, CostGrowsWithTheDistancesAndThePocketsCloseBallsAreCheap) {
    // A ball on the bottom middle pocket's axis, the cue ball straight behind it: no cut.
    struct Case {
        const char* name;
        float fromPocket;  // in ball radii
        float nb;          // radii to the pocket, rounded up
        float Q;
    } cases[] = {
        {"within_one_radius", 0.9f, 1, 0.75f},
        {"two_radii_jumps", 1.5f, 2, 3.0f},
        {"further_out", 3.5f, 4, 6.0f},
    };
    scene.AddBall(0, Vector3(0, 0, 0.4f));
    Ball* ball = scene.AddBall(1, Vector3(0, 0, 0));
    StartWithCue();
    Hole* pocket = PocketNear(Vector3(0, 0, -0.6f));
    const Vector3 in = Vector3(pocket->transform()->up().x, 0, pocket->transform()->up().z).normalized();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 P = pocket->position() + in * (c.fromPocket * R());
        Place(ball, P);
        Place(cueBall(), P + in * 0.3f);
        const BallPriorityInfo r = Priority(ball, pocket);
        ASSERT_EQ(r.hole.get(), pocket);
        const float nc = std::ceil(0.3f / R());
        EXPECT_NEAR(r.priority, 0.8f * nc + c.Q, 0.05f);
        // Into the mouth: these jaws stand close, so the way in grazes one of them.
        EXPECT_LT(Vector3::Angle(r.kickDir, in * -1.0f), 45.0f);
    }
}

TEST_F(AutoAim, APocketIsSkippedOutsideItsMouthOrPastAnEightyFiveDegreeCut) {
    scene.AddBall(0, Vector3(0, 0, 0.3f));
    Ball* ball = scene.AddBall(1, Vector3(0, 0, -0.35f));
    StartWithCue();
    Hole* middle = PocketNear(Vector3(0, 0, -0.6f));
    const Vector3 P = middle->position() + Vector3(0, 0, 0.2f);
    const Vector3 v = (middle->position() - P).normalized();
    const Vector3 ghost = P - v * (2 * R());
    struct Case {
        const char* name;
        Vector3 ballAt;
        float cut;  // degrees between the cue ball's way and the pot line
        bool chosen;
    } cases[] = {
        {"straight_in", P, 0, true},
        {"cut_of_60", P, 60, true},
        {"cut_of_86", P, 86, false},
        {"beside_the_pocket_outside_its_mouth", middle->position() + Vector3(0.3f, 0, 0.1f), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(ball, c.ballAt);
        Place(cueBall(), c.ballAt == P ? ghost - Turn(v, c.cut) * 0.3f : c.ballAt + Vector3(0, 0, 0.3f));
        EXPECT_EQ(Priority(ball, middle).hole.get(), c.chosen ? middle : nullptr);
    }
}

TEST_F(AutoAim, TheCheapestPotWinsAndTiesKeepTheFirstBall) {
    // Mirror images across the table's short axis cost the same.
    scene.AddBall(0, Vector3(0, 0, 0.25f));
    scene.AddBall(1, Vector3(-0.55f, 0, 0.0f));
    scene.AddBall(2, Vector3(0.55f, 0, 0.0f));
    StartWithCue();
    const BallPriorityInfo one = cue()->GetBallPriority(cueBall(), registry()->balls[1].get(),
                                                        registry()->GetOpenedHoles(HoleType::Normal));
    const BallPriorityInfo two = cue()->GetBallPriority(cueBall(), registry()->balls[2].get(),
                                                        registry()->GetOpenedHoles(HoleType::Normal));
    ASSERT_TRUE(one.hole && two.hole);
    ASSERT_FLOAT_EQ(one.priority, two.priority);
    EXPECT_EQ(cue()->FindComfortableBall().ball->number, 1);

    // Ball 2 brought closer to its pocket becomes the easier pot.
    Place(registry()->balls[2].get(), two.hole->position() - two.kickDir * 0.15f);
    EXPECT_EQ(cue()->FindComfortableBall().ball->number, 2);
}

TEST_F(AutoAim, BlockedWaysAndClosedPocketsLeaveNothingToAimAt) {
    scene.AddBall(0, Vector3(0, 0, 0.3f));
    Ball* ball = scene.AddBall(1, Vector3(0, 0, -0.2f));
    Ball* blocker = scene.AddBall(2, Vector3(0.6f, 0, 0.3f));
    StartWithCue();
    Hole* middle = PocketNear(Vector3(0, 0, -0.6f));
    ASSERT_EQ(Priority(ball, middle).hole.get(), middle);
    // A ball on the object ball's way to the pocket.
    Place(blocker, (ball->position() + middle->position()) * 0.5f + Vector3(0.01f, 0, 0));
    EXPECT_FALSE(Priority(ball, middle).hole);
    // A ball on the cue ball's way.
    Place(blocker, Vector3(0.0f, 0, 0.05f));
    EXPECT_FALSE(Priority(ball, middle).hole);
    // No open normal pocket at all: nothing is found.
    for (const Ref<Hole>& h : *registry()->holes) h->isOpen = false;
    EXPECT_FALSE(cue()->FindComfortableBall().ball);
}

TEST_F(AutoAim, IsAimedBallTellsWhetherTheAimPotsAndWhichWayToTurn) {
    scene.AddBall(0, Vector3(0, 0, 0.3f));
    Ball* ball = scene.AddBall(1, Vector3(0, 0, -0.2f));
    StartWithCue(Vector3(0, 0, -1));
    Hole* middle = PocketNear(Vector3(0, 0, -0.6f));
    GlobalValue::SetCurLevelID("1");
    const BallPriorityInfo best = Priority(ball, middle);
    ASSERT_TRUE(best.hole);

    float angle = 99;
    cue()->SetDirectionFaceBallWithColliderDir(ball, best.kickDir);
    registry()->ShowLine();
    EXPECT_TRUE(cue()->IsAimedBall(angle));

    // A thin cut that misses the pocket: not aimed, and the turn points back to the pot.
    const Vector3 off = Turn((ball->position() - cueBall()->position()).normalized(), 3.0f);
    cue()->SetDirectionFacePoint(cueBall()->position() + off);
    ASSERT_TRUE(cue()->lineCollisionInfo && cue()->lineCollisionInfo->collideBall);
    EXPECT_FALSE(cue()->IsAimedBall(angle));
    EXPECT_LT(angle, 0.0f);
    // From level 3 on any hit counts.
    GlobalValue::SetCurLevelID("3");
    EXPECT_TRUE(cue()->IsAimedBall(angle));
}

TEST_F(AutoAim, FromTheSecondShotTheCueAimsAtTheBestPotWithALevelSizedError) {
    scene.AddBall(0, Vector3(-0.2f, 0, 0.3f));
    scene.AddBall(1, Vector3(0.1f, 0, -0.2f));
    StartWithCue(Vector3(0, 0, 1));
    const GlobalConfig::GlobalSetting& s = ConfigManager::Instance()->globalConfig()->globalSetting;
    struct Case {
        const char* name;
        const char* level;
        bool cueBallPotted;
        float minOff, maxOff;
    } cases[] = {
        // Exact to float precision, which a cue ball brought back close to the ball stretches to
        // a few hundredths of a degree; the smallest level error is ten times that.
        {"tutorial_level_is_exact", "0", false, 0, 0.05f},
        {"cue_ball_came_back_is_exact", "5", true, 0, 0.05f},
        {"level_5_errs_a_little", "5", false, s.PoolCueMinAngleOff - 0.01f,
         std::min(s.PoolCueMinAngleOff + s.PoolCueAngleLevelAdd * 4, s.PoolCueMaxAngleOff) + 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::SetCurLevelID(c.level);
        GlobalValue::KickCount = 1;
        cueBall()->inHole = c.cueBallPotted;
        game()->PrepareRound();
        // Measured from where the cue ball is now (a pocketed one came back somewhere near).
        const BallPriorityInfo best = cue()->FindComfortableBall();
        ASSERT_TRUE(best.ball);
        // The heading that sends the ball along the pot line, against the heading taken.
        const Vector3 ghost = best.ball->position() - best.kickDir * (2 * best.ball->radius);
        const Vector3 exact = (ghost - cueBall()->position()).normalized();
        const float off = std::fabs(Vector3::SignedAngle(exact, cue()->transform()->forward(), Vector3::up));
        EXPECT_GE(off, c.minOff);
        EXPECT_LE(off, c.maxOff);
        EXPECT_EQ(cue()->nextRecommendHole.get(), best.hole.get());
        ASSERT_TRUE(GlobalValue::AutoAimBallInfo);
        EXPECT_EQ(GlobalValue::AutoAimBallInfo->ball.get(), best.ball.get());
    }
}

TEST_F(AutoAim, TheFirstShotOnlyPlacesTheCue) {
    scene.AddBall(0, Vector3(-0.2f, 0, 0.3f));
    scene.AddBall(1, Vector3(0.1f, 0, -0.2f));
    StartWithCue(Vector3(0, 0, 1));
    for (const char* level : {"10", "11"}) {
        SCOPED_TRACE(level);
        GlobalValue::SetCurLevelID(level);
        GlobalValue::KickCount = 0;
        GlobalValue::AutoAimBallInfo = nullptr;
        game()->PrepareRound();
        EXPECT_TRUE(Near(cue()->transform()->forward(), Vector3(0, 0, 1), 1e-5f));
        EXPECT_TRUE(Near(cue()->transform()->position(), cueBall()->position() + Vector3(0, cue()->height, -0.2f), 1e-5f));
        // Levels up to 10 record the easiest pot for the aiming tips.
        EXPECT_EQ(static_cast<bool>(GlobalValue::AutoAimBallInfo), GlobalValue::CurLevelNumberID <= 10);
    }
}
