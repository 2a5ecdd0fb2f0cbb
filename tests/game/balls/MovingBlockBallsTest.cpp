// The block balls that move between shots: the walker and the two flyers, with their animators
// from the shipped assets, and the after-round sequence waiting for every busy ball.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "balls/BlockBall5.h"
#include "balls/BlockBall6.h"
#include "balls/BlockBall7.h"
#include "engine/events/EventListener.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"
#include "flow/items/ItemManager.h"
#include "tests/game/balls/BlockBallFixture.h"
#include "tests/support/ScratchDataFolder.h"

using namespace Billiard;

namespace {

// Collects the items announced by ShowGameReward in order of arrival, so a test can check how many
// rewards were shown as well as what they were.
class RewardEvents : public EventListener {
    EVENT_LISTENER(RewardEvents, EventListener) { bind.On(UIEvent::ShowGameReward, &RewardEvents::OnReward); }
    std::vector<ItemData> rewards;
    void OnReward(ItemData item) { rewards.push_back(item); }
};

// Adds up the counts of the items whose id begins with "frag_"; rfind with position 0 can match
// only at the start. The total includes what was owned earlier, so callers compare two readings.
int FragmentsOwned() {
    int n = 0;
    for (const auto& [id, data] : ItemManager::Instance()->items())
        if (id.rfind("frag_", 0) == 0) n += data.count;
    return n;
}

// Adds a shot that is watched frame by frame, for conditions that hold only during the after-round
// steps and can no longer be seen once the balls are at rest. A failed assertion inside
// TapAndWatch ends that helper but not the calling test.
class MovingBlockBallTest : public BlockBallTest {
protected:
    // Plays the round of a gentle miss, calling `perFrame` after every frame.
    void TapAndWatch(const std::function<void()>& perFrame) {
        scene.Strike(Vector3(0, 0, -1), 0.08f);
        ASSERT_TRUE(scene.PlayToRest(60.0f, perFrame));
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test.
    ScratchDataFolder data;
};

}  // namespace

TEST_F(MovingBlockBallTest, WalkersHeadForTheNearestTargetOneAfterTheOtherAndTheRoundWaitsForBoth) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
    Ball* target = scene.AddBall(1, Vector3(0.0f, 0, 0.0f));
    // For both walkers the ball at the origin is the nearest target: about 0.40 away from the
    // first and 0.43 from the second, against 0.92 and 0.66 to the ball added by KeepLevelGoing.
    auto* first = Spawn<BlockBall5>("BlockBall5", Vector3(-0.35f, 0, -0.2f));
    auto* second = Spawn<BlockBall5>("BlockBall5", Vector3(0.35f, 0, 0.25f));
    KeepLevelGoing();
    scene.Start();
    // Holds what was seen in a walker's first moving frame; a negative startedAt means it has not
    // set out yet.
    struct Walk {
        BlockBall5* walker;
        float startedAt = -1;
        Vector3 towardsTarget = {}, velocity = {};
        Quaternion model = Quaternion::identity;
        bool modelTurnedWhileWalking = false;
    } walks[2] = {{first, -1, {}, {}, Quaternion::identity, false}, {second, -1, {}, {}, Quaternion::identity, false}};
    // With 1 the walker seeks a target; the next test sets 0 to get a random direction.
    for (Walk& w : walks) w.walker->findBallProp = 1;
    bool stillMovingAtRoundEnd = false;
    TapAndWatch([&] {
        for (Walk& w : walks) {
            BlockBall5* b = w.walker;
            // The heading is taken at each walker's own start, because the target may have been
            // pushed away by the time the second one sets out. Later frames would not do either,
            // as the speed drops on the way.
            if (w.startedAt < 0 && b->IsMoving()) {
                w.startedAt = Time::time();
                const Vector3 d = target->position() - b->position();
                w.towardsTarget = Vector3(d.x, 0, d.z).normalized();
                w.velocity = b->velocity();
                w.model = b->ballModel->rotation();
            } else if (w.startedAt >= 0 && b->IsMoving() && !b->inHole &&
                       Quaternion::Angle(w.model, b->ballModel->rotation()) > 1e-3f) {
                w.modelTurnedWhileWalking = true;
            }
        }
        // Catches a round that is declared over while a walker is still on its way. After the shot
        // this can no longer be seen, since both are at rest by then.
        if (events->roundEnds == 1 && (first->IsMoving() || second->IsMoving())) stillMovingAtRoundEnd = true;
    });
    for (const Walk& w : walks) {
        ASSERT_GE(w.startedAt, 0) << w.walker->walkerIndex();
        EXPECT_NEAR(Vector3::Angle(w.velocity, w.towardsTarget), 0, 0.5f) << w.walker->walkerIndex();
        EXPECT_LE(w.velocity.magnitude(), w.walker->maxSpeed + 1e-3f);
        EXPECT_FALSE(w.modelTurnedWhileWalking) << w.walker->walkerIndex();
    }
    EXPECT_EQ(first->walkerIndex(), 0);
    EXPECT_EQ(second->walkerIndex(), 1);
    // The constant is in milliseconds and the clock in seconds. The tolerance is there because a
    // start is noticed only at the end of a frame.
    EXPECT_NEAR(walks[1].startedAt - walks[0].startedAt, BlockBall5::kStaggerMs / 1000.0f, 0.03f);
    EXPECT_EQ(events->roundEnds, 1);
    EXPECT_FALSE(stillMovingAtRoundEnd);

    // The next round numbers the walkers from 0 again.
    Tap();
    // A walker may have ended its first walk in a pocket, and the numbering is checked only if
    // both are still in play.
    if (Registered(first) && Registered(second)) {
        EXPECT_EQ(first->walkerIndex(), 0);
        EXPECT_EQ(second->walkerIndex(), 1);
    }
}

TEST_F(MovingBlockBallTest, WalkerWithoutATargetToSeekWalksSomeRandomWay) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
    auto* walker = Spawn<BlockBall5>("BlockBall5", Vector3(0.0f, 0, 0.0f));
    KeepLevelGoing();
    scene.Start();
    walker->findBallProp = 0;
    // Short walks, so that it stays on the table for a few rounds.
    walker->minSpeed = 0.3f;
    walker->maxSpeed = 0.4f;
    std::vector<Vector3> courses;
    for (int round = 0; round < 3 && !walker->inHole; ++round) {
        bool seen = false;
        TapAndWatch([&] {
            // Records one velocity per round, in the first moving frame, before friction can bring
            // it below minSpeed.
            if (!seen && walker->IsMoving()) {
                seen = true;
                courses.push_back(walker->velocity());
            }
        });
    }
    // Besides requiring two walks, this protects the access to courses[0] and courses[1] below, as
    // the loop ends early when the walker drops into a pocket.
    ASSERT_GE(courses.size(), 2u);
    for (Vector3 v : courses) {
        EXPECT_GE(v.magnitude(), walker->minSpeed - 1e-3f);
        EXPECT_LE(v.magnitude(), walker->maxSpeed + 1e-3f);
        EXPECT_EQ(v.y, 0);
    }
    EXPECT_GT(Vector3::Angle(courses[0], courses[1]), 0.5f) << "two walks, two ways";
}

TEST_F(MovingBlockBallTest, GoldFlyerHopsAfterItsFirstRoundsThenFliesAwayUncounted) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
    auto* gold = Spawn<BlockBall6>("BlockBall6", Vector3(0.0f, 0, 0.0f));
    auto* silver = Spawn<BlockBall7>("BlockBall7", Vector3(-0.5f, 0, -0.2f));
    KeepLevelGoing();
    scene.Start();
    // The loop below and the departure in the third round both rest on this value from the asset,
    // so a changed asset fails here first.
    ASSERT_EQ(gold->lifeRound, 2);
    for (int round = 1; round <= 2; ++round) {
        const Vector3 from = gold->position();
        Tap();
        const float hop = SceneObject::Distance(from, gold->position());
        EXPECT_GE(hop, 0.45f - 1e-3f) << round;
        EXPECT_LE(hop, 1.1f + 1e-3f) << round;
        EXPECT_TRUE(scene.OnCloth(gold->position(), gold->radius)) << round;
        // The hop moves the transform by a tween, so afterwards the simulated position must agree
        // with it, or the next shot would meet the ball in the wrong place.
        EXPECT_EQ(gold->transform()->position(), gold->position()) << round;
        EXPECT_FALSE(gold->isCustomMoving) << round;
        EXPECT_TRUE(Registered(gold)) << round;
        EXPECT_EQ(gold->actionsSeen(), round);
    }
    // The third: away it flies, and the silver flyer's step does not wait for the flight.
    bool silverActedDuringFlight = false;
    TapAndWatch([&] {
        if (silver->isUpdating && gold->gameObject()->activeSelf() && gold->isCustomMoving) silverActedDuringFlight = true;
    });
    EXPECT_TRUE(silverActedDuringFlight);
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    EXPECT_TRUE(GlobalValue::BallEnterList.empty());
    EXPECT_EQ(GlobalValue::MovedSteps(), 3) << "three missed rounds: the flight is no pot";
    // Placed by the level, it has no born position of its own: it flew to the world's origin.
    const Vector3 end = gold->transform()->position();
    // Height is left out of the comparison, so only the flight's end point on the plane is pinned
    // down.
    EXPECT_LT(Vector3(end.x, 0, end.z).magnitude(), 1e-3f);
    // The next shot's round check drops it from the list.
    Tap();
    EXPECT_FALSE(Registered(gold));
}

TEST_F(MovingBlockBallTest, AfterRoundStepsWaitForEveryBusyBall) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
    auto* quick = Spawn<BlockBall6>("BlockBall6", Vector3(0.3f, 0, 0.0f));
    auto* slow = Spawn<BlockBall6>("BlockBall6", Vector3(-0.3f, 0, 0.1f));
    auto* silver = Spawn<BlockBall7>("BlockBall7", Vector3(-0.5f, 0, -0.25f));
    KeepLevelGoing();
    scene.Start();
    // At five times the speed the quick flyer should finish well before the slow one. That opens
    // the gap in which the silver flyer would start too early if the sequence waited for just one
    // of them.
    quick->moveSpeed = 1.5f;
    slow->moveSpeed = 0.3f;
    bool silverBeforeGold = false, bothGoldBusy = false;
    TapAndWatch([&] {
        // Shows that the gold flyers act at the same time, so the silver one really has two balls
        // to wait for.
        if (quick->isUpdating && slow->isUpdating) bothGoldBusy = true;
        if (silver->isUpdating && (quick->isUpdating || slow->isUpdating)) silverBeforeGold = true;
    });
    EXPECT_TRUE(bothGoldBusy);
    EXPECT_FALSE(silverBeforeGold);
    EXPECT_EQ(events->roundEnds, 1);
    for (Ball* b : {static_cast<Ball*>(quick), static_cast<Ball*>(slow), static_cast<Ball*>(silver)}) {
        EXPECT_FALSE(b->isUpdating);
        EXPECT_FALSE(b->isCustomMoving);
    }
}

TEST_F(MovingBlockBallTest, FlyerWithNowhereToLandOnlyPlaysItsStopAndEndsItsAction) {
    for (bool gold : {true, false}) {
        EngineLoop::Reset();
        // A new listener after the reset makes roundEnds count from 0 for each flyer. It has to
        // exist before the round is played.
        events = GameObject::Create("RoundEvents")->AddComponent<RoundEvents>();
        Load("ClassicTable");
        scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
        Ball* flyer = gold ? static_cast<Ball*>(Spawn<BlockBall6>("BlockBall6", Vector3(0.2f, 0, 0)))
                           : static_cast<Ball*>(Spawn<BlockBall7>("BlockBall7", Vector3(0.2f, 0, 0)));
        KeepLevelGoing();
        scene.Start();
        // No table, no free spot (the gentle miss needs no cushion).
        registry()->table = nullptr;
        const Vector3 at = flyer->position();
        Tap();
        // A flyer that never finished its action would hold the round open, so one round end shows
        // that the action ended even without a landing spot.
        EXPECT_EQ(events->roundEnds, 1) << gold;
        EXPECT_FALSE(flyer->isUpdating) << gold;
        EXPECT_EQ(flyer->position(), at) << gold;
    }
}

TEST_F(MovingBlockBallTest, OnlyTheGoldFlyerCountsAndPaysAFragmentWhenTaken) {
    struct Case {
        const char* name;
        bool gold;
        bool potted;  // else removed by the clean-random-ball prop
        int counted;
        int fragments;
    } cases[] = {
        {"gold_removed", true, false, 1, 1},
        {"silver_removed", false, false, 0, 0},
        {"gold_potted", true, true, 1, 1},
    };
    for (const Case& c : cases) {
        EngineLoop::Reset();
        events = GameObject::Create("RoundEvents")->AddComponent<RoundEvents>();
        auto* rewards = GameObject::Create("RewardEvents")->AddComponent<RewardEvents>();
        Load("ClassicTable");
        Hole* pocket = FirstPocket();
        // Cue ball and flyer lie on one line into the pocket, at 0.6 and 0.25 from it, so a
        // straight shot drives the flyer in.
        scene.AddBall(0, At(pocket) + Inward(pocket) * 0.6f);
        const Vector3 spot = At(pocket) + Inward(pocket) * 0.25f;
        Ball* flyer = c.gold ? static_cast<Ball*>(Spawn<BlockBall6>("BlockBall6", spot))
                             : static_cast<Ball*>(Spawn<BlockBall7>("BlockBall7", spot));
        KeepLevelGoing();
        scene.Start();
        const int before = FragmentsOwned();
        // Emptied just before the flyer is taken, so the message checked below cannot stem from
        // loading or starting the level.
        log.Clear();
        if (c.potted) {
            ShootAt(flyer, 0.6f);
            ASSERT_TRUE(scene.PlayToRest()) << c.name;
            ASSERT_TRUE(flyer->inHole) << c.name;
            // A shot that pots the flyer uses up no step, unlike the misses counted in the flight
            // test.
            EXPECT_EQ(GlobalValue::MovedSteps(), 0) << c.name;
        } else {
            registry()->RemoveBall(flyer, true);
            flyer->OnCleanByProp();
            EXPECT_EQ(registry()->roundEnterBallCount, c.counted) << c.name;
        }
        EXPECT_EQ(FragmentsOwned() - before, c.fragments) << c.name;
        // The message is expected for the silver flyer too, although it pays nothing; the number
        // of rewards tells the two apart.
        EXPECT_TRUE(log.AnyContains("获得额外奖励")) << c.name;
        ASSERT_EQ(rewards->rewards.size(), static_cast<size_t>(c.fragments)) << c.name;
        if (c.fragments) {
            EXPECT_EQ(rewards->rewards[0].item.rfind("frag_cue", 0), 0u) << c.name;
            EXPECT_EQ(rewards->rewards[0].count, 1) << c.name;
            EXPECT_GE(ItemManager::Instance()->GetItemCount(rewards->rewards[0].item), 1) << c.name;
        }
    }
}

TEST_F(MovingBlockBallTest, GoldFlyerFliesInOntoAFreeSpotAndLaterBackWhereItCameFrom) {
    Load("ClassicTable");
    scene.AddBall(0, Vector3(-0.8f, 0, 0.3f));
    KeepLevelGoing();
    scene.Start();
    auto* gold = Spawn<BlockBall6>("BlockBall6", Vector3::zero);
    // Zero leaves no hops, so the flyer departs at its first after-round step instead of its
    // third.
    gold->lifeRound = 0;
    Frame();
    bool landed = false;
    // The lambda captures nothing and takes its data as parameters, since a coroutine keeps its
    // parameters but not the temporary lambda object. The flag is held by reference and must
    // outlive the coroutine, hence the local variable outside.
    [](BlockBall6* flyer, bool& done) -> Task<void> {
        co_await flyer->MoveIn();
        done = true;
    }(gold, landed);
    // The frame limit turns a flight that never lands into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 500 && !landed; ++frame) EngineLoop::Step(scene.kFrame);
    ASSERT_TRUE(landed);
    const Vector3 born = gold->bornPositionForTest();
    // The birth point lies kBornDistance out on the plane and equally high, so the flyer comes in
    // from 45 degrees above the horizon as seen from the origin.
    EXPECT_NEAR(Vector3(born.x, 0, born.z).magnitude(), BlockBall6::kBornDistance, 1e-4f);
    EXPECT_EQ(born.y, BlockBall6::kBornDistance);
    EXPECT_TRUE(scene.OnCloth(gold->position(), gold->radius));
    EXPECT_EQ(gold->transform()->position(), gold->position());
    EXPECT_FALSE(gold->isCustomMoving);

    // With no hops to make it leaves at its first after-round step, towards where it was born.
    registry()->AddBall(gold);
    Tap();
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    // Because MoveIn recorded a birth point, the flight ends there, height included, and not at
    // the origin as for a flyer placed by the level.
    EXPECT_LT(Vector3::Distance(gold->transform()->position(), born), 1e-3f);
}
