/*
 * Exercises a single ball through its members, from the first frame that sets it up to the drop
 * that takes it off the table. A test gets a ball from the fixture, writes velocity and spin into
 * the state vector m_rvw and sets m_state by hand, because the setters leave that state alone.
 * UpdatePosition and update_next_transition_event then work from state and vector together, while
 * Frame() carries the result over to the transform and the model. Expected ball size, mass and
 * friction come from the tuning, shadow size and lamp height from GlobalValue, so those checks
 * follow a change of settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/LayerMask.h"
#include "engine/query/Collider.h"
#include "engine/query/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "physics/pockets/Hole.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/balls/BallFixture.h"

using namespace Billiard;

namespace {

const GlobalConfig::GlobalSetting& Tuning() { return ConfigManager::Instance()->globalConfig()->globalSetting; }

}  // namespace

TEST_F(BallTest, StartTakesTheTuningSizeAndPutsTheBallOnTheTable) {
    GameObject* go = MakeBall(3, Vector3(0.3f, 0.25f, -0.2f))->gameObject();
    // The body has to be there before the first frame, because the ball's setup runs in that frame
    // and the isKinematic check below depends on it finding the body.
    go->AddComponent<Rigidbody>();
    auto* ball = go->GetComponent<Ball>();
    Frame();

    EXPECT_FLOAT_EQ(ball->radius, Tuning().r_ball);
    EXPECT_FLOAT_EQ(ball->mass, Tuning().m_ball);
    // The ball was made at height 0.25; simulated position and transform must both come out at
    // height 0, with x and z untouched.
    EXPECT_EQ(ball->position(), Vector3(0.3f, 0, -0.2f));
    EXPECT_EQ(ball->transform()->position(), Vector3(0.3f, 0, -0.2f));
    EXPECT_EQ(go->tag(), "Ball");
    EXPECT_EQ(go->layer(), LayerMask::NameToLayer("Ball"));
    auto* collider = go->GetComponent<SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->radius, ball->radius);
    // The ball's position is its contact point on the cloth, so the sphere is raised by one radius
    // to enclose the ball.
    EXPECT_EQ(collider->center, Vector3(0, ball->radius, 0));
    EXPECT_TRUE(go->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(ball->next_transition_event.eventType, BallEventType::NONE);
    EXPECT_EQ(ball->next_transition_event.time, std::numeric_limits<float>::infinity());
}

TEST_F(BallTest, ModelStartsTurnedByWholeDegreesWithinFortyFive) {
    bool sawNegative = false, sawPositive = false;
    // Twenty balls with three angles each give 60 samples, enough that both signs turn up in
    // practice although the turns are random. The modulo keeps the ball numbers within 0 to 15.
    for (int i = 0; i < 20; ++i) {
        Ball* ball = StartedBall(i % 16);
        const Vector3 e = ball->ballModel->localEulerAngles();
        for (float a : {e.x, e.y, e.z}) {
            // Euler angles are read back as 0 to 360, so a turn of -10 arrives as 350 and is
            // folded back here before the range check.
            const float signedAngle = a > 180 ? a - 360 : a;
            EXPECT_NEAR(signedAngle, std::round(signedAngle), 0.01f);
            EXPECT_GE(std::round(signedAngle), -45);
            EXPECT_LE(std::round(signedAngle), 44);
            // The margin of one degree keeps rounding noise around zero from counting as a turn in
            // either direction.
            sawNegative |= signedAngle < -1;
            sawPositive |= signedAngle > 1;
        }
    }
    EXPECT_TRUE(sawNegative && sawPositive) << "independent random turns";
}

TEST_F(BallTest, TransformFollowsTheSimulatedPositionOncePerFrame) {
    Ball* ball = StartedBall(1, Vector3(0.1f, 0, 0.1f));
    ball->SetPosition(Vector3(-0.4f, 0, 0.25f));
    EXPECT_EQ(ball->transform()->position(), Vector3(0.1f, 0, 0.1f)) << "moves only in the frame's work";
    Frame();
    EXPECT_EQ(ball->transform()->position(), Vector3(-0.4f, 0, 0.25f));

    // While this flag is set the frame skips the copy from simulation to transform, so the
    // transform keeps -0.4 although the simulated position is already 0.5.
    ball->isCustomMoving = true;
    ball->SetPosition(Vector3(0.5f, 0, 0.5f));
    Frame();
    EXPECT_EQ(ball->transform()->position(), Vector3(-0.4f, 0, 0.25f)) << "a tween owns the transform";
}

// The model turns with the simulated spin: the top of a ball rolling without slip moves the way
// the ball travels, at the ball's own speed, so its number visibly rolls.
TEST_F(BallTest, ModelRollsTheWayTheBallTravels) {
    const Vector3 directions[] = {Vector3::right, Vector3::left, Vector3::forward, Vector3::back,
                                  Vector3(1, 0, 1).normalized()};
    for (Vector3 d : directions) {
        Ball* ball = StartedBall(5);
        // Clears the random starting turn, so that the local up vector times the radius really is
        // the top of the ball.
        ball->ballModel->SetLocalRotation(Quaternion::identity);
        const float speed = 0.5f;
        const Vector3 v = d * speed;
        ball->SetVelocity(v);
        // For travel along +X at 0.5 this gives a spin of (0, 0, -0.5 / R). Its cross product with
        // the top's offset (0, R, 0) is (0.5, 0, 0), the ball's own velocity.
        ball->SetAngularVelocity(Vector3(v.z / ball->radius, 0, -v.x / ball->radius));  // rolling
        const Vector3 topBefore = ball->ballModel->TransformPoint(Vector3::up * ball->radius);
        Frame();
        const Vector3 top = ball->ballModel->TransformPoint(Vector3::up * ball->radius);
        // The ball stays where it is, since its state is still Stationary, so this difference
        // comes from the model's turn alone. At speed 0.5 and a step of 0.02 the arc is 0.01; the
        // bound of 0.009 allows for the straight line being shorter than the arc.
        const Vector3 moved = top - topBefore;
        // Over one frame the top point moves by about |w| R dt along v.
        EXPECT_GT(Vector3::Dot(moved, d), 0.9f * speed * 0.02f) << d.x << "," << d.z;
        // The cross product points sideways on the cloth, so a model turning about a wrong axis
        // shows up here even if it also moves forward.
        EXPECT_LT(std::fabs(Vector3::Dot(moved, Vector3::Cross(Vector3::up, d))), 1e-4f) << d.x << "," << d.z;
    }
}

TEST_F(BallTest, ShadowFallsAwayFromTheLampAboveTheOrigin) {
    const float S = GlobalValue::BallShadowSize;
    Ball* centre = StartedBall(1);
    EXPECT_EQ(centre->ballShadow->position(), Vector3(0, 0.001f, 0));
    EXPECT_EQ(centre->ballShadow->localScale(), Vector3(S, S, S));
    EXPECT_NEAR(Quaternion::Angle(centre->ballShadow->localRotation(), Quaternion::Euler(90, 0, 0)), 0, 1e-3f);

    struct Case {
        const char* name;
        Vector3 p;
    } cases[] = {{"right", {0.8f, 0, 0}}, {"far_corner", {-1.0f, 0, 0.5f}}, {"near_side", {0.3f, 0, -0.45f}}};
    for (const Case& c : cases) {
        Ball* ball = StartedBall(2, c.p);
        const Vector3 shadow = ball->ballShadow->position();
        const float m = c.p.magnitude();
        // The shadow's growth is proportional to the distance from the origin. For the "right"
        // case m is 0.8, so k is 0.8 S / LightHeight, the scale becomes S + k and the shift 0.32 S
        // / LightHeight.
        const float k = S * m / GlobalValue::LightHeight;
        EXPECT_FLOAT_EQ(shadow.y, 0.001f) << c.name;
        // Pushed outwards along the line from the origin by 0.4 k.
        EXPECT_NEAR(Vector3::Distance(shadow, Vector3(c.p.x, 0.001f, c.p.z)), 0.4f * k, 1e-5f) << c.name;
        // The distance check above would also accept a shift towards the origin; the sign of this
        // product rules that out.
        EXPECT_GT(Vector3::Dot(shadow - c.p, c.p), 0) << c.name;
        EXPECT_NEAR(ball->ballShadow->localScale().x, S + k, 1e-5f) << c.name;
        // A plain arctangent gives the same angle for opposite directions: "far_corner" has z / x
        // = 0.5 / -1.0 and so about -26.6 degrees, just as (1.0, -0.5) would. It divides by x, so
        // a new case needs an x other than zero.
        const float beta = std::atan(shadow.z / shadow.x) * Mathf::Rad2Deg;
        EXPECT_NEAR(Quaternion::Angle(ball->ballShadow->localRotation(), Quaternion::Euler(90, 0, beta)), 0, 0.05f)
            << c.name;
    }
}

TEST_F(BallTest, PicksPointsStrictlyInsideItsRadiusOnTheFlat) {
    Ball* ball = StartedBall(4, Vector3(0.2f, 0, 0.1f));
    const float r = ball->radius;
    struct Case {
        const char* name;
        Vector3 p;
        bool inside;
    } cases[] = {
        {"centre", {0.2f, 0, 0.1f}, true},
        {"raised_above", {0.2f, 3, 0.1f}, true},
        {"just_inside", {0.2f + r * 0.99f, 0, 0.1f}, true},
        {"on_the_rim", {0.2f, 0, 0.1f + r * 1.01f}, false},
        {"far", {-0.5f, 0, 0.1f}, false},
    };
    // Height is ignored, which is why the point three units above the centre counts as inside. The
    // cases at 0.99 r and 1.01 r bracket the radius without depending on float rounding exactly at
    // the rim.
    for (const Case& c : cases) EXPECT_EQ(ball->ContainPoint(c.p), c.inside) << c.name;
}

TEST_F(BallTest, VelocityAndSpinWriteTheStateVectorOnly) {
    Ball* ball = StartedBall(6, Vector3(0.1f, 0, 0));
    ball->SetVelocity(Vector3(1, 0, 2));
    ball->SetAngularVelocity(Vector3(3, 4, 5));
    EXPECT_EQ(ball->m_rvw[1], Vector3(1, 0, 2));
    EXPECT_EQ(ball->m_rvw[2], Vector3(3, 4, 5));
    // Setting a velocity does not start the ball; whoever wants it to move must also change
    // m_state.
    EXPECT_EQ(ball->m_state, BallState::Stationary);
    ball->UpdatePosition(0.5f);
    EXPECT_EQ(ball->position(), Vector3(0.1f, 0, 0)) << "a velocity alone does not move a ball at rest";
    EXPECT_EQ(ball->center(), Vector3(0.1f, ball->radius, 0));
    EXPECT_EQ(ball->Info(), "ball 6");
    EXPECT_EQ(ball->ToString(), "Ball6:(0.1,0,0):(1,0,2):(3,4,5)");
}

TEST_F(BallTest, UpdatePositionAdvancesOnlyBallsInMotion) {
    struct Case {
        BallState state;
        bool moves;
    } cases[] = {{BallState::Stationary, false}, {BallState::Sliding, true}, {BallState::Rolling, true},
                 {BallState::Spinning, true}, {BallState::Pocketed, false}};
    for (const Case& c : cases) {
        Ball* ball = StartedBall(7);
        ball->m_state = c.state;
        ball->SetVelocity(Vector3(0.5f, 0, 0));
        ball->SetAngularVelocity(Vector3(0, 20, 0));  // slipping, so a sliding ball has a phase to run
        // Compares the whole state vector rather than the position, because a ball that merely
        // spins on the spot changes its spin while staying where it is.
        const StateVector before = ball->m_rvw;
        ball->UpdatePosition(0.05f);
        EXPECT_EQ(ball->m_rvw != before, c.moves) << static_cast<int>(c.state);
    }
}

TEST_F(BallTest, TransitionEventFollowsTheMotionState) {
    struct Case {
        const char* name;
        BallState state;
        Vector3 v, w;
        BallEventType expected;
    } cases[] = {
        {"sliding", BallState::Sliding, {1, 0, 0}, {}, BallEventType::SLIDING_ROLLING},
        {"rolling_spin_outlasts", BallState::Rolling, {0.05f, 0, 0}, {0, 40, 0}, BallEventType::ROLLING_SPINNING},
        {"rolling_to_rest", BallState::Rolling, {1, 0, 0}, {}, BallEventType::ROLLING_STATIONARY},
        {"spinning", BallState::Spinning, {}, {0, 5, 0}, BallEventType::SPINNING_STATIONARY},
        {"stationary", BallState::Stationary, {}, {}, BallEventType::NONE},
        {"pocketed", BallState::Pocketed, {1, 0, 0}, {}, BallEventType::NONE},
    };
    for (const Case& c : cases) {
        // A fresh ball for each case starts from NONE and infinity, so no event can be left over
        // from the case before.
        Ball* ball = StartedBall(8);
        ball->m_state = c.state;
        ball->SetVelocity(c.v);
        ball->SetAngularVelocity(c.w);
        ball->update_next_transition_event();
        EXPECT_EQ(ball->next_transition_event.eventType, c.expected) << c.name;
        // NONE and an infinite time must go together; a real event needs a finite time later than
        // now.
        const bool never = c.expected == BallEventType::NONE;
        EXPECT_EQ(std::isinf(ball->next_transition_event.time), never) << c.name;
        if (!never) {
            EXPECT_GT(ball->next_transition_event.time, 0) << c.name;
        }
    }
}

TEST_F(BallTest, UnknownMotionStateLeavesTheTransitionAndLogs) {
    Ball* ball = StartedBall(9);
    ball->m_state = BallState::Sliding;
    ball->SetVelocity(Vector3(1, 0, 0));
    // Computes a real sliding event first. Had the ball kept its initial NONE, an event wrongly
    // reset by the unknown state could not be told from one left alone.
    ball->update_next_transition_event();
    const BallEvent before = ball->next_transition_event;
    ball->m_state = static_cast<BallState>(9);
    ball->update_next_transition_event();
    EXPECT_EQ(ball->next_transition_event.eventType, before.eventType);
    EXPECT_EQ(ball->next_transition_event.time, before.time);
    EXPECT_TRUE(log.AnyContains("Ball9 update_next_transition_event error"));
}

TEST_F(BallTest, MoveTimeByDistanceOnTheDeceleratingPath) {
    Ball* ball = StartedBall(10);
    ball->m_state = BallState::Rolling;
    ball->SetVelocity(Vector3(0.6f, 0, 0));
    const float mu_g = Tuning().u_r * Tuning().g;
    // Under constant deceleration a ball at speed v stops after v * v / (2 * mu_g), and 0.6
    // squared is 0.36.
    const float stopDistance = 0.36f / (2 * mu_g);
    EXPECT_FLOAT_EQ(ball->getMoveTimeByDistance(0, 0.02f), 0);
    // The second argument comes back when the distance is out of reach. It is no upper limit:
    // covering 0.3 from a speed of 0.6 takes at least 0.5, far more than 0.02.
    EXPECT_FLOAT_EQ(ball->getMoveTimeByDistance(stopDistance * 1.01f, 0.02f), 0.02f) << "stops first";
    const float t = ball->getMoveTimeByDistance(0.3f, 0.02f);
    // The predicted position after that time has covered exactly the distance.
    EXPECT_NEAR(ball->GetPositionAfterTime(t).x, 0.3f, 1e-5f);
}

TEST_F(BallTest, PocketDropEndDeactivatesEveryBallButTheCueBall) {
    struct Case {
        BallType type;
        bool stays;
    } cases[] = {{BallType::Normal, false}, {BallType::Block, false}, {BallType::White, true}};
    for (const Case& c : cases) {
        // The number is 1 in each case, cue ball included, so the outcome can depend on the type
        // alone.
        Ball* ball = StartedBall(1, {}, c.type);
        ball->OnDropInHodeAnimEnd();
        EXPECT_EQ(ball->gameObject()->activeSelf(), c.stays) << ToEnumStr(c.type);
    }
}

TEST_F(BallTest, MoveRaisesAndStopClearsTheMovingFlag) {
    OpenBall<>* ball = StartedBall(2);
    ball->Move();
    EXPECT_TRUE(ball->moving);
    ball->Stop();
    EXPECT_FALSE(ball->moving);
}

TEST_F(BallTest, ResetPositionBringsAPocketedBallBack) {
    GameObject* go = MakeBall(11, Vector3(0.3f, 0, 0))->gameObject();
    auto* body = go->AddComponent<Rigidbody>();
    Ball* ball = go->GetComponent<Ball>();
    Frame();
    // Puts the ball into the condition to be undone, with a body left to physics and an inactive
    // object. ResetPosition has to reverse both as well as move the ball.
    body->isKinematic = false;
    go->SetActive(false);
    ball->ResetPosition(Vector3(-0.2f, 0, 0.1f));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(ball->position(), Vector3(-0.2f, 0, 0.1f));
}

TEST_F(BallTest, ClonesCarryTheirOwnFreshTransition) {
    Ball* ball = StartedBall(12);
    ball->m_state = BallState::Sliding;
    ball->SetVelocity(Vector3(1, 0, 0));
    ball->update_next_transition_event();
    // A value other than the default, so that an event copied into the clone would show in the
    // agents check.
    ball->next_transition_event.agents = {4, -1};
    Ball* clone = Object::Instantiate(ball);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_rvw, ball->m_rvw);
    EXPECT_EQ(clone->m_state, BallState::Sliding);
    EXPECT_EQ(clone->number, 12);
    EXPECT_EQ(clone->next_transition_event.eventType, BallEventType::NONE);
    EXPECT_EQ(clone->next_transition_event.agents[0], -1);
    // If the clone still pointed at the original's model, turning one ball would turn the other's
    // model.
    EXPECT_EQ(clone->ballModel->gameObject()->transform()->parent(), clone->transform()) << "refs remapped";
}

// The marker sits over the ball on the game canvas (whose origin is the screen's centre), follows
// each physics advance, and goes away with the ball.
TEST_F(BallTest, UIMarkerFollowsTheBallAndLeavesWithIt) {
    GameObject* cam = Make("TableCamera", Vector3(0, 10, 0));
    cam->SetTag("MainCamera");
    cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    // The camera looks straight down from above the origin, so world X and Z map to the canvas's x
    // and y and a ball at the origin belongs at the canvas centre.
    cam->AddComponent<Camera>()->orthographicSize = 0.75f;
    Ball* ball = StartedBall(3);
    auto* marker = Make("Marker")->AddComponent<RectTransform>();
    ball->AddUIView(marker);
    EXPECT_LT(Vector3::Distance(marker->localPosition(), Vector3::zero), 1e-3f) << "under the camera's centre";

    ball->m_state = BallState::Rolling;
    ball->SetVelocity(Vector3(0.5f, 0, 0.3f));
    // No Frame() follows, so the marker must be moved by UpdatePosition itself. The ball covers at
    // most 0.1 along X and 0.06 along Z in this step.
    ball->UpdatePosition(0.2f);
    const Vector3 p = marker->localPosition();
    EXPECT_GT(p.x, 10);
    EXPECT_GT(p.y, 5) << "+Z is up the screen";
    EXPECT_EQ(p.z, 0);

    Hole* hole = Make("Hole", ball->position())->AddComponent<Hole>();
    Frame();
    // The reference is taken while the marker still exists. It turns false once the object is
    // destroyed, whereas the raw marker pointer must not be used after the drop.
    Ref<GameObject> markerObject = marker->gameObject();
    ball->DropInHole(hole);
    Frame();
    EXPECT_FALSE(markerObject);
    EXPECT_FALSE(ball->uiView);
}
