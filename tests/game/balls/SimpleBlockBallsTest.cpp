// The block balls whose rule is one reaction to a hook, each on a small layout of a shipped
// table played through the game's own shot path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "balls/SimpleBlockBalls.h"
#include "balls/WhiteBall.h"
#include "engine/time/EngineLoop.h"
#include "framework/config/ConfigManager.h"
#include "physics/pockets/BlackHole.h"
#include "tests/game/balls/BlockBallFixture.h"

using namespace Billiard;

namespace {

// Read from the loaded config on each call, so the expectations follow the table's setting instead
// of a number copied into the tests.
int SplitBallMaxCount() { return ConfigManager::Instance()->globalConfig()->globalSetting.SplitBallMaxCount; }

// Soil covers in the scene.
size_t Covers() {
    size_t n = 0;
    // The true argument takes in inactive objects as well, so a cover that is merely hidden still
    // counts.
    for (Transform* t : GameObject::FindObjectsOfType<Transform>(true))
        if (t->gameObject()->name().rfind("SoilCover", 0) == 0) ++n;
    return n;
}

}  // namespace

TEST_F(BlockBallTest, CueBallContactsWithTheStepBallCostAStepEach) {
    struct Case {
        const char* name;
        bool immune;
        bool viaObjectBall;  // the cue ball hits a target ball, which hits the step ball
        int steps;           // the miss's step included
        bool heartBroken;
    } cases[] = {
        {"cue_ball_contact", false, false, 2, true},
        {"immune", true, false, 1, false},
        {"another_ball_contact", false, true, 1, false},
    };
    for (const Case& c : cases) {
        // Every case starts from a reset engine and a freshly loaded table, so balls and counters
        // from the previous row cannot leak into this one.
        EngineLoop::Reset();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.4f, 0, 0));
        Ball* first = c.viaObjectBall ? scene.AddBall(1, Vector3(-0.2f, 0, 0)) : nullptr;
        Spawn<BlockBall1>("BlockBall1", Vector3(0.0f, 0, 0));
        KeepLevelGoing();
    scene.Start();
        // Cleared right before the strike, so a true value afterwards can only come from this
        // shot.
        GlobalValue::ShowHeartBrokenAnim = false;
        if (c.immune) GlobalValue::ImmuneBallName = "BlockBall1";
        scene.Strike(Vector3(1, 0, 0), 0.25f);
        ASSERT_TRUE(scene.PlayToRest()) << c.name;
        // A miss costs one step and the cue ball's contact one more, 1 + 1 = 2. When the target
        // ball makes the contact, only the miss's step remains.
        EXPECT_EQ(GlobalValue::MovedSteps(), c.steps) << c.name;
        EXPECT_EQ(GlobalValue::ShowHeartBrokenAnim, c.heartBroken) << c.name;
        // The expected step count relies on the shot being a miss, so the target ball must still
        // be on the table.
        if (first) {
            EXPECT_FALSE(first->inHole) << c.name;
        }
    }
}

TEST_F(BlockBallTest, PottedReplacementBallQueuesWhereItStoodAtTheRoundStart) {
    for (bool immune : {false, true}) {
        EngineLoop::Reset();
        Load("ClassicTable");
        Hole* pocket = FirstPocket();
        const Vector3 spot = At(pocket) + Inward(pocket) * 0.25f;
        // The cue ball, the block ball and the pocket lie on one line, at 0.6, 0.25 and 0 from the
        // pocket, so a straight shot pots the ball.
        scene.AddBall(0, At(pocket) + Inward(pocket) * 0.6f);
        auto* ball = Spawn<BlockBall2>("BlockBall2", spot);
        KeepLevelGoing();
    scene.Start();
        if (immune) GlobalValue::ImmuneBallName = "BlockBall2";
        // Emptied before the shot, so a list found afterwards was queued by this pot.
        registry()->addRandomNormalBallOnPreparePosList.reset();
        ShootAt(ball, 0.6f);
        ASSERT_TRUE(scene.PlayToRest());
        ASSERT_TRUE(ball->inHole);
        const auto& queue = registry()->addRandomNormalBallOnPreparePosList;
        if (immune) {
            // Immunity must leave the optional unset; an empty list would fail here.
            EXPECT_FALSE(queue.has_value());
            continue;
        }
        ASSERT_TRUE(queue.has_value());
        ASSERT_EQ(queue->size(), 1u);
        // The ball ended 0.25 away from this spot, so the tight tolerance tells the round-start
        // position from the place where it dropped.
        EXPECT_LT(SceneObject::Distance(queue->front(), spot), 1e-4f) << "the round-start spot, not the pocket";
    }
}

// Records the split: the splitting ball's course as the contact left it and its copies' courses.
struct SplitWatch {
    Vector3 course;
    // Parallel to copyBalls: the same index is the same copy, and index 0 is the ball at the front
    // of the registry's list.
    std::vector<Vector3> copies;
    std::vector<Ball*> copyBalls;
    bool seen = false;
};

TEST_F(BlockBallTest, HitSplitBallLeavesPlayForTwoCopiesAtItsAngleEitherSide) {
    Load("ClassicTable");
    Ball* cue = scene.AddBall(0, Vector3(-0.6f, 0, 0.05f));
    auto* split = Spawn<BlockBall3>("BlockBall3", Vector3(-0.2f, 0, 0));
    KeepLevelGoing();
    scene.Start();
    SplitWatch watch;
    // Velocities are taken inside the event callback because rolling and later contacts change
    // them before the table comes to rest.
    registry()->onEventResolved = [&](const BallEvent& e, Ball* a, Ball* b, Hole*) {
        // Only the first contact between two balls is recorded. The callback stays installed for
        // the second shot below, and this guard keeps that shot from overwriting the record.
        if (watch.seen || e.eventType != BallEventType::BALL_BALL) return;
        watch.seen = true;
        // The event may name the two balls in either order, so the splitting ball is whichever one
        // is not the cue ball.
        Ball* original = a == cue ? b : a;
        watch.course = original->velocity();
        for (int i = 0; i < 2; ++i) {
            Ball* copy = registry()->balls[static_cast<size_t>(i)].get();
            watch.copyBalls.push_back(copy);
            watch.copies.push_back(copy->velocity());
        }
    };
    ShootAt(split, 0.3f);
    ASSERT_TRUE(scene.PlayToRest());
    ASSERT_TRUE(watch.seen);

    EXPECT_FALSE(Registered(split));
    ASSERT_EQ(watch.copyBalls.size(), 2u);
    // Each copy went in at the front of the list, the second before the first.
    const float angles[2] = {BlockBall3::kSplitHalfAngle, -BlockBall3::kSplitHalfAngle};
    for (int i = 0; i < 2; ++i) {
        Ball* copy = watch.copyBalls[static_cast<size_t>(i)];
        ASSERT_NE(dynamic_cast<BlockBall3*>(copy), nullptr) << i;
        EXPECT_NE(copy, static_cast<Ball*>(split)) << i;
        EXPECT_EQ(copy->name(), "BlockBall3") << i;
        EXPECT_EQ(copy->blockType, BlockBallType::BlockBall3_SPLICE) << i;
        // Each copy carries the full speed of the original; the speed is not shared out between
        // them.
        EXPECT_NEAR(watch.copies[i].magnitude(), watch.course.magnitude(), 1e-4f) << i;
        // The angle is signed about the vertical axis, so the check also fixes which copy goes to
        // which side: index 0 takes the positive half angle, index 1 the negative.
        EXPECT_NEAR(Vector3::SignedAngle(watch.course, watch.copies[i], Vector3::up), angles[i], 0.05f) << i;
        EXPECT_TRUE(Registered(copy)) << i;
    }
    // The counter goes up once per split, not once per copy: two new balls, but a count of 1.
    EXPECT_EQ(GlobalValue::SplitBallCount, 1);
    // The copies went separate ways and rest apart, on the cloth.
    const std::vector<BlockBall3*> rest = Listed<BlockBall3>();
    ASSERT_EQ(rest.size(), 2u);
    // Two balls that just touch have their centres two radii apart; the small allowance lets them
    // rest in contact.
    EXPECT_GT(SceneObject::Distance(*rest[0], *rest[1]), 2 * rest[0]->radius - 1e-4f);
    for (BlockBall3* b : rest)
        if (!b->inHole) {
            EXPECT_TRUE(scene.OnCloth(b->position(), b->radius));
        }

    // From the next round on a copy splits again.
    ShootAt(rest[0], 0.3f);
    ASSERT_TRUE(scene.PlayToRest());
    EXPECT_EQ(GlobalValue::SplitBallCount, 2);
    // One of the two copies leaves play and two new ones arrive: 2 - 1 + 2 = 3.
    EXPECT_EQ(Listed<BlockBall3>().size(), 3u);
}

TEST_F(BlockBallTest, SplitBallKeepsWholeWhenSplittingIsNotAllowed) {
    struct Case {
        const char* name;
        bool immune;
        bool atCap;
        bool secondInLine;  // a second split ball is hit by the first's copies in the same shot
        size_t splitBallsAfter;
        // A value of -1 stands for the configured cap, which is only known once the config can be
        // read.
        int splitCountAfter;
    } cases[] = {
        {"immune", true, false, false, 1, 0},
        {"at_the_cap", false, true, false, 1, -1},
        {"one_split_per_round", false, false, true, 3, 1},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.7f, 0, 0));
        auto* split = Spawn<BlockBall3>("BlockBall3", Vector3(-0.35f, 0, 0));
        if (c.secondInLine) Spawn<BlockBall3>("BlockBall3", Vector3(-0.1f, 0, 0));
        KeepLevelGoing();
    scene.Start();
        if (c.atCap) GlobalValue::SplitBallCount = SplitBallMaxCount();
        if (c.immune) GlobalValue::ImmuneBallName = "BlockBall3";
        ShootAt(split, 0.35f);
        ASSERT_TRUE(scene.PlayToRest()) << c.name;
        EXPECT_EQ(Listed<BlockBall3>().size(), c.splitBallsAfter) << c.name;
        const int expected = c.splitCountAfter < 0 ? SplitBallMaxCount() : c.splitCountAfter;
        EXPECT_EQ(GlobalValue::SplitBallCount, expected) << c.name;
        if (c.immune || c.atCap) {
            // The list size alone would also accept a replacement; this checks that the very same
            // ball is still in play.
            EXPECT_TRUE(Registered(split)) << c.name;
        }
    }
}

TEST_F(BlockBallTest, PottingASplitBallLowersTheSplitCount) {
    Load("ClassicTable");
    Hole* pocket = FirstPocket();
    scene.AddBall(0, At(pocket) + Inward(pocket) * 0.6f);
    auto* split = Spawn<BlockBall3>("BlockBall3", At(pocket) + Inward(pocket) * 0.25f);
    KeepLevelGoing();
    scene.Start();
    // At the cap the contact does not split it, so the ball itself reaches the pocket.
    GlobalValue::SplitBallCount = SplitBallMaxCount();
    split->OnPrepare();
    ShootAt(split, 0.6f);
    ASSERT_TRUE(scene.PlayToRest());
    ASSERT_TRUE(split->inHole);
    // The contact adds nothing at the cap, so the single step down comes from the pot: with a cap
    // of 5 the count would end at 4.
    EXPECT_EQ(GlobalValue::SplitBallCount, SplitBallMaxCount() - 1);
}

TEST_F(BlockBallTest, BlackHoleBallTurnsIntoABlackHoleAfterItsThirdRoundSwallowingItsNeighbours) {
    struct Case {
        const char* name;
        bool targetNeighbour;  // the ball beside it is a target ball: the level is lost
    } cases[] = {{"block_neighbour", false}, {"target_neighbour", true}};
    for (const Case& c : cases) {
        EngineLoop::Reset();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.7f, 0, 0.3f));
        const Vector3 at(0.2f, 0, -0.1f);
        auto* hole = Spawn<BlockBall4>("BlockBall4", at);
        // Resting against it, a few millimetres apart.
        const Vector3 beside = at + Vector3(0.089f, 0, 0);
        Ball* neighbour = c.targetNeighbour ? scene.AddBall(1, beside) : Spawn<Ball>("BlockBall0", beside);
        // About 0.47 from the black hole ball, against 0.089 for the neighbour, so it shows that
        // the swallowing has a limited reach.
        Ball* far = scene.AddBall(2, Vector3(-0.2f, 0, -0.35f));
        KeepLevelGoing();
    scene.Start();
        for (int round = 1; round <= 3; ++round) {
            // Checked before each tap, so the hole must be absent as rounds 1, 2 and 3 begin and
            // may appear only after the third.
            EXPECT_EQ(registry()->GetOpenedHoles(HoleType::Black).size(), 0u) << c.name << " round " << round;
            Tap();
        }
        const std::vector<Hole*> black = registry()->GetOpenedHoles(HoleType::Black);
        ASSERT_EQ(black.size(), 1u) << c.name;
        EXPECT_LT(SceneObject::Distance(black[0]->position(), at), 1e-4f) << c.name;
        EXPECT_NE(dynamic_cast<BlackHole*>(black[0]), nullptr) << c.name;
        // The ball is switched off, not destroyed, which is why its pointer can still be read
        // here.
        EXPECT_FALSE(hole->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(neighbour->inHole) << c.name;
        EXPECT_FALSE(far->inHole) << c.name;
        EXPECT_EQ(GlobalValue::TargetBallDropInBlackHole, c.targetNeighbour) << c.name;
    }
}

TEST_F(BlockBallTest, BlackHoleBallWithoutItsTemplateStaysOnTheTable) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.7f, 0, 0.3f));
    auto* hole = Spawn<BlockBall4>("BlockBall4", Vector3(0.2f, 0, -0.1f));
    hole->blackHoleTemplate = nullptr;
    // With one round of life left, the first tap already reaches the moment of turning, where the
    // missing template matters.
    hole->lifeStep = 1;
    KeepLevelGoing();
    scene.Start();
    Tap();
    EXPECT_TRUE(log.AnyContains("黑洞球上需要挂上黑洞预制体"));
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    EXPECT_TRUE(Registered(hole));
    // The failed change must not leave the ball marked as busy; the round end counted below goes
    // with that.
    EXPECT_FALSE(hole->isUpdating);
    EXPECT_EQ(events->roundEnds, 1) << "the round was not held";
    EXPECT_TRUE(registry()->GetOpenedHoles(HoleType::Black).empty());
}

TEST_F(BlockBallTest, SoilBallClosesThePocketItFallsInto) {
    for (bool immune : {false, true}) {
        EngineLoop::Reset();
        Load("ClassicTable");
        Hole* pocket = FirstPocket();
        Ball* cue = scene.AddBall(0, At(pocket) + Inward(pocket) * 0.6f);
        auto* soil = Spawn<BlockBall8>("BlockBall8", At(pocket) + Inward(pocket) * 0.25f);
        KeepLevelGoing();
    scene.Start();
        if (immune) GlobalValue::ImmuneBallName = "BlockBall8";
        ShootAt(soil, 0.6f);
        ASSERT_TRUE(scene.PlayToRest());
        ASSERT_TRUE(soil->inHole);
        EXPECT_EQ(pocket->isOpen, immune);
        EXPECT_EQ(static_cast<bool>(pocket->soild), !immune);
        // An immune soil ball leaves the pocket open and without a cover, so the checks on a
        // closed pocket do not apply.
        if (immune) continue;
        EXPECT_LT(SceneObject::Distance(pocket->soild->transform()->position(), At(pocket)), 1e-4f);
        EXPECT_TRUE(log.AnyContains("封闭洞"));

        // The closed pocket takes no ball: the cue ball rolls over it.
        cue->SetPosition(At(pocket) + Inward(pocket) * 0.3f);
        // The ball's own position and its transform are both moved, so the two agree before the
        // strike.
        cue->transform()->SetPosition(cue->position());
        scene.Strike(-Inward(pocket), 0.5f);
        ASSERT_TRUE(scene.PlayToRest());
        EXPECT_FALSE(cue->inHole);

        // A second soil ball in the closed pocket changes nothing and leaves no spare cover.
        GameObject* cover = pocket->soild.get();
        auto* second = Spawn<BlockBall8>("BlockBall8", Vector3(0.3f, 0, 0.3f));
        Frame();
        const size_t covers = Covers();
        // The first soil ball already logged the same message, so the log is cleared to prove that
        // the second one logs it too.
        log.Clear();
        // The hook is called directly because a closed pocket takes no ball, so no shot could
        // bring the second one in.
        second->OnDropInHodeStart(pocket);
        Frame();
        EXPECT_EQ(pocket->soild.get(), cover);
        EXPECT_TRUE(log.AnyContains("封闭洞"));
        // Compared with the count taken before the call, and after a frame has passed, so a cover
        // made and then discarded has had time to go.
        EXPECT_EQ(Covers(), covers);
    }
}

TEST_F(BlockBallTest, BurstBallScattersCopiesOverTheTableThatBurstAgain) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    GameObject* go = GameObject::Create("BlockTestRandomPosition", scene.root());
    go->transform()->SetPosition(Vector3(-0.2f, 0, 0));
    auto* burst = go->AddComponent<BlockTestRandomPosition>();
    // This ball is put together by hand rather than through Spawn, so its type and copy count are
    // set here.
    burst->type = BallType::Block;
    burst->count = 6;
    KeepLevelGoing();
    scene.Start();
    // A Ref turns false once its object is destroyed, which the raw pointer could not show at the
    // end of the test.
    Ref<Ball> original = burst;
    std::vector<BlockTestRandomPosition*> copies;
    registry()->onEventResolved = [&](const BallEvent& e, Ball*, Ball*, Hole*) {
        // The list is taken at the first contact between balls and then kept, so later bursts do
        // not replace it.
        if (copies.empty() && e.eventType == BallEventType::BALL_BALL) copies = Listed<BlockTestRandomPosition>();
    };
    ShootAt(burst, 0.3f);
    // Only the first burst is looked at: the copies keep bursting on every contact.
    for (int frame = 0; frame < 200 && copies.empty(); ++frame) EngineLoop::Step(scene.kFrame);
    ASSERT_EQ(copies.size(), 6u);
    for (BlockTestRandomPosition* copy : copies) {
        EXPECT_NE(static_cast<Ball*>(copy), original.get());
        EXPECT_TRUE(scene.OnCloth(copy->position(), copy->radius));
        EXPECT_TRUE(copy->canSplice);
        for (BlockTestRandomPosition* other : copies) {
            if (other == copy) continue;
            // Strictly more than two radii: the copies must be placed with a gap, not even
            // touching.
            EXPECT_GT(SceneObject::Distance(*copy, *other), 2 * copy->radius);
        }
    }
    EXPECT_FALSE(original) << "the burst ball is gone";
}
