#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "physics/solver/EventLogHash.h"
#include "physics/solver/MathUtil.h"
#include "physics/solver/RackLayout.h"
#include "physics/solver/scenarios/FerrariContact.h"
#include "physics/solver/scenarios/Scenario.h"
#include "physics/solver/scenarios/StepDriver.h"

using Billiard::BallEvent;
using Billiard::BallEventType;
using Billiard::BallState;
using Billiard::MathUtil;
using Billiard::PhysicsBall;
using Billiard::PoolPhysics;
namespace Scenarios = Billiard::Scenarios;

namespace {

// Records the events of a run and checks the table after each of them.
struct Watch {
    Scenarios::Scenario& s;
    std::vector<BallEvent> events;
    float deepestOverlap = 0.0f;
    float furthestOut = 0.0f;

    explicit Watch(Scenarios::Scenario& scenario, Scenarios::StepDriver& driver) : s(scenario) {
        driver.onEvent = [this](const BallEvent& e) {
            events.push_back(e);
            const float hx = s.table.halfWidth - s.table.ballRadius;
            const float hz = s.table.halfLength - s.table.ballRadius;
            for (std::size_t i = 0; i < s.balls.size(); ++i) {
                const PhysicsBall& a = s.balls[i];
                if (a.IsPocketed()) continue;
                furthestOut = std::max({furthestOut, std::fabs(a.m_rvw[0].x) - hx, std::fabs(a.m_rvw[0].z) - hz});
                for (std::size_t j = i + 1; j < s.balls.size(); ++j) {
                    if (s.balls[j].IsPocketed()) continue;
                    deepestOverlap = std::max(deepestOverlap, a.radius + s.balls[j].radius -
                                                                  MathUtil::FlatDistance(a.m_rvw[0], s.balls[j].m_rvw[0]));
                }
            }
        };
    }

    int Count(BallEventType type) const {
        int n = 0;
        for (const BallEvent& e : events) n += e.eventType == type;
        return n;
    }
};

}  // namespace

TEST(StepDriver, EveryScenarioComesToRestCleanly) {
    for (Scenarios::Scenario s : Scenarios::AllScenarios()) {
        SCOPED_TRACE(s.name);
        Scenarios::StepDriver driver(s);
        Watch watch(s, driver);
        EXPECT_TRUE(driver.RunToRest());
        EXPECT_EQ(driver.truncatedSteps(), 0u);
        EXPECT_LT(watch.deepestOverlap, 1e-6f);
        EXPECT_LT(watch.furthestOut, 1e-5f);
        EXPECT_GT(watch.events.size(), 0u);
    }
}

TEST(StepDriver, MendedContactsHappenInTheScenarios) {
    // The follow shot along an axis and the thin kiss both hit; the slow approach drops.
    struct Case {
        Scenarios::Scenario s;
        BallEventType expected;
    };
    for (Case c : {Case{Scenarios::FollowOnLine(), BallEventType::BALL_BALL},
                   Case{Scenarios::NearTangentKiss(), BallEventType::BALL_BALL},
                   Case{Scenarios::PocketApproach(), BallEventType::BALL_POCKET}}) {
        SCOPED_TRACE(c.s.name);
        Scenarios::StepDriver driver(c.s);
        Watch watch(c.s, driver);
        driver.RunToRest();
        EXPECT_GE(watch.Count(c.expected), 1);
    }
}

TEST(StepDriver, ClosedPocketIsRolledOver) {
    Scenarios::Scenario s = Scenarios::PocketApproach();
    for (Billiard::PhysicsPocket& p : s.table.pockets) p.isOpen = false;
    Scenarios::StepDriver driver(s);
    Watch watch(s, driver);
    driver.RunToRest();
    EXPECT_EQ(watch.Count(BallEventType::BALL_POCKET), 0);
    EXPECT_NE(s.balls[0].m_state, BallState::Pocketed);
    EXPECT_GT(s.balls[0].m_rvw[0].z, 0.1f);  // past the middle pocket's circle
}

TEST(StepDriver, CushionContactLeavesTheBallSliding) {
    Scenarios::Scenario s = Scenarios::CushionBank();
    Scenarios::StepDriver driver(s);
    int checked = 0;
    driver.onEvent = [&](const BallEvent& e) {
        if (e.eventType != BallEventType::BALL_CUSHION) return;
        const PhysicsBall& ball = s.balls[e.agents[0]];
        EXPECT_EQ(ball.m_state, BallState::Sliding);
        EXPECT_EQ(ball.next_transition_event.eventType, BallEventType::SLIDING_ROLLING);
        ++checked;
    };
    driver.RunToRest();
    EXPECT_GT(checked, 0);
}

TEST(StepDriver, WellConditionedShotKeepsFerrarisContactTimes) {
    // Along the whole bank shot the mended contact times equal the plain Ferrari ones wherever
    // the latter are well defined, so the events come in the same order as before.
    Scenarios::Scenario s = Scenarios::CushionBank();
    Scenarios::StepDriver driver(s);
    const Billiard::PhysicsConstants& k = s.constants;
    int compared = 0;
    for (int step = 0; step < 400 && !driver.AtRest(); ++step) {
        PhysicsBall a = s.balls[0];
        PhysicsBall b = s.balls[1];
        a.update_next_transition_event(k);
        b.update_next_transition_event(k);
        const double until = std::min<double>(a.next_transition_event.time, b.next_transition_event.time);
        const auto p = PoolPhysics::get_ball_ball_collision_coeffs_vec(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(k),
                                                                      b.mu(k), a.mass, b.mass, k.g, k.g, a.radius);
        const double reference = Scenarios::FerrariFilteredTime(p, until);
        const double mended = PoolPhysics::get_ball_ball_collision_time(
            a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(k), b.mu(k), a.mass, b.mass, k.g, k.g, a.radius, until);
        if (std::isfinite(reference)) {
            EXPECT_NEAR(mended, reference, 1e-9 * reference) << "step " << step;
            ++compared;
        }
        driver.Step();
    }
    EXPECT_GT(compared, 0);
}

TEST(StepDriver, PushingIntoARestingRackStillEndsEveryStep) {
    // A slow ball with follow spin presses into the rack: a resting contact the event loop can
    // only see as a run of tiny collisions. Each fixed step must still end, and soon.
    Scenarios::Scenario s = Scenarios::RackBreak();
    s.balls[0] = Scenarios::BallAt(0.0f, 0.5f);
    Scenarios::Strike(s.balls[0], 0.15f, 0.0f, 0.0f, 1.0f, s.constants);
    Scenarios::StepDriver driver(s);
    Watch watch(s, driver);
    EXPECT_TRUE(driver.RunToRest());
    EXPECT_EQ(driver.truncatedSteps(), 0u);
    EXPECT_LT(driver.mostEventsInOneStep(), 500);
    EXPECT_LT(watch.deepestOverlap, 1e-6f);
}

// A break whose pack ends up pressed together by a slow rolling ball: the contacts are pushes,
// each parting the pair for long enough that the cluster settles in a few dozen contacts rather
// than buzzing with hundreds of them (it took 1,030 when every push bounced elastically).
TEST(StepDriver, PressedClusterDoesNotBuzz) {
    Scenarios::Scenario s = Scenarios::RackBreak({0.00170778832f, -0.192416802f, 6.00211811f, 3136116268u});
    Scenarios::StepDriver driver(s);
    Watch watch(s, driver);
    ASSERT_TRUE(driver.RunToRest());
    EXPECT_LT(watch.Count(BallEventType::BALL_BALL), 150);
    EXPECT_LT(driver.mostEventsInOneStep(), 60);
    EXPECT_LT(watch.deepestOverlap, 1e-6f);
}

// A racked triangle: fifteen spots a fraction of a millimetre apart, none touching, the gaps uneven
// and the same for the same seed.
TEST(Rack, SpotsAreJitteredAndNeverTouch) {
    const float r = 0.043f;
    const std::vector<Vector3> spots = Billiard::RackSpots(Vector3(0.2f, 0, 0.5f), Vector3(1, 0, 1), r, 7);
    ASSERT_EQ(spots.size(), 15u);
    EXPECT_EQ(spots, Billiard::RackSpots(Vector3(0.2f, 0, 0.5f), Vector3(1, 0, 1), r, 7));
    EXPECT_NE(spots, Billiard::RackSpots(Vector3(0.2f, 0, 0.5f), Vector3(1, 0, 1), r, 8));
    float narrowest = INFINITY;
    float widest = 0.0f;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            const float gap = MathUtil::FlatDistance(spots[i], spots[j]) - 2.0f * r;
            if (gap > 0.01f) continue;  // not neighbours
            narrowest = std::min(narrowest, gap);
            widest = std::max(widest, gap);
        }
    }
    EXPECT_GE(narrowest, Billiard::kRackLatticeGap - 2.0f * Billiard::kRackJitter - 1e-6f);
    EXPECT_GT(narrowest, 1e-5f);
    EXPECT_LT(widest, Billiard::kRackLatticeGap + 2.0f * Billiard::kRackJitter + 1e-6f);
    EXPECT_GT(widest - narrowest, 0.3e-3f) << "uneven";
    EXPECT_LT(MathUtil::FlatDistance(spots[0], Vector3(0.2f, 0, 0.5f)), 2e-4f) << "the apex first";
}

TEST(StepDriver, BreakEventLogIsDeterministic) {
    Scenarios::Scenario s = Scenarios::RackBreak();
    Scenarios::StepDriver driver(s);
    Billiard::EventLogHash hash;
    driver.onEvent = [&](const BallEvent& e) { hash.Add(e); };
    ASSERT_TRUE(driver.RunToRest());
    // Recorded from this break; the same in every build type (-ffp-contract=off everywhere). It
    // changes only with the physics: last when racks got their jittered gaps and slow contacts
    // became pushes.
    EXPECT_EQ(hash.value, 10106541465889008104ull) << "events " << driver.events();
}

// The loop tells its caller how fast each ball pair met (the game's contact sound), measured
// before the contact changed the velocities.
TEST(EventStep, ReportsTheClosingSpeedOfEachPair) {
    Scenarios::Scenario s{"head on", Scenarios::GameConstants(), Scenarios::StandardTable(), {}};
    s.balls.push_back(Scenarios::RollingBall(0.0f, -0.3f, Vector3(0.0f, 0.0f, 1.0f)));
    s.balls.push_back(Scenarios::BallAt(0.0f, 0.0f));
    struct World : Billiard::EventStepWorld {
        Scenarios::Scenario& s;
        std::vector<PhysicsBall*> balls;
        Billiard::CushionQuery none;
        std::vector<float> closing;
        float speedBefore = 0.0f;
        explicit World(Scenarios::Scenario& scenario) : s(scenario) {
            for (PhysicsBall& b : s.balls) balls.push_back(&b);
        }
        Billiard::Evolution::Balls Balls() override { return balls; }
        Billiard::Evolution::Pockets Pockets() override { return {}; }
        const Billiard::CushionQuery& Cushion() override { return none; }
        void Advance(float t, const Billiard::PhysicsConstants& k) override {
            EventStepWorld::Advance(t, k);
            speedBefore = s.balls[0].m_rvw[1].magnitude();
        }
        void Resolved(const BallEvent& e, float closingSpeed) override {
            if (e.eventType == BallEventType::BALL_BALL) closing.push_back(closingSpeed / speedBefore);
        }
    } world(s);
    for (int step = 0; step < 50 && world.closing.empty(); ++step) Billiard::EventStep::Run(world, s.constants, 0.02f);
    ASSERT_EQ(world.closing.size(), 1u);
    EXPECT_FLOAT_EQ(world.closing[0], 1.0f);
}

// Checked builds stop at an event whose agents are not in the lists the step was handed.
TEST(EventStepDeathTest, AnEventOutsideTheListsIsCaughtInCheckedBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out of this build";
#endif
    Scenarios::Scenario s{"two balls", Scenarios::GameConstants(), Scenarios::StandardTable(), {}};
    s.balls.push_back(Scenarios::BallAt(-0.3f, 0.0f));
    s.balls.push_back(Scenarios::BallAt(0.3f, 0.0f));
    struct World : Billiard::EventStepWorld {
        std::vector<PhysicsBall*> balls;
        Billiard::CushionQuery none;
        Billiard::Evolution::Balls Balls() override { return balls; }
        Billiard::Evolution::Pockets Pockets() override { return {}; }
        const Billiard::CushionQuery& Cushion() override { return none; }
    } world;
    for (PhysicsBall& b : s.balls) world.balls.push_back(&b);
    const BallEvent wrong[] = {
        BallEvent(BallEventType::BALL_BALL, {0, 2}, 0.0f),
        BallEvent(BallEventType::BALL_BALL, {1, 1}, 0.0f),
        BallEvent(BallEventType::BALL_POCKET, {0, 0}, 0.0f),
        BallEvent(BallEventType::BALL_CUSHION, -1, 0.0f),
        BallEvent(BallEventType::ROLLING_STATIONARY, 2, 0.0f),
    };
    for (const BallEvent& e : wrong) {
        SCOPED_TRACE(static_cast<int>(e.eventType));
        EXPECT_DEATH(Billiard::EventStep::Resolve(world, e, s.constants), "event agents outside");
    }
}

TEST(CushionQuery, FollowsTheLawWhereItTurnsBack) {
    // Just off the right cushion and moving away slowly: the sliding law stops within the
    // look-ahead and runs back. A chord from now to the position after the look-ahead ends
    // beyond the cushion line and would report a contact at once, behind the ball; the contact
    // only comes once the law has carried the ball back to the line.
    const Scenarios::Table table = Scenarios::StandardTable();
    const Billiard::PhysicsConstants k = Scenarios::GameConstants();
    const float line = table.halfWidth - table.ballRadius;
    PhysicsBall ball = Scenarios::BallAt(line, 0.3f);
    ball.m_rvw[1] = Vector3(-0.0183f, 0, 0);
    ball.m_state = BallState::Sliding;
    const auto contact = table.CushionContact(ball, k);
    ASSERT_TRUE(contact.has_value());
    const float stop = 0.0183f / (k.u_s * k.g);
    EXPECT_NEAR(contact->time, 2.0f * stop, 1e-4f);
    EXPECT_NEAR(contact->point.x, line, 1e-6f);

    // Heading into the cushion: the ordinary forward contact.
    ball.m_rvw[0].x = line - 0.01f;
    ball.m_rvw[1] = Vector3(1.0f, 0, 0);
    const auto ahead = table.CushionContact(ball, k);
    ASSERT_TRUE(ahead.has_value());
    EXPECT_NEAR(ahead->time, 0.01f, 1e-4f);
}
