/*
 * Drives balls out of play and checks how they leave: down a pocket, round a black hole, or flying
 * off the screen. A test places a ball beside a hole, gives it a velocity, calls the exit directly
 * and then steps frames, so no collision code has to detect the entry. A pocket entry goes through
 * a rattle phase, flagged by showBounce, before a Rigidbody takes over the fall; slow balls leave
 * that phase without a bounce. The ball's logical position and its transform are separate, and
 * several checks depend on which one is read. Gravity, the audio table and the potted list are
 * shared state that the tests set up themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "balls/WhiteBall.h"
#include "engine/query/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/query/Rigidbody.h"
#include "engine/time/Time.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/BlackHole.h"
#include "physics/pockets/Hole.h"
#include "tests/game/balls/BallFixture.h"

using namespace Billiard;

namespace {

// Records the exit hooks.
class HookedBall : public Ball {
public:
    // The overrides below count calls without forwarding to Ball, so a case can tell that a hook
    // ran, and how often, without its usual effects.
    int blackHoleHooks = 0;
    int dropStarts = 0;
    void OnDropInBlackHole(Hole*) override { ++blackHoleHooks; }
    void OnDropInHodeStart(Hole*) override { ++dropStarts; }
};

class BallDropTest : public BallTest {
protected:
    void SetUp() override {
        BallTest::SetUp();
        // Without this the frames would not step the physics, and a ball handed to its Rigidbody
        // would hang where it is.
        Physics::AttachToEngineLoop();
        // Falls overwrite the global gravity with -10 or -8, so each test starts again from a
        // value that neither fall uses.
        Physics::SetGravity(Vector3(0, -9.81f, 0));
    }

    template <class H = Hole>
    static H* MakeHole(Vector3 position) {
        // The frame after creation lets the hole start up before a ball is dropped into it.
        H* hole = Make("Hole", position)->AddComponent<H>();
        Frame();
        return hole;
    }

    // Steps frames until the ball's object is inactive; the seconds that took, or -1.
    static float SecondsUntilInactive(Ball* ball, float limit = 5) {
        // The watch turns false when the ball is destroyed, so a destroyed ball counts as inactive
        // and the raw pointer is not followed.
        Ref<Ball> watched = ball;
        // Time is counted in frames of 0.02 s rather than read from the clock; the limit keeps a
        // ball that never leaves from hanging the test.
        for (float t = 0; t < limit; t += 0.02f) {
            if (!watched || !watched->gameObject()->activeSelf()) return t;
            Frame();
        }
        return -1;
    }
};

}  // namespace

TEST_F(BallDropTest, EveryExitEndsWithTheBallInactive) {
    struct Case {
        const char* name;
        float speed;  // entry speed along +X
        bool blackHole;
        float atLeast, atMost;  // seconds from the entry
        float endX;             // the logical position's x at the end
    } cases[] = {
        // A pocket's fall is the model's: the logical position stays where the ball went in.
        {"slow_pocket_entry_falls_for_two_seconds", 0.8f, false, 1.98f, 2.1f, 0.93f},
        {"fast_pocket_entry_rattles_then_falls", 5.0f, false, 1.2f, 1.5f, 0.93f},
        // The spiral carries the ball itself into the hole's centre.
        {"black_hole_spiral", 0.8f, true, 1.0f, 1.3f, 1.0f},  // 31 steps of at least 33 ms
    };
    for (const Case& c : cases) {
        Hole* hole = c.blackHole ? MakeHole<BlackHole>(Vector3(1, 0, 0.5f)) : MakeHole(Vector3(1, 0, 0.5f));
        // The ball starts 0.07 short of the hole's centre at x = 1. That is why the pocket cases
        // end at 0.93 and the spiral at 1.0.
        HookedBall* ball = StartedBall<HookedBall>(3, Vector3(0.93f, 0, 0.5f));
        ball->SetVelocity(Vector3(c.speed, 0, 0));
        if (c.blackHole) {
            ball->DropInBlackHoleAsync(hole);
        } else {
            ball->DropInHole(hole);
            EXPECT_EQ(ball->dropStarts, 1) << c.name;
        }
        // The flag must be up as soon as the call returns, before any frame has run.
        EXPECT_TRUE(ball->inHole) << c.name;
        const float seconds = SecondsUntilInactive(ball);
        EXPECT_GE(seconds, c.atLeast) << c.name;
        EXPECT_LE(seconds, c.atMost) << c.name;
        EXPECT_EQ(ball->blackHoleHooks, c.blackHole ? 1 : 0) << c.name;
        EXPECT_NEAR(ball->position().x, c.endX, 1e-4f) << c.name;
    }
}

TEST_F(BallDropTest, PocketEntryMarksTheBallPocketedAndSlowBallsSkipTheRattle) {
    Hole* hole = MakeHole(Vector3(0, 0, 0));
    auto* ball = StartedBall(4, Vector3(-0.07f, 0, 0));
    // Moving and updating are switched on first, so that finding them off after the drop shows the
    // drop cleared them.
    ball->Move();
    ball->isUpdating = true;
    ball->SetVelocity(Vector3(1.0f, 0, 0));
    ball->DropInHole(hole);
    EXPECT_EQ(ball->m_state, BallState::Pocketed);
    // Even a slow ball enters the rattle phase; the next frame ends it with no bounce, because 1.0
    // is under the 1.2 needed to rattle.
    EXPECT_TRUE(ball->showBounce);
    EXPECT_FALSE(ball->isUpdating);
    EXPECT_FALSE(ball->moving);

    Frame();
    EXPECT_FALSE(ball->showBounce);
    EXPECT_EQ(ball->bounceTime, 0);
    auto* body = ball->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    // A fall without a rattle uses gravity 10; one that follows a rattle uses 8.
    EXPECT_EQ(Physics::gravity(), Vector3(0, -10, 0));
    EXPECT_NEAR(body->velocity.magnitude(), 1.0f, 1e-5f) << "speed clamped to [0.1, 1]";
    EXPECT_FALSE(ball->ballShadow->gameObject()->activeSelf());
}

// The last-ball clip joins the pocket sound for the last target ball only.
TEST_F(BallDropTest, LastBallSoundPlaysForTheLastTargetOnly) {
    const std::string& last = ConfigManager::Instance()->globalConfig()->soundSetting.LastBallEnter;
    ASSERT_FALSE(last.empty());
    struct Case {
        const char* name;
        int targets;
        int potted;  // targets already in before this one
        BallType type;
        bool plays;
    } cases[] = {
        {"last_target", 3, 2, BallType::Normal, true},
        {"one_before_the_last", 3, 1, BallType::Normal, false},
        {"only_target", 1, 0, BallType::Normal, true},
        {"block_ball_after_the_targets", 3, 2, BallType::Block, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table keeps clips from earlier cases, and a leftover entry would look like a play in
        // this one.
        AudioManager::Instance()->dics.clear();
        SceneObjectManager::Instance()->targetBallCount = c.targets;
        // Fills the list with as many entries as there are potted targets. For last_target that is
        // two, so this ball is the third of three.
        GlobalValue::BallEnterList.assign(static_cast<size_t>(c.potted), 1);
        Hole* hole = MakeHole(Vector3(1, 0, 0.5f));
        auto* ball = StartedBall(5, Vector3(0.93f, 0, 0.5f), c.type);
        ball->SetVelocity(Vector3(2.0f, 0, 0));
        ball->DropInHole(hole);
        EXPECT_EQ(AudioManager::Instance()->dics.count(last), c.plays ? 1u : 0u);
    }
    // The list is global and would otherwise carry the last case's entries into later tests.
    GlobalValue::BallEnterList.clear();
}

// A ball that skims the pocket is turned towards its centre before it falls.
TEST_F(BallDropTest, FrameSteppedFallTurnsAGlancingBallTowardsThePocket) {
    // The ball sits at x = -0.06 with the pocket at the origin, so straight in means +X. The cases
    // lie 0, 30, 90 and about 169 degrees off that line; the first two keep their direction and
    // the last two are turned.
    struct Case {
        const char* name;
        Vector3 v;
        bool turned;
    } cases[] = {{"straight_in", {0.5f, 0, 0}, false}, {"thirty_degrees_off", {0.5f, 0, 0.2887f}, false},
                 {"glancing", {0, 0, 0.5f}, true}, {"away", {-0.5f, 0, 0.1f}, true}};
    for (const Case& c : cases) {
        Hole* hole = MakeHole(Vector3(0, 0, 0));
        auto* ball = StartedBall(5, Vector3(-0.06f, 0, 0));
        ball->SetVelocity(c.v);
        ball->DropInHole(hole);
        Frame();
        const Vector3 fall = ball->GetComponent<Rigidbody>()->velocity;
        const Vector3 expected = c.turned ? Vector3::right : c.v;
        // Only the direction is compared. Half a degree leaves no room for a step of gravity: 0.2
        // downwards on a speed of 0.5 would already tilt the fall by about 22 degrees.
        EXPECT_LT(Vector3::Angle(fall, expected), 0.5f) << c.name;
        EXPECT_NEAR(ball->velocity().magnitude(), c.v.magnitude(), 1e-5f) << "speed kept: " << c.name;
    }
}

// The rattle reverses the whole velocity at each contact and keeps 0.75 of the speed, at most
// eight times; then the ball falls with a tenth of its last velocity under gravity 8.
TEST_F(BallDropTest, FastBallRattlesAtMostEightTimesThenFalls) {
    // A bounce needs a speed of at least 1.2. At 40 the speed after eight bounces is still about
    // 4, so that case ends by the cap and not by slowing down.
    struct Case {
        const char* name;
        float speed;
        int bounces;  // expected total
    } cases[] = {
        {"one_bounce_then_slow", 1.5f, 1},    // 1.5 * 0.75 = 1.125 < 1.2
        {"three_bounces", 2.5f, 3},           // 2.5 * 0.75^3 = 1.05
        {"capped_at_eight", 40.0f, 8},
    };
    for (const Case& c : cases) {
        Hole* hole = MakeHole(Vector3(0, 0, 0));
        auto* ball = StartedBall(6, Vector3(-0.07f, 0, 0));
        ball->SetVelocity(Vector3(c.speed, 0, 0));
        ball->DropInHole(hole);
        // The frame limit turns an endless rattle into a failed check instead of a hang.
        for (int frame = 0; frame < 50 && ball->showBounce; ++frame) {
            Frame();
            // Inside the pocket the ball stays on the chord through the centre.
            EXPECT_LE(std::fabs(ball->transform()->position().x), 0.07f + 1e-4f) << c.name;
        }
        EXPECT_FALSE(ball->showBounce) << c.name;
        EXPECT_EQ(ball->bounceTime, c.bounces) << c.name;
        const float last = c.speed * std::pow(0.75f, static_cast<float>(c.bounces));
        EXPECT_NEAR(ball->velocity().magnitude(), last, last * 1e-4f) << c.name;
        // An odd number of reversals leaves the ball moving along -X: three bounces from 2.5 end
        // near -1.05, eight from 40 near +4.
        EXPECT_NEAR(ball->velocity().x, c.bounces % 2 ? -last : last, last * 1e-4f) << "reversed each time: " << c.name;
        auto* body = ball->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << c.name;
        EXPECT_FALSE(body->isKinematic) << c.name;
        EXPECT_EQ(Physics::gravity(), Vector3(0, -8, 0)) << c.name;
        // One frame under gravity 8 covers only millimetres, so a drop of 0.19 this early means
        // the fall starts from a lowered position.
        EXPECT_LT(ball->transform()->position().y, -0.19f) << c.name;
    }
}

// Rounding can leave a rattling ball a hair outside the pocket's inner circle, moving out; the
// rattle must still end with the ball in the pocket, never run off across the table (the chord
// crossing itself is good to a fraction of a millimetre).
TEST_F(BallDropTest, EveryRattleEndsInsideThePocket) {
    const Vector3 centre(1.071142f, 0, -0.521142f);
    // The ball's centre can go no further out than the pocket radius less the ball radius, 0.037.
    const float inner = 0.08f - 0.043f;
    int entries = 0;
    // Sweeps 27 offsets by 13 speeds, 351 entries in all. The lowest speed, 1.3, is above the
    // rattle limit, so every entry bounces at least once.
    for (float offset = -0.03f; offset <= 0.03f; offset += 0.0023f) {
        for (float speed = 1.3f; speed <= 6.0f; speed += 0.37f) {
            Hole* hole = MakeHole(centre);
            auto* ball = StartedBall(6, centre + Vector3(offset, 0, 0.079f));
            ball->SetVelocity(Vector3(0.067f, 0, -0.998f) * speed);
            ball->DropInHole(hole);
            float farthest = 0;
            for (int frame = 0; frame < 60 && ball->showBounce; ++frame) {
                Frame();
                // The ball enters from 0.079 away, outside the inner circle, so distances count
                // only after the first contact.
                if (ball->bounceTime > 0) {
                    farthest = std::max(farthest, SceneObject::Distance(ball->transform()->position(), centre));
                }
            }
            EXPECT_FALSE(ball->showBounce) << "offset " << offset << " speed " << speed;
            EXPECT_LE(farthest, inner + 1e-3f) << "offset " << offset << " speed " << speed;
            // Destroyed at once, so hundreds of earlier balls and holes do not stay in the scene
            // for later entries.
            Object::DestroyImmediate(ball->gameObject());
            Object::DestroyImmediate(hole->gameObject());
            ++entries;
        }
    }
    // Guards the sweep itself: with loop bounds that skip the body, the checks above would pass
    // without testing anything.
    EXPECT_GT(entries, 300);
}

TEST_F(BallDropTest, SpiralStartsWhereTheBallIsAndSinksBelowTheTable) {
    BlackHole* hole = MakeHole<BlackHole>(Vector3(0.5f, 0, 0.5f));
    struct Case {
        const char* name;
        Vector3 start;
    } cases[] = {{"off_centre", {0.56f, 0, 0.53f}}, {"at_the_centre", {0.5f, 0, 0.5f}}};
    for (const Case& c : cases) {
        HookedBall* ball = StartedBall<HookedBall>(7, c.start);
        ball->SetVelocity(Vector3(0.3f, 0, 0));
        ball->DropInBlackHoleAsync(hole);
        Frame();
        // The first step turns by 4 pi 0.033 around the hole and comes in by 0.033 s.
        const Vector3 first = ball->transform()->position();
        const float r0 = SceneObject::Distance(c.start, hole->transform()->position());
        // Off centre, r0 is about 0.067 and the first step brings it in by 0.0165 to about 0.051.
        // At the centre the difference would be negative, so the radius is held at zero.
        EXPECT_NEAR(SceneObject::Distance(first, hole->transform()->position()), std::max(0.0f, r0 - 0.033f * 0.5f),
                    1e-4f)
            << c.name;
        float lowest = 0;
        while (ball->gameObject()->activeSelf()) {
            // The height is sampled before stepping, while the ball is still active, so the lowest
            // point seen is one the player could see too.
            lowest = std::min(lowest, ball->transform()->position().y);
            Frame();
        }
        EXPECT_NEAR(lowest, -0.07f, 0.005f) << c.name;
        EXPECT_NEAR(SceneObject::Distance(ball->transform()->position(), hole->transform()->position()), 0, 1e-5f)
            << c.name;
        EXPECT_EQ(ball->blackHoleHooks, 1) << c.name;
    }
}

TEST_F(BallDropTest, SpiralIntoAHoleThatGoesAwayEndsWithoutTheHook) {
    BlackHole* hole = MakeHole<BlackHole>(Vector3(0, 0, 0));
    HookedBall* ball = StartedBall<HookedBall>(8, Vector3(0.05f, 0, 0));
    ball->DropInBlackHoleAsync(hole);
    // Ten frames are 0.2 s of a spiral that takes at least a second, so the hole disappears well
    // before the end.
    for (int i = 0; i < 10; ++i) Frame();
    Object::Destroy(hole->gameObject());
    const float seconds = SecondsUntilInactive(ball);
    EXPECT_GE(seconds, 0);
    // A full spiral would need some 0.8 s more; ending sooner shows that the sequence notices the
    // missing hole.
    EXPECT_LT(seconds, 0.2f);
    EXPECT_EQ(ball->blackHoleHooks, 0);
}

TEST_F(BallDropTest, FlightOffTheScreenHeadsForTheNearestSideAndCanDestroy) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 end;
        bool destroy;
    } cases[] = {
        {"x_zero_goes_right", {0, 0, -0.3f}, {1.8f, 1, -1.2f}, false},
        {"left_far", {-0.4f, 0, 0.2f}, {-1.8f, 1, 1.2f}, false},
        {"destroyed_after", {0.4f, 0, 0.2f}, {1.8f, 1, 1.2f}, true},
    };
    for (const Case& c : cases) {
        Ball* ball = StartedBall(9, c.start);
        // The last case destroys the ball during the flight, so later reads go through the watch
        // and not through the raw pointer.
        Ref<Ball> watched = ball;
        Task<void> flight = ball->MoveOutScreen(c.destroy);
        EXPECT_TRUE(ball->isCustomMoving) << c.name;
        Vector3 last = ball->transform()->position();
        for (int i = 0; i < 60 && !flight.IsCompleted(); ++i) {
            Frame();
            // Keeps the last position seen while the ball exists. For the destroyed ball that may
            // be short of the goal, so the end point is checked only for survivors.
            if (watched) last = watched->transform()->position();
        }
        EXPECT_TRUE(flight.IsCompleted()) << c.name;
        EXPECT_EQ(static_cast<bool>(watched), !c.destroy) << c.name;
        if (!c.destroy) {
            EXPECT_LT(Vector3::Distance(last, c.end), 1e-3f) << c.name;
        }
    }
}

// A falling ball is drawn under the cloth, as the table's depth would hide it; the rattle is drawn
// on the table, and a cue ball that comes back is drawn there again.
TEST_F(BallDropTest, FallingBallsAreDrawnUnderTheTable) {
    struct Case {
        const char* name;
        float speed;
        int rattleFrames;  // frames still drawn on the table
    } cases[] = {{"slow_falls_at_once", 0.8f, 0}, {"fast_rattles_first", 2.5f, 1}};
    for (const Case& c : cases) {
        Hole* hole = MakeHole(Vector3(0, 0, 0));
        // MakeBall rather than StartedBall: the fixture's model has no renderer, and it must be
        // added before the ball's first frame.
        auto* cue = MakeBall<WhiteBall>(0, Vector3(-0.07f, 0, 0), BallType::White);
        auto* renderer = cue->ballModel->gameObject()->AddComponent<MeshRenderer>();
        renderer->sortingOrder = 10;
        Frame();
        cue->SetVelocity(Vector3(c.speed, 0, 0));
        cue->DropInHole(hole);
        Frame();
        if (c.rattleFrames > 0) {
            EXPECT_EQ(renderer->sortingOrder, 10) << c.name;
        }
        for (int i = 0; i < 20 && cue->showBounce; ++i) Frame();
        // One more frame after the rattle flag drops, so the switch to the fall has taken effect
        // before the order is read.
        Frame();
        EXPECT_LT(renderer->sortingOrder, 0) << c.name;
        cue->Reset();
        EXPECT_EQ(renderer->sortingOrder, 10) << c.name;
    }
}
