#include <gtest/gtest.h>

#include <cmath>

#include "balls/Ball.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "framework/config/ConfigManager.h"
#include "physics/tuning/PhysicsTuning.h"
#include "physics/solver/EventLogHash.h"
#include "physics/solver/PoolPhysics.h"
#include "physics/table/Table.h"
#include "tests/game/support/ShotFixture.h"

using namespace Billiard;

namespace {

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

const GlobalConfig::GlobalSetting& Settings() { return ConfigManager::Instance()->globalConfig()->globalSetting; }

class ShippedTableShot : public ShotTest, public ::testing::WithParamInterface<std::string> {};

std::string TableName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace

// A straight shot along a pocket's axis: the object ball is potted, booked with its score, counts
// for the round (no step charged) and the level with that single target is won.
TEST_P(ShippedTableShot, StraightShotPotsAndBooksTheBall) {
    Load(GetParam());
    Hole* pocket = FirstPocket();
    ASSERT_NE(pocket, nullptr);
    const Vector3 in = Inward(pocket);
    scene.AddBall(0, At(pocket) + in * 0.6f);
    Ball* target = scene.AddBall(1, At(pocket) + in * 0.3f);
    scene.Start();
    ASSERT_EQ(registry()->targetBallCount, 1);

    scene.Strike(-in, 0.8f);
    ASSERT_TRUE(scene.PlayToRest());

    EXPECT_EQ(GlobalValue::BallEnterList, std::vector<int>{1});
    EXPECT_EQ(GlobalValue::Score(), Settings().BallEnterScore);
    EXPECT_EQ(events->ballsEntered, 1);
    EXPECT_EQ(GlobalValue::MovedSteps(), 0);
    EXPECT_FALSE(game()->IsRunning) << "the only target is in: the level is won";
    EXPECT_TRUE(GlobalValue::PreLevelIsWin);
    // The drop plays on after the win and ends with the ball put away.
    EngineLoop::RunFrames(200, shottool::ShotScene::kFrame);
    EXPECT_FALSE(target->gameObject()->activeSelf());
    EXPECT_EQ(GlobalValue::MaxComboCount, 1);
}

// The cue ball alone into a pocket: it stays registered (it comes back next round), the round
// charges two steps and the level goes on.
TEST_P(ShippedTableShot, PottedCueBallStaysRegisteredAndCostsTwoSteps) {
    Load(GetParam());
    Hole* pocket = FirstPocket();
    ASSERT_NE(pocket, nullptr);
    const Vector3 in = Inward(pocket);
    Ball* cue = scene.AddBall(0, At(pocket) + in * 0.4f);
    scene.Start();
    // A target off the cue ball's way keeps the level open; the level then starts again with it.
    // Seeded, and clear of the cue ball's run into the pocket, so the shot never meets it.
    Random::InitState(1234);
    const Vector3 from = At(pocket) + in * 0.4f;
    const Vector3 to = At(pocket);
    auto clearOfRun = [&](const Vector3& p) {
        const Vector3 run = to - from;
        const float t = Mathf::Clamp01(Vector3::Dot(p - from, run) / run.sqrMagnitude());
        return Vector3::Distance(p, from + run * t) > 0.2f;
    };
    std::optional<Vector3> free;
    for (int tries = 0; tries < 100 && !(free && clearOfRun(*free)); ++tries)
        free = registry()->GetRandomValidBallPos();
    ASSERT_TRUE(free && clearOfRun(*free));
    scene.AddBall(1, *free);
    scene.Start();

    scene.Strike(-in, 0.6f);
    bool potted = false;
    ASSERT_TRUE(scene.PlayToRest(60.0f, [&] { potted = potted || cue->inHole; }));

    // It fell in, and the next round's preparation has brought it back already.
    EXPECT_TRUE(potted);
    EXPECT_FALSE(cue->inHole);
    EXPECT_NE(std::find(registry()->balls.begin(), registry()->balls.end(), Ref<Ball>(cue)), registry()->balls.end());
    EXPECT_EQ(GlobalValue::MovedSteps(), 2);
    EXPECT_TRUE(GlobalValue::BallEnterList.empty());
    EXPECT_EQ(events->roundEnds, 1);
    EXPECT_TRUE(game()->IsState(GameState::AimBall));
}

// A bank shot straight into a cushion: the ball comes back off it, slower, and the round ends on
// the cloth.
TEST_P(ShippedTableShot, BankShotComesBackOffTheCushion) {
    Load(GetParam());
    Table* table = scene.table();
    ASSERT_TRUE(table->tableUtil);
    scene.Start();
    const std::vector<Vector3>& inset = table->tableUtil->scaleInVerts;
    ASSERT_GE(inset.size(), 3u);
    // A point on the longest inset edge, clear of a middle pocket, and the way into the table.
    size_t longest = 0;
    for (size_t i = 0; i < inset.size(); ++i) {
        const size_t j = (i + 1) % inset.size();
        const size_t k = (longest + 1) % inset.size();
        if ((inset[j] - inset[i]).sqrMagnitude() > (inset[k] - inset[longest]).sqrMagnitude()) longest = i;
    }
    const Vector3 a = inset[longest];
    const Vector3 b = inset[(longest + 1) % inset.size()];
    const Vector3 edge = Flat(b - a).normalized();
    const Vector3 in(-edge.z, 0.0f, edge.x);  // counter-clockwise outline: the interior is to the left
    const Vector3 mid = a + (b - a) * 0.3f;
    Ball* cue = scene.AddBall(0, mid + in * 0.3f);
    scene.AddBall(1, mid + in * 0.3f + edge * 0.4f);
    scene.Start();

    float closest = INFINITY;
    bool cameBack = false;
    scene.Strike(-in, 0.3f);
    ASSERT_TRUE(scene.PlayToRest(60.0f, [&] {
        const float d = Vector3::Dot(cue->position() - mid, in);
        closest = std::min(closest, d);
        if (Vector3::Dot(cue->velocity(), in) > 0.0f) cameBack = true;
    }));
    EXPECT_TRUE(cameBack);
    EXPECT_LT(closest, 0.01f) << "the ball reaches the cushion line";
    EXPECT_GT(closest, -0.005f) << "and does not pass through it";
    EXPECT_TRUE(scene.OnCloth(cue->position(), cue->radius));
    EXPECT_FALSE(cue->inHole);
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedTableShot, ::testing::ValuesIn(shottool::ShippedTables()), TableName);

class PhysicsStep : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        Load("ClassicTable");
    }
};

// Balls at rest end the round exactly once: the round check hands over to the level flow, which
// moves the state on and closes the physics gate.
TEST_F(PhysicsStep, BallsAtRestEndTheRoundOnce) {
    scene.AddBall(0, Vector3(-0.5f, 0.0f, 0.0f));
    scene.AddBall(1, Vector3(0.5f, 0.0f, 0.2f));
    scene.Start();
    scene.Strike(Vector3::right, 0.2f);
    ASSERT_TRUE(scene.PlayToRest());
    EngineLoop::RunFrames(20, shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 1);
    EXPECT_EQ(GlobalValue::MovedSteps(), 1) << "nothing pocketed costs one step";
    EXPECT_FALSE(registry()->PhysicsGateOpen());
}

// A step with nothing moving still checks the round and hands it over at once.
TEST_F(PhysicsStep, StepWithoutMotionEndsTheRound) {
    scene.AddBall(0, Vector3(-0.5f, 0.0f, 0.0f));
    scene.AddBall(1, Vector3(0.5f, 0.0f, 0.0f));
    scene.Start();
    game()->SetState(GameState::UpdateBallAfterKick);
    registry()->PhysicsStep(shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 1);
    EXPECT_TRUE(game()->IsState(GameState::AimBall)) << "nothing falls: the next round is prepared at once";
}

// A busy ball (a special action under way) holds the round open even with every ball at rest.
TEST_F(PhysicsStep, BusyBallKeepsTheTableOpen) {
    Ball* cue = scene.AddBall(0, Vector3(-0.5f, 0.0f, 0.0f));
    scene.AddBall(1, Vector3(0.5f, 0.0f, 0.0f));
    scene.Start();
    game()->SetState(GameState::UpdateBallAfterKick);
    cue->isUpdating = true;
    registry()->PhysicsStep(shottool::ShotScene::kFrame);
    EXPECT_TRUE(game()->IsState(GameState::UpdateBallAfterKick));
    EXPECT_EQ(events->roundEnds, 0);
    cue->isUpdating = false;
    registry()->PhysicsStep(shottool::ShotScene::kFrame);
    EXPECT_EQ(events->roundEnds, 1);
}

// After a cushion contact the ball slides again and its next transition is the end of sliding.
TEST_F(PhysicsStep, CushionContactLeavesTheBallSliding) {
    Ball* cue = scene.AddBall(0, Vector3(0.9f, 0.0f, 0.0f));
    scene.Start();
    scene.Strike(Vector3::right, 0.5f);
    const float before = cue->velocity().x;
    for (int i = 0; i < 50 && cue->velocity().x > 0.0f; ++i) registry()->PhysicsStep(shottool::ShotScene::kFrame);
    ASSERT_LT(cue->velocity().x, 0.0f) << "the ball came back off the cushion";
    EXPECT_LT(-cue->velocity().x, before);
    // Right after the contact (within the same step) the ball is sliding; by the end of the step
    // it may have begun to roll, never anything else.
    EXPECT_TRUE(cue->m_state == BallState::Sliding || cue->m_state == BallState::Rolling);
    if (cue->m_state == BallState::Sliding) {
        EXPECT_EQ(cue->next_transition_event.eventType, BallEventType::SLIDING_ROLLING);
    }
}

// The game's step resolves a cushion contact at 1.4 ball radii above the cloth: a head-on hit
// without spin comes back at V (1 - (2/7) 0.16 - 0.84 (1 + e_c)), with no side spin. The ball
// starts a hair from the cushion so that friction has almost no time to act before the contact.
TEST_F(PhysicsStep, HeadOnCushionHitComesBackAtTheContactHeightsSpeed) {
    const std::vector<Vector3>& inset = scene.table()->tableUtil->scaleInVerts;
    float maxX = -INFINITY;
    for (const Vector3& p : inset) maxX = std::max(maxX, p.x);
    Ball* cue = scene.AddBall(0, Vector3(maxX - 0.002f, 0.0f, 0.0f));
    scene.Start();
    const float V = 2.0f;
    cue->SetVelocity(Vector3(V, 0.0f, 0.0f));
    cue->SetAngularVelocity(Vector3::zero);
    cue->m_state = BallState::Sliding;
    game()->SetState(GameState::UpdateBallAfterKick);
    // The contact comes after 1 ms; the step ends 0.2 ms later.
    registry()->PhysicsStep(0.0012f);
    const float e_c = CurrentPhysicsConstants().e_c;
    EXPECT_NEAR(cue->velocity().x, V * (1.0f - (2.0f / 7.0f) * 0.16f - 0.84f * (1.0f + e_c)), 0.005f);
    EXPECT_NEAR(cue->velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(cue->m_rvw[2].y, 0.0f, 1e-4f) << "no side spin from a head-on hit";
}

// A ball that rounding has put a hair past the cushion line, still moving out, is turned back at
// once; the step ends, and no contact is met again and again at zero time.
TEST_F(PhysicsStep, BallPastTheCushionIsTurnedBackOnce) {
    const std::vector<Vector3>& inset = scene.table()->tableUtil->scaleInVerts;
    float maxX = -INFINITY;
    for (const Vector3& p : inset) maxX = std::max(maxX, p.x);
    Ball* cue = scene.AddBall(0, Vector3(maxX + 0.0005f, 0.0f, 0.0f));
    scene.Start();
    scene.Strike(Vector3::right, 0.3f);
    registry()->PhysicsStep(shottool::ShotScene::kFrame);
    EXPECT_EQ(registry()->truncatedSteps(), 0);
    EXPECT_LT(cue->velocity().x, 0.0f);
    ASSERT_TRUE(scene.PlayToRest());
    EXPECT_TRUE(scene.OnCloth(cue->position(), cue->radius));
}

// An event exactly at the end of the step is resolved in that step, with no advance after it.
TEST_F(PhysicsStep, EventAtTheEndOfTheStepIsResolved) {
    Ball* cue = scene.AddBall(0, Vector3(0.0f, 0.0f, 0.0f));
    scene.Start();
    scene.Strike(Vector3::right, 0.3f);
    const float slide = PoolPhysics::get_slide_time_fast(cue->m_rvw, cue->radius, CurrentPhysicsConstants().u_s,
                                                         CurrentPhysicsConstants().g);
    game()->SetState(GameState::UpdateBallAfterKick);
    registry()->PhysicsStep(slide);
    EXPECT_EQ(cue->m_state, BallState::Rolling);
}

// A black hole takes a ball out of the solver: the spiral moves it, and the step never pockets
// it a second time.
TEST_F(PhysicsStep, BallInABlackHoleIsTakenOnce) {
    Hole* pocket = FirstPocket();
    ASSERT_NE(pocket, nullptr);
    const Vector3 in = Inward(pocket);
    Ball* ball = scene.AddBall(1, At(pocket) + in * 0.3f);
    scene.AddBall(0, At(pocket) + in * 0.6f);
    scene.Start();
    pocket->type = HoleType::Black;
    scene.Strike(-in, 0.8f);
    for (int i = 0; i < 200; ++i) registry()->PhysicsStep(shottool::ShotScene::kFrame);
    EXPECT_TRUE(ball->inHole);
    EXPECT_FALSE(ball->IsMoving());
    EXPECT_TRUE(GlobalValue::TargetBallDropInBlackHole);
    EXPECT_EQ(events->ballsEntered, 0) << "a black hole books nothing";
}

// A ball that drops while still sliding keeps no phase end from before its fall: later in the
// same step nothing brings it back into play, moves it or books it again.
TEST_F(PhysicsStep, PocketedBallStaysOutOfPlayForTheRestOfTheStep) {
    Hole* pocket = FirstPocket();
    ASSERT_NE(pocket, nullptr);
    const Vector3 in = Inward(pocket);
    Ball* ball = scene.AddBall(1, At(pocket) + in * 0.15f);
    scene.AddBall(0, At(pocket) + in * 0.8f);
    scene.Start();
    game()->SetState(GameState::UpdateBallAfterKick);
    // Struck hard towards the pocket, it is still sliding when its centre reaches the circle.
    ball->SetVelocity(-in * 3.0f);
    ball->m_state = BallState::Sliding;
    std::vector<BallEvent> log;
    registry()->onEventResolved = [&](const BallEvent& e, Ball* a, Ball*, Hole*) {
        if (a == ball) log.push_back(e);
    };
    registry()->PhysicsStep(1.0f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().eventType, BallEventType::BALL_POCKET);
    EXPECT_EQ(log.size(), 1u) << "no event of the ball after its drop";
    EXPECT_EQ(events->ballsEntered, 1);
}

// A spin point beyond the picker (a stray value from the controls) is clamped onto it, said in the
// log, and the shot plays out and ends like any other.
TEST_F(PhysicsStep, SpinPointOffThePickerStillGivesAShotThatEnds) {
    Ball* cue = scene.AddBall(0, Vector3(-0.5f, 0.0f, 0.0f));
    scene.AddBall(1, Vector3(0.5f, 0.0f, 0.3f));
    scene.Start();
    scene.Strike(Vector3::right, 0.8f, Vector2(2.01f, 0.0f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(cue->velocity()[i]) && std::isfinite(cue->m_rvw[2][i]));
    }
    EXPECT_TRUE(log.AnyContains("impact point off the spin picker"));
    EXPECT_TRUE(scene.PlayToRest());
    EXPECT_TRUE(std::isfinite(cue->position().x) && std::isfinite(cue->position().z));
}

// The game's own path is deterministic: a fixed break on the classic table through the registry
// and its step gives the same ordered event log in every build (recorded from this break).
TEST_F(PhysicsStep, BreakEventLogIsDeterministic) {
    scene.AddBall(0, Vector3(-0.6f, 0.0f, 0.0f));
    scene.AddRack(Vector3(0.45f, 0.0f, 0.0f), Vector3::right);
    scene.Start();
    EventLogHash hash;
    int count = 0;
    registry()->onEventResolved = [&](const BallEvent& e, Ball*, Ball*, Hole*) {
        hash.Add(e);
        ++count;
    };
    scene.Strike(Vector3(1.0f, 0.0f, 0.01f), Settings().MaxPoolCueForce);
    ASSERT_TRUE(scene.PlayToRest());
    // It changes only with the physics: last when racks got their jittered gaps and slow contacts
    // became pushes.
    EXPECT_EQ(hash.value, 12352537575529837826ull) << "events " << count;
}

TEST(ResolveCollisionEqualMass, NormalComponentsAndEnergy) {
    struct Case {
        Vector3 v1, v2, n;
        float e;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 1.0f},
        {{1, 0, 1}, {0, 0, 0}, {1, 0, 0}, 1.0f},
        {{0.5f, 0, 0}, {-0.5f, 0, 0}, {1, 0, 0}, 1.0f},
        {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.8f},
    };
    for (const Case& c : cases) {
        const auto [a, b] = SceneObjectManager::ResolveCollisionEqualMass(c.v1, c.e, c.v2, c.e, c.n, false);
        // Momentum is kept along the normal; with e = 1 the normal components swap.
        EXPECT_NEAR(Vector3::Dot(a + b, c.n), Vector3::Dot(c.v1 + c.v2, c.n), 1e-5f);
        if (c.e == 1.0f) {
            EXPECT_NEAR(Vector3::Dot(a, c.n), Vector3::Dot(c.v2, c.n), 1e-5f);
            EXPECT_NEAR(Vector3::Dot(b, c.n), Vector3::Dot(c.v1, c.n), 1e-5f);
        } else {
            EXPECT_LT(a.sqrMagnitude() + b.sqrMagnitude(), c.v1.sqrMagnitude() + c.v2.sqrMagnitude());
        }
        // The tangential part stays with the first ball.
        EXPECT_NEAR(a.z, c.v1.z, 1e-5f);
    }
}

TEST(CollisionHelpers, CircleSweeps) {
    struct Case {
        const char* name;
        Vector3 p1, d1, p2, d2;
        bool contact;
        bool embedded;
        float time;
    } cases[] = {
        {"head_on", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}, true, false, 0.45f},
        {"chasing", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}, true, false, 0.9f},
        {"passing_by", {0, 0, 0}, {1, 0, 0}, {1, 0, 0.5f}, {-1, 0, 0}, false, false, 0},
        {"too_far_for_one_unit", {0, 0, 0}, {0.2f, 0, 0}, {1, 0, 0}, {0, 0, 0}, false, false, 0},
        {"already_overlapping", {0, 0, 0}, {1, 0, 0}, {0.05f, 0, 0}, {0, 0, 0}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = SceneObjectManager::BallToBallCollision(c.p1, c.d1, 0.05f, c.p2, c.d2, 0.05f);
        ASSERT_EQ(info.has_value(), c.contact);
        if (!info) continue;
        EXPECT_EQ(info->embeded, c.embedded);
        EXPECT_NEAR(info->time, c.time, 1e-5f);
        EXPECT_NEAR(info->normal.x, 1.0f, 1e-5f);
    }
    LogCapture log;
    EXPECT_FALSE(SceneObjectManager::BallToBallCollision({0, 0, 0}, {1, 0, 0}, 0.05f, {0.5f, 0, 0}, {1, 0, 0}, 0.05f));
    EXPECT_TRUE(log.AnyContains("1"));
}

TEST(CollisionHelpers, SimpleResponses) {
    const Vector3 n(1, 0, 0);
    const auto [a, b] = SceneObjectManager::ResolveCollisionEqualMass(Vector3(2, 0, 1), Vector3(-1, 0, 0), n);
    EXPECT_EQ(a, Vector3(-1, 0, 1));
    EXPECT_EQ(b, Vector3(2, 0, 0));
    EXPECT_EQ(SceneObjectManager::ResolveInelasticCollisionFixed(Vector3(2, 0, 1), 1.0f, 0.5f, n), Vector3(-1, 0, 0.5f));
}

TEST_F(PhysicsStep, WallCastAlongAPath) {
    Ball* cue = scene.AddBall(0, Vector3(0, 0, 0));
    scene.Start();
    Frame();
    cue->SetVelocity(Vector3(5, 0, 0));
    cue->m_state = BallState::Rolling;
    const auto far = registry()->CircleWallCollision(cue, nullptr, 0.1f);
    ASSERT_TRUE(far);
    EXPECT_GT(far->time, 1.0f) << "the wall lies beyond the path of 0.1 s";
    EXPECT_LT(far->normal.x, 0.0f);
    const auto along = registry()->CircleWallCollision(cue->radius, cue->position(), Vector3(2, 0, 0), nullptr);
    ASSERT_TRUE(along);
    EXPECT_NEAR(along->time * 2.0f + cue->radius, far->point.x, 0.01f);
}
