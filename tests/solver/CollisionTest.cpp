#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "physics/solver/ContactRoot.h"
#include "physics/solver/PoolPhysics.h"
#include "physics/solver/Utils.h"
#include "physics/solver/scenarios/FerrariContact.h"
#include "physics/solver/scenarios/Scenario.h"

using Billiard::BallState;
using Billiard::PhysicsBall;
using Billiard::PoolPhysics;
using Billiard::StateVector;
namespace Scenarios = Billiard::Scenarios;

namespace {

const Billiard::PhysicsConstants k = Scenarios::GameConstants();
constexpr float R = 0.043f;

double ContactTime(const PhysicsBall& a, const PhysicsBall& b, double until = PoolPhysics::kNoContact) {
    return PoolPhysics::get_ball_ball_collision_time(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(k), b.mu(k), a.mass,
                                                     b.mass, k.g, k.g, a.radius, until);
}

// The earlier of the two next transitions: how far the event search looks for this pair.
double Until(PhysicsBall a, PhysicsBall b) {
    a.update_next_transition_event(k);
    b.update_next_transition_event(k);
    return std::min<double>(a.next_transition_event.time, b.next_transition_event.time);
}

PoolPhysics::Coefficients Polynomial(const PhysicsBall& a, const PhysicsBall& b) {
    return PoolPhysics::get_ball_ball_collision_coeffs_vec(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.mu(k), b.mu(k),
                                                           a.mass, b.mass, k.g, k.g, a.radius);
}

long double Evaluate(const PoolPhysics::Coefficients& p, long double t) {
    long double v = 0;
    for (double c : p) v = v * t + c;
    return v;
}

// The answer is a true first entry: the polynomial is positive on a fine grid before it and
// has fallen through zero just after it.
void ExpectFirstEntry(const PoolPhysics::Coefficients& p, double t) {
    ASSERT_TRUE(std::isfinite(t));
    for (int i = 1; i < 2000; ++i) {
        const long double s = t * (static_cast<long double>(i) / 2000.0L) * (1.0L - 1e-9L);
        EXPECT_GT(Evaluate(p, s), 0.0L) << "earlier entry near " << static_cast<double>(s);
    }
    EXPECT_LE(Evaluate(p, t * (1.0 + 1e-9)), 0.0L);
}

// Rear ball behind the front one on one line, both rolling with the same friction: the gap
// closes at the constant speed difference.
struct Follow {
    PhysicsBall rear;
    PhysicsBall front;
    double expected;
};

Follow OneBehindTheOther(Vector3 rearDirection, Vector3 frontDirection, float gap) {
    const float rearSpeed = 2.5f;
    const float frontSpeed = 0.7f;
    Follow f{Scenarios::RollingBall(0.1f, -0.5f, rearDirection * rearSpeed), {}, 0.0};
    const Vector3 at = f.rear.m_rvw[0] + rearDirection * (2.0f * R + gap);
    f.front = Scenarios::RollingBall(at.x, at.z, frontDirection * frontSpeed);
    // From the positions as stored, in single precision.
    const double dx = static_cast<double>(f.front.m_rvw[0].x) - f.rear.m_rvw[0].x;
    const double dz = static_cast<double>(f.front.m_rvw[0].z) - f.rear.m_rvw[0].z;
    f.expected = (std::sqrt(dx * dx + dz * dz) - std::sqrt(static_cast<double>(4.0f * R * R))) /
                 (static_cast<double>(rearSpeed) - frontSpeed);
    return f;
}

}  // namespace

TEST(ContactTime, BallAtRestAheadIsReachedWhenThePathCoversTheGap) {
    struct Case {
        float speed;
        float distance;
    };
    for (const Case& c : {Case{1.0f, 0.5f}, Case{3.0f, 1.2f}, Case{0.2f, 0.2f}}) {
        const PhysicsBall mover = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, c.speed));
        const PhysicsBall still = Scenarios::BallAt(0.0f, c.distance);
        const double a = 0.5 * k.u_r * k.g;
        const double gap = c.distance - 2.0 * R;
        const double stop = c.speed * c.speed / (2.0 * a);
        const double t = ContactTime(mover, still);
        if (gap > stop) {
            EXPECT_EQ(t, PoolPhysics::kNoContact) << "stops short";
        } else {
            // speed t - a t^2 = gap
            EXPECT_NEAR(t, (c.speed - std::sqrt(c.speed * c.speed - 4.0 * a * gap)) / (2.0 * a), 1e-6);
        }
    }
}

TEST(ContactTime, SameDirectionFollowIsFoundAlongAxesAndElsewhere) {
    // Ferrari divides by a t^4 coefficient that is exactly 0 along an axis (NaN roots) and tiny
    // elsewhere (spurious roots); the follow shot must still hit.
    const float angle = 0.7f;
    const Vector3 generic(std::sin(angle), 0, std::cos(angle));
    const Vector3 turned(static_cast<float>(std::sin(angle + 1e-7)), 0, static_cast<float>(std::cos(angle + 1e-7)));
    struct Case {
        const char* name;
        Vector3 rear;
        Vector3 front;
        double tolerance;
    };
    for (const Case& c : {Case{"along +Z", Vector3(0, 0, 1), Vector3(0, 0, 1), 1e-12},
                          Case{"along -X", Vector3(-1, 0, 0), Vector3(-1, 0, 0), 1e-12},
                          Case{"generic", generic, generic, 1e-7},
                          Case{"1e-7 rad apart", generic, turned, 1e-6}}) {
        SCOPED_TRACE(c.name);
        for (float gap : {0.01f, 0.3f}) {
            const Follow f = OneBehindTheOther(c.rear, c.front, gap);
            const double t = ContactTime(f.rear, f.front);
            EXPECT_NEAR(t, f.expected, c.tolerance * (1.0 + f.expected));
            ExpectFirstEntry(Polynomial(f.rear, f.front), t);
        }
    }
    const Follow axis = OneBehindTheOther(Vector3(0, 0, 1), Vector3(0, 0, 1), 0.3f);
    const auto p = Polynomial(axis.rear, axis.front);
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_EQ(Scenarios::FerrariFilteredTime(p), PoolPhysics::kNoContact);  // the fault, for the record
}

TEST(ContactTime, AgreesWithFerrariOnWellConditionedPairs) {
    struct Case {
        PhysicsBall a;
        PhysicsBall b;
    };
    PhysicsBall slider = Scenarios::BallAt(-0.3f, -0.4f);
    slider.m_rvw[1] = Vector3(1.2f, 0, 2.0f);
    slider.m_rvw[2] = Vector3(-20.0f, 5.0f, 30.0f);
    slider.m_state = BallState::Sliding;
    const std::vector<Case> cases = {
        {Scenarios::RollingBall(0.0f, 0.0f, Vector3(0.3f, 0, 1.5f)), Scenarios::BallAt(0.2f, 0.7f)},
        {Scenarios::RollingBall(0.0f, 0.0f, Vector3(0.0f, 0, 2.0f)),
         Scenarios::RollingBall(0.5f, 0.98f, Vector3(-1.0f, 0, 0.0f))},
        {slider, Scenarios::RollingBall(0.26f, 0.25f, Vector3(-0.8f, 0, -0.4f))},
    };
    for (const Case& c : cases) {
        const double reference = Scenarios::FerrariFilteredTime(Polynomial(c.a, c.b));
        ASSERT_TRUE(std::isfinite(reference));
        EXPECT_NEAR(ContactTime(c.a, c.b), reference, 1e-9 * reference);
    }
}

TEST(ContactTime, TouchingPairsAreNotHitAgainWhileTheySeparate) {
    // Just resolved: touching and moving apart.
    const PhysicsBall a = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, -0.5f));
    const PhysicsBall b = Scenarios::RollingBall(0.0f, 2.0f * R, Vector3(0, 0, 0.5f));
    EXPECT_EQ(ContactTime(a, b, Until(a, b)), PoolPhysics::kNoContact);
    // Overlapping by rounding and closing: they hit at once rather than pass through.
    const PhysicsBall c = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 0.5f));
    const PhysicsBall d = Scenarios::BallAt(0.0f, 2.0f * R - 1e-7f);
    EXPECT_LT(ContactTime(c, d), 1e-9);
    // Overlapping but closing at rounding speed: left alone, so no zero-time bounce.
    const PhysicsBall e = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1e-7f));
    EXPECT_EQ(ContactTime(e, d, Until(e, d)), PoolPhysics::kNoContact);
}

TEST(ContactTime, OverlappingPairThatTurnsBackCountsWhenItCloses) {
    // A slides back toward B (the law turns round at its stop) while the two still overlap.
    PhysicsBall a = Scenarios::BallAt(0.0f, 0.0f);
    a.m_rvw[1] = Vector3(0, 0, -1e-3f);  // turns round within the overlap
    a.m_rvw[2] = Vector3(-40.0f, 0, 0);  // strong backspin keeps it sliding
    a.m_state = BallState::Sliding;
    a.update_next_transition_event(k);
    const PhysicsBall b = Scenarios::BallAt(0.0f, 2.0f * R - 5e-7f);
    const double turn = 1e-3 / (k.u_s * k.g);
    const double t = ContactTime(a, b, a.next_transition_event.time);
    EXPECT_GT(t, turn);
    EXPECT_LT(t, turn * 1.02);
}

TEST(ContactTime, OnlyTheIntervalBeforeTheNextTransitionCounts) {
    const PhysicsBall mover = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1.0f));
    const PhysicsBall still = Scenarios::BallAt(0.0f, 0.5f);
    const double t = ContactTime(mover, still);
    EXPECT_EQ(ContactTime(mover, still, t * 0.99), PoolPhysics::kNoContact);
    EXPECT_EQ(ContactTime(mover, still, t * 1.01), t);
}

TEST(ContactTime, BallWithNoSpeedHasNoAccelerationTerm) {
    PhysicsBall creeping = Scenarios::BallAt(0.0f, 0.0f);
    creeping.m_rvw[1] = Vector3(0, 0, 9e-6f);
    creeping.m_state = BallState::Sliding;
    const auto p = Polynomial(creeping, Scenarios::BallAt(1.0f, 1.0f));
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 0.0);
}

TEST(ContactTime, DegenerateLeadingCoefficientsAreTheLowerDegreeTheyAre) {
    // (t - 0.5)(t - 2) with vanishing t^4 and t^3 terms; a linear one; and a cubic.
    struct Case {
        std::array<double, 5> p;
        double expected;
    };
    for (const Case& c : {Case{{1e-30, -1e-25, 1.0, -2.5, 1.0}, 0.5}, Case{{0, 0, 0, -2.0, 1.0}, 0.5},
                          Case{{0, 1.0, -3.5, 3.5, -1.0}, 1.0},  // inside until 0.5, enters again at 1
                          Case{{0, -1.0, 3.5, -3.5, 1.0}, 0.5}}) {
        const double t = Billiard::EarliestEntryTime(c.p, 1e-12, 10.0, 0.0);
        if (std::isinf(c.expected)) {
            EXPECT_TRUE(std::isinf(t));
        } else {
            EXPECT_NEAR(t, c.expected, 1e-12);
        }
    }
}

TEST(PocketTime, CentreEntersThePocketCircle) {
    const PhysicsBall ball = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1.0f));
    const double t = PoolPhysics::get_ball_pocket_collision_time(ball.m_rvw, ball.m_state, 0.0f, 0.5f, 0.08f,
                                                                 ball.mu(k), ball.mass, k.g, ball.radius);
    const double a = 0.5 * k.u_r * k.g;
    EXPECT_NEAR(t, (1.0 - std::sqrt(1.0 - 4.0 * a * 0.42)) / (2.0 * a), 1e-6);
    // A centre already over an open pocket drops at once.
    const PhysicsBall over = Scenarios::RollingBall(0.0f, 0.45f, Vector3(0, 0, -1.0f));
    EXPECT_LT(PoolPhysics::get_ball_pocket_collision_time(over.m_rvw, over.m_state, 0.0f, 0.5f, 0.08f, over.mu(k),
                                                          over.mass, k.g, over.radius),
              1e-9);
}

TEST(PairFilter, SkipsOnlyPairsThatCannotMeet) {
    const PhysicsBall left = Scenarios::RollingBall(-0.2f, 0.0f, Vector3(-1, 0, 0));
    const PhysicsBall right = Scenarios::RollingBall(0.2f, 0.0f, Vector3(1, 0, 0));
    const PhysicsBall leftIn = Scenarios::RollingBall(-0.2f, 0.0f, Vector3(1, 0, 0));
    const PhysicsBall rightIn = Scenarios::RollingBall(0.2f, 0.0f, Vector3(-1, 0, 0));
    const PhysicsBall still = Scenarios::BallAt(0.0f, 0.5f);
    const PhysicsBall towardStill = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, 1));
    const PhysicsBall awayFromStill = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, -1));
    PhysicsBall pocketed = Scenarios::BallAt(0.0f, 0.1f);
    pocketed.m_state = BallState::Pocketed;
    struct Case {
        const char* name;
        const PhysicsBall& a;
        const PhysicsBall& b;
        bool skip;
    };
    for (const Case& c : {Case{"rolling apart", left, right, true}, Case{"rolling together", leftIn, rightIn, false},
                          Case{"heading for a still ball", towardStill, still, false},
                          Case{"heading away from it", awayFromStill, still, true},
                          Case{"same from the other side", still, awayFromStill, true},
                          Case{"pocketed", towardStill, pocketed, true}, Case{"both still", still, still, true}}) {
        EXPECT_EQ(PoolPhysics::skip_ball_ball_collision(c.a.m_rvw, c.b.m_rvw, c.a.m_state, c.b.m_state, R, R), c.skip)
            << c.name;
    }
    // Touching sliders with equal velocities are not "moving apart": friction may still close them.
    PhysicsBall s1 = Scenarios::BallAt(0.0f, 0.0f);
    PhysicsBall s2 = Scenarios::BallAt(0.0f, 2.0f * R);
    for (PhysicsBall* s : {&s1, &s2}) {
        s->m_rvw[1] = Vector3(0, 0, 1);
        s->m_state = BallState::Sliding;
    }
    EXPECT_FALSE(PoolPhysics::skip_ball_ball_collision(s1.m_rvw, s2.m_rvw, s1.m_state, s2.m_state, R, R));
}

// A skip only saves work: every graze the contact time finds must survive it. Rolling balls sent
// past a still or spinning one, their lines within a thousandth of a contact distance of it, in
// either order of the pair; one of them the graze a float cone test used to drop.
TEST(PairFilter, NeverDropsAGraze) {
    struct Graze {
        PhysicsBall rolling;
        PhysicsBall still;
    };
    std::vector<Graze> grazes;
    {
        const float r = 0.0286f;
        Graze g{Scenarios::RollingBall(-0.0920132622f, -0.781392336f, Vector3(0.384026527f, 0, 1.96278465f)),
                Scenarios::BallAt(0.348145962f, 1.17040968f)};
        g.rolling.radius = g.still.radius = r;
        g.rolling.m_rvw[2] = Vector3(g.rolling.m_rvw[1].z / r, 0, -g.rolling.m_rvw[1].x / r);
        grazes.push_back(g);
    }
    for (int i = 0; i < 4000; ++i) {
        const float angle = 0.0017f * static_cast<float>(i * 37 % 3700);
        const Vector3 heading(std::sin(angle), 0, std::cos(angle));
        const Vector3 side(heading.z, 0, -heading.x);
        const float along = 0.1f + 0.0004f * static_cast<float>(i % 2000);
        const float off = 2.0f * R * (1.0f + 1e-3f * (static_cast<float>(i % 97) / 48.0f - 1.0f));
        const Vector3 at = heading * along + side * (i % 2 ? off : -off);
        Graze g{Scenarios::RollingBall(0.3f, -0.2f, heading * 2.5f), Scenarios::BallAt(0.3f + at.x, -0.2f + at.z)};
        if (i % 3 == 0) {
            g.still.m_state = BallState::Spinning;
            g.still.m_rvw[2] = Vector3(0, 40.0f, 0);
        }
        grazes.push_back(g);
    }
    int contacts = 0;
    for (const Graze& g : grazes) {
        for (bool rollingFirst : {true, false}) {
            const PhysicsBall& a = rollingFirst ? g.rolling : g.still;
            const PhysicsBall& b = rollingFirst ? g.still : g.rolling;
            const double t = ContactTime(a, b, Until(a, b));
            if (!std::isfinite(t)) continue;
            ++contacts;
            EXPECT_FALSE(PoolPhysics::skip_ball_ball_collision(a.m_rvw, b.m_rvw, a.m_state, b.m_state, a.radius,
                                                               b.radius))
                << "contact at " << t << " s dropped; rolling first " << rollingFirst;
        }
    }
    EXPECT_GT(contacts, 2000);
}

// Sliding balls that touch and part may not be skipped when one of them runs back within its
// phase (strong draw): its path turns back into the other ball.
TEST(PairFilter, TouchingSlidersSkipOnlyWhileEachKeepsGoing) {
    const PhysicsBall away = Scenarios::RollingBall(0.0f, 0.0f, Vector3(0, 0, -0.01f));
    PhysicsBall back = Scenarios::BallAt(0.0f, 2.0f * R);
    back.m_state = BallState::Sliding;
    back.m_rvw[1] = Vector3(0, 0, 0.05f);
    back.m_rvw[2] = Vector3(-0.5f / R, 0, 0);  // draw: it stops and comes back within its slide
    EXPECT_TRUE(std::isfinite(ContactTime(away, back, Until(away, back))));
    EXPECT_FALSE(PoolPhysics::skip_ball_ball_collision(away.m_rvw, back.m_rvw, away.m_state, back.m_state, R, R));
    back.m_rvw[2] = Vector3(0.05f / R, 0, 0);  // rolling spin: it only slows down
    EXPECT_TRUE(PoolPhysics::skip_ball_ball_collision(away.m_rvw, back.m_rvw, away.m_state, back.m_state, R, R));
}

TEST(BallBallResponse, NormalComponentsSwap) {
    for (float angle : {0.0f, 0.4f, 1.2f, -0.9f}) {
        const Vector3 n(std::sin(angle), 0, std::cos(angle));
        StateVector a = {Vector3::zero, Vector3(0.3f, 0, 2.0f), Vector3(1, 2, 3)};
        StateVector b = {n * (2.0f * R), Vector3(-0.5f, 0, 0.1f), Vector3(4, 5, 6)};
        const StateVector a0 = a;
        const StateVector b0 = b;
        PoolPhysics::ResolveBallBallCollision(a, b);
        EXPECT_NEAR(Vector3::Dot(a[1], n), Vector3::Dot(b0[1], n), 1e-5f);
        EXPECT_NEAR(Vector3::Dot(b[1], n), Vector3::Dot(a0[1], n), 1e-5f);
        const Vector3 t(-n.z, 0, n.x);
        EXPECT_NEAR(Vector3::Dot(a[1], t), Vector3::Dot(a0[1], t), 1e-5f);
        EXPECT_NEAR(Vector3::Dot(b[1], t), Vector3::Dot(b0[1], t), 1e-5f);
        EXPECT_EQ(a[2].y, 2.0f);  // spins and positions stay
        EXPECT_EQ(b[0].z, b0[0].z);
    }
}

// A push (closing slower than kPushSpeed) parts the pair at kPushSpeed, or at its whole relative
// speed when that is less, the speed taken from the balls' sliding past each other: momentum and
// kinetic energy are exactly those of the elastic contact.
TEST(BallBallResponse, PushPartsThePairAtThePushSpeed) {
    struct Case {
        const char* name;
        Vector3 v1, v2;
        float parting;  // expected normal speed apart
    } cases[] = {
        {"sliding past, barely closing", {0.03f, 0, 1e-5f}, {0, 0, 0}, PoolPhysics::kPushSpeed},
        {"rear ball pressing the front one", {0.0005f, 0, 0.0062f}, {-0.0004f, 0, 0.0061f}, 0.0},
        {"hardly moving at all", {1e-4f, 0, 2e-4f}, {0, 0, 0}, 0.0},
    };
    for (Case& c : cases) {
        const Vector3 n(0, 0, 1);
        StateVector a = {Vector3::zero, c.v1, Vector3(1, 2, 3)};
        StateVector b = {n * (2.0f * R), c.v2, Vector3(4, 5, 6)};
        const Vector3 relative = c.v1 - c.v2;
        ASSERT_LT(Vector3::Dot(relative, n), PoolPhysics::kPushSpeed) << c.name;
        const float expected = c.parting > 0.0f ? c.parting : std::min(PoolPhysics::kPushSpeed, relative.magnitude());
        PoolPhysics::ResolvePushingContact(a, b);
        EXPECT_NEAR(Vector3::Dot(b[1] - a[1], n), expected, 1e-7f) << c.name;
        EXPECT_NEAR((a[1] + b[1] - c.v1 - c.v2).magnitude(), 0.0f, 1e-7f) << "momentum: " << c.name;
        EXPECT_NEAR((a[1] - b[1]).magnitude(), relative.magnitude(), 1e-7f) << "energy: " << c.name;
        EXPECT_EQ(a[2].y, 2.0f) << c.name;
    }
}

TEST(BallBallResponse, OverlappingPairIsMovedApartToContact) {
    StateVector a = {Vector3(0.1f, 0, 0.2f), Vector3::zero, Vector3::zero};
    StateVector b = {Vector3(0.1f + 0.06f, 0, 0.2f + 0.06f), Vector3::zero, Vector3::zero};
    PoolPhysics::separate_overlapping_balls(a, b, 2.0f * R);
    const float distance = (b[0] - a[0]).magnitude();
    EXPECT_GE(distance, 2.0f * R);
    EXPECT_LT(distance, 2.0f * R + 1e-6f);
    EXPECT_NEAR(a[0].x + b[0].x, 0.26f, 1e-6f);  // symmetric
}

TEST(CushionResponse, HeadOnHitWithoutSpin) {
    const float V = 2.0f;
    for (float e_c : {0.1f, 0.13605f, 0.5f, 0.85f}) {
        for (const Vector3& normal : {Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
            const StateVector rvw = {Vector3(0.3f, 0, 0.4f), Vector3(0, 0, V), Vector3::zero};
            const StateVector out = PoolPhysics::ResolveBallCushionCollision(rvw, normal, R, 1.0f, 1.4f * R, e_c,
                                                                             0.2f, 1.0f);
            const float expected = V * (1.0f - (2.0f / 7.0f) * 0.16f - 0.84f * (1.0f + e_c));
            EXPECT_NEAR(out[1].z, expected, 1e-5f) << "e_c " << e_c;
            EXPECT_NEAR(out[1].x, 0.0f, 1e-6f);
            EXPECT_NEAR(out[2].y, 0.0f, 1e-6f);
            EXPECT_NEAR(out[2].x, -(2.0f / 7.0f) * V / R, 1e-3f);
            EXPECT_EQ(out[0].x, rvw[0].x);
            EXPECT_EQ(out[0].z, rvw[0].z);
        }
        // The rebound points away from the cushion exactly when e_c exceeds 0.13605...
        const StateVector out = PoolPhysics::ResolveBallCushionCollision(
            {Vector3::zero, Vector3(0, 0, V), Vector3::zero}, Vector3(0, 0, 1), R, 1.0f, 1.4f * R, e_c, 0.2f, 1.0f);
        EXPECT_EQ(out[1].z < 0.0f, e_c > 0.1361f);
    }
}

// A cushion never adds kinetic energy (translation and rotation): rolling balls with side spin at
// every speed and angle, among them the hit whose side spin the old sliding branch sped up.
TEST(CushionResponse, NeverAddsEnergy) {
    const auto energy = [](const StateVector& rvw) { return PhysicsBall::KineticEnergyOf(rvw, 1.0f, R); };
    const auto hit = [](const StateVector& rvw, Vector3 normal) {
        return PoolPhysics::ResolveBallCushionCollision(rvw, normal, R, 1.0f, 1.4f * R, 0.85f, 0.2f, 1.0f);
    };
    const StateVector reproducer = {Vector3(0.557f, 0, 0), Vector3(0.4f, 0, 0.5f), Vector3(0.5f / R, 80.0f, -0.4f / R)};
    const StateVector after = hit(reproducer, Vector3(1, 0, 0));
    EXPECT_LT(energy(after), energy(reproducer));
    EXPECT_LT(after[2].y, 80.0f) << "the cushion slows the side spin";
    int hits = 0;
    for (float speed : {0.02f, 0.3f, 1.0f, 3.0f}) {
        for (float incidence = -85.0f; incidence <= 85.0f; incidence += 5.0f) {
            for (float side = -150.0f; side <= 150.0f; side += 10.0f) {
                const float a = incidence * 0.017453292f;
                const Vector3 v = Vector3(std::sin(a), 0, std::cos(a)) * speed;
                const StateVector rvw = {Vector3::zero, v, Vector3(v.z / R, side, -v.x / R)};
                const StateVector out = hit(rvw, Vector3(0, 0, 1));
                EXPECT_LE(energy(out), energy(rvw) * (1.0 + 1e-6))
                    << "speed " << speed << " incidence " << incidence << " side spin " << side;
                EXPECT_LT(out[1].z, 0.0f) << "it comes off the cushion";
                ++hits;
            }
        }
    }
    EXPECT_EQ(hits, 4 * 35 * 31);
}

