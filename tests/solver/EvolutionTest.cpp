/*
 * Checks how the event search picks the next thing to happen on the table: a ball changing its
 * motion phase, two balls touching, a cushion contact or a pocket drop. Each test builds balls,
 * refreshes their stored transition events, hands the search a list of pointers and compares the
 * time, type and agents of the returned event. Most of the cases pin down ties, because equal
 * times must always resolve the same way. The last test runs a full rack break to show that a
 * search horizon changes nothing about an event that lies within it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "physics/solver/Evolution.h"
#include "physics/solver/scenarios/Scenario.h"

using Billiard::BallEvent;
using Billiard::BallEventType;
using Billiard::CollisionInfo;
using Billiard::CushionQuery;
using Billiard::Evolution;
using Billiard::PhysicsBall;
using Billiard::PhysicsPocket;
namespace Scenarios = Billiard::Scenarios;

namespace {

const Billiard::PhysicsConstants k = Scenarios::GameConstants();

// Balls as the search takes them, with their transitions refreshed as a step does.
struct Table {
    // Pointers() returns addresses into this vector, so adding or removing balls afterwards would
    // leave them dangling. Editing a ball in place is fine and is seen through the pointers.
    std::vector<PhysicsBall> balls;
    std::vector<PhysicsPocket> pockets;

    std::vector<PhysicsBall*> Pointers() {
        std::vector<PhysicsBall*> pointers;
        for (PhysicsBall& b : balls) {
            // The search reads the stored event instead of working it out, so it must be refreshed
            // first. Calling Pointers() again overwrites any time a test has set by hand.
            b.update_next_transition_event(k);
            pointers.push_back(&b);
        }
        return pointers;
    }
};

// Two identical head-on approaches side by side, so both contacts come at the same time.
Table TwoEqualPairs() {
    Table t;
    for (float x : {0.0f, 0.5f}) {
        // The resulting order is 0 rolling and 1 at rest at x = 0, then 2 rolling and 3 at rest at
        // x = 0.5. The tie tests below rely on these indices.
        t.balls.push_back(Scenarios::RollingBall(x, 0.0f, Vector3(0, 0, 1.0f)));
        t.balls.push_back(Scenarios::BallAt(x, 0.25f));
    }
    return t;
}

}  // namespace

TEST(Evolution, NothingMovingMeansNothingHappens) {
    Table t{{Scenarios::BallAt(0, 0), Scenarios::BallAt(0.2f, 0)}, Scenarios::StandardTable().pockets};
    const auto balls = t.Pointers();
    // The empty braces pass an empty cushion query, which must count as no cushion contact.
    const BallEvent e = Evolution::get_next_event(balls, t.pockets, {}, k);
    EXPECT_EQ(e.time, BallEvent::kNever);
    EXPECT_EQ(e.eventType, BallEventType::NONE);
}

TEST(Evolution, EqualTimesFollowTransitionBallCushionPocketPrecedence) {
    Table t = TwoEqualPairs();
    auto balls = t.Pointers();
    const BallEvent contact = Evolution::get_min_ball_ball_event_time(balls, k);
    ASSERT_EQ(contact.eventType, BallEventType::BALL_BALL);
    // The pair met first in list order wins a tie with an identical pair.
    EXPECT_EQ(contact.agents, (std::array<int, 2>{0, 1}));

    const auto cushionAt = [](float time) {
        // Reports the same contact for whichever ball is asked about. The time is captured by
        // value because the query outlives this call's parameter.
        return CushionQuery([time](const PhysicsBall&, int) {
            CollisionInfo info;
            info.time = time;
            info.normal = Vector3(0, 0, 1);
            return std::optional<CollisionInfo>(info);
        });
    };
    // A cushion contact at the same time loses to the ball pair...
    EXPECT_EQ(Evolution::get_next_event(balls, {}, cushionAt(contact.time), k).eventType, BallEventType::BALL_BALL);
    // ...and wins when earlier.
    EXPECT_EQ(Evolution::get_next_event(balls, {}, cushionAt(contact.time * 0.5f), k).eventType,
              BallEventType::BALL_CUSHION);
    // A transition at the same time wins over both.
    t.balls[2].next_transition_event.time = contact.time;
    EXPECT_EQ(Evolution::get_next_event(balls, {}, cushionAt(contact.time), k).eventType,
              BallEventType::ROLLING_STATIONARY);

    // A pocket reached when the cushion is: the cushion wins.
    Table single{{Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1.0f))}, {{Vector3(0, 0, 0.4f), 0.08f, true}}};
    auto one = single.Pointers();
    const BallEvent pocket = Evolution::get_min_ball_pocket_event_time(one, single.pockets, k);
    ASSERT_EQ(pocket.eventType, BallEventType::BALL_POCKET);
    EXPECT_EQ(Evolution::get_next_event(one, single.pockets, cushionAt(pocket.time), k).eventType,
              BallEventType::BALL_CUSHION);
    // With the cushion gone the pocket must win, which also shows that the drop comes before the
    // ball rolls to a stop.
    EXPECT_EQ(Evolution::get_next_event(one, single.pockets, {}, k).eventType, BallEventType::BALL_POCKET);
}

TEST(Evolution, TransitionTiesGoToTheLastBall) {
    Table t{{Scenarios::RollingBall(0, 0, Vector3(0, 0, 1)), Scenarios::RollingBall(0.5f, 0, Vector3(0, 0, 1))}, {}};
    auto balls = t.Pointers();
    const BallEvent e = Evolution::get_min_transition_event_time(balls);
    // Both balls have the same speed and so the same stopping time. The later index wins here, the
    // opposite of ball pairs, where the first pair is kept.
    EXPECT_EQ(e.agents[0], 1);
    EXPECT_EQ(e.eventType, BallEventType::ROLLING_STATIONARY);
}

TEST(Evolution, ClosedPocketsAreRolledOver) {
    Table t{{Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1.0f))}, {{Vector3(0, 0, 0.4f), 0.08f, false}}};
    auto balls = t.Pointers();
    EXPECT_EQ(Evolution::get_min_ball_pocket_event_time(balls, t.pockets, k).time, BallEvent::kNever);
    // The same pointers and pocket are used again, so the flag alone makes the difference.
    t.pockets[0].isOpen = true;
    EXPECT_LT(Evolution::get_min_ball_pocket_event_time(balls, t.pockets, k).time, BallEvent::kNever);
}

TEST(Evolution, HorizonOnlyDropsLaterEvents) {
    Scenarios::Scenario s = Scenarios::RackBreak();
    std::vector<PhysicsBall*> balls;
    for (PhysicsBall& b : s.balls) {
        b.update_next_transition_event(k);
        balls.push_back(&b);
    }
    const auto cushion = [&](const PhysicsBall& b, int) { return s.table.CushionContact(b, k); };
    const BallEvent unbounded = Evolution::get_next_event(balls, s.table.pockets, cushion, k);
    // Makes sure the break yields a real event, since comparing two empty results below would
    // prove nothing.
    ASSERT_LT(unbounded.time, 1.0f);
    // The first horizon equals the event time itself, so the limit is inclusive: an event exactly
    // on it must be kept.
    for (double horizon : {static_cast<double>(unbounded.time), unbounded.time * 2.0, unbounded.time + 0.02}) {
        const BallEvent bounded = Evolution::get_next_event(balls, s.table.pockets, cushion, k, horizon);
        EXPECT_EQ(bounded.eventType, unbounded.eventType);
        // Exact equality is meant: a horizon may discard candidates but must not alter the
        // computed time.
        EXPECT_EQ(bounded.time, unbounded.time);
        EXPECT_EQ(bounded.agents, unbounded.agents);
    }
    // Nothing at all happens before unbounded.time, so a search that stops at half of it must find
    // no pair.
    const BallEvent early = Evolution::get_min_ball_ball_event_time(balls, k, unbounded.time * 0.5);
    EXPECT_EQ(early.time, BallEvent::kNever);
}
