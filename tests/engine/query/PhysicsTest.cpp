/*
 * Runs ray, sphere and line queries and rigidbody motion against a small scene with hand-computed
 * geometry. The fixture rebuilds that scene for each test after resetting the engine loop, and the
 * tests then move, clone, turn or destroy its objects and query again. Most casts start at the
 * centre of ball A, which also proves that a collider containing the start is skipped. Distances
 * measure how far the cast's centre travels, so a sphere stops one radius short of a flat face
 * that a ray would reach.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/query/Collider.h"
#include "engine/query/Physics.h"
#include "engine/query/Rigidbody.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace {

constexpr float R = 0.043f;  // ball radius

// A small table: two balls on the cloth, a wall box across the far end, a U-shaped cushion prism
// to the left (its notch opens towards +x), a disabled and an inactive ball.
class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        ballA = Ball("BallA", Vector3(0, 0, 0));
        ballB = Ball("BallB", Vector3(1, 0, 0));

        wall = GameObject::Create("Wall");
        wall->SetLayer(LayerMask::NameToLayer("Wall"));
        wall->SetTag("Wall");
        wall->transform()->SetPosition(Vector3(0, 0.1f, 2));
        auto* box = wall->AddComponent<BoxCollider>();
        // With the position above, the box spans x -2 to 2, y 0 to 0.2 and z 1.9 to 2.1. The
        // expected distances rest on these faces.
        box->size = Vector3(4, 0.2f, 0.2f);

        cushion = GameObject::Create("Cushion");
        cushion->SetLayer(LayerMask::NameToLayer("Cushion"));
        // The prism's points are local, so in the world the U covers x -1.5 to -1 and the back of
        // its notch lies at x = -1.25.
        cushion->transform()->SetPosition(Vector3(-1, 0, 0));
        auto* prism = cushion->AddComponent<PolygonPrismCollider>();
        // A U: outer square x in [-0.5, 0], z in [-0.3, 0.3], with a notch x in [-0.25, 0],
        // z in [-0.1, 0.1] cut from its +x side. Given counter-clockwise on purpose.
        prism->points = {{-0.5f, -0.3f}, {0, -0.3f}, {0, -0.1f}, {-0.25f, -0.1f},
                         {-0.25f, 0.1f}, {0, 0.1f},  {0, 0.3f},  {-0.5f, 0.3f}};
        prism->bottom = 0;
        prism->height = 0.1f;

        // This ball and the inactive one sit straight behind ball A on the -z side, so one cast
        // that way would hit them if either exclusion failed.
        disabled = Ball("Disabled", Vector3(0, 0, -0.5f));
        disabled->GetComponent<SphereCollider>()->SetEnabled(false);
        inactive = Ball("Inactive", Vector3(0, 0, -1));
        inactive->SetActive(false);
    }
    void TearDown() override {
        EngineLoop::Reset();
        // Gravity is static state; without this, the value set by the falling body test would
        // reach later tests.
        Physics::SetGravity(Vector3(0, -9.81f, 0));
    }

    static GameObject* Ball(const char* name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(LayerMask::NameToLayer("Ball"));
        go->SetTag("Ball");
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius = R;
        // Lifts the sphere so that it rests on y = 0 while its object sits at cloth level. Casts
        // at height R therefore pass through the ball centres.
        c->center = Vector3(0, R, 0);
        return go;
    }

    GameObject *ballA, *ballB, *wall, *cushion, *disabled, *inactive;
};

}  // namespace

TEST_F(PhysicsTest, CastsFindTheFirstHitAndIgnoreWhatTheyStartIn) {
    const int all = Physics::DefaultRaycastLayers;
    const int walls = LayerMask::GetMask({"Wall"});
    const int balls = LayerMask::GetMask({"Ball"});
    const Vector3 centreA(0, R, 0);
    // The wall's near face is z = 1.9; its right end x = 2.
    const float edgeDz = std::sqrt(R * R - 0.02f * 0.02f);
    struct Case {
        const char* what;
        Vector3 origin;
        float radius;
        Vector3 dir;
        float maxDistance;
        int mask;
        const char* hit;  // null: no hit
        // Ball to ball the centres start 1 apart and touch at 2R, so the travel is 1 - 0.086 =
        // 0.914. Towards the wall only the moving radius counts: 1.9 - 0.043 = 1.857.
        float distance;
        Vector3 point, normal;
    } cases[] = {
        {"from inside ball A to ball B", centreA, R, {1, 0, 0}, 100, all, "BallB", 1 - 2 * R, {1 - R, R, 0}, {-1, 0, 0}},
        {"mask without balls sees nothing ahead", centreA, R, {1, 0, 0}, 100, walls, nullptr, 0, {}, {}},
        {"towards the wall", centreA, R, {0, 0, 1}, 100, all, "Wall", 1.9f - R, {0, R, 1.9f}, {0, 0, -1}},
        {"wall beyond max distance", centreA, R, {0, 0, 1}, 1.5f, all, nullptr, 0, {}, {}},
        {"ray to the wall", centreA, 0, {0, 0, 1}, 100, walls, "Wall", 1.9f, {0, R, 1.9f}, {0, 0, -1}},
        {"grazing the wall's end edge", {2.02f, 0.1f, 0}, R, {0, 0, 1}, 100, all, "Wall", 1.9f - edgeDz,
         {2, 0.1f, 1.9f}, {0.02f / R, 0, -edgeDz / R}},
        {"disabled and inactive balls are not hit", centreA, R, {0, 0, -1}, 100, balls, nullptr, 0, {}, {}},
        {"into the prism's notch", {0, 0.05f, 0}, 0, {-1, 0, 0}, 100, all, "Cushion", 1.25f, {-1.25f, 0.05f, 0},
         {1, 0, 0}},
        {"past the notch the prism's arm", {0, 0.05f, 0.2f}, 0, {-1, 0, 0}, 100, all, "Cushion", 1, {-1, 0.05f, 0.2f},
         {1, 0, 0}},
        {"from inside the prism it is ignored", {-1.4f, R, 0}, 0, {1, 0, 0}, 100, all, "BallA", 1.4f - R, {-R, R, 0},
         {-1, 0, 0}},
        {"down onto the prism's top", {-1.4f, 1, 0.2f}, 0, {0, -1, 0}, 100, all, "Cushion", 0.9f, {-1.4f, 0.1f, 0.2f},
         {0, 1, 0}},
        {"over the prism's notch it falls through", {-1.1f, 1, 0}, 0, {0, -1, 0}, 100, all, nullptr, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A radius of 0 marks a ray. The batch has no such branch: its sphere cast with radius 0
        // must give the same answer as Raycast.
        const auto direct = c.radius > 0 ? Physics::SphereCast(c.origin, c.radius, c.dir, c.maxDistance, c.mask)
                                         : Physics::Raycast(c.origin, c.dir, c.maxDistance, c.mask);
        // A batch taken of the same table answers the same.
        const auto batched = CastBatch(c.mask).SphereCast(c.origin, c.radius, c.dir, c.maxDistance);
        for (const auto& hit : {direct, batched}) {
            if (!c.hit) {
                EXPECT_FALSE(hit.has_value()) << "hit " << (hit ? hit->gameObject()->name() : "");
                continue;
            }
            // Asserts rather than expects, because the lines below dereference the hit.
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->gameObject()->name(), c.hit);
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
            EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
            EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
            EXPECT_NEAR(hit->point.z, c.point.z, 1e-4f);
            EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-3f);
            EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-3f);
            EXPECT_NEAR(hit->normal.z, c.normal.z, 1e-3f);
            EXPECT_EQ(hit->transform(), hit->gameObject()->transform());
        }
    }
}

TEST_F(PhysicsTest, LinecastStopsAtItsEndAndReportsTheTag) {
    const auto toB = Physics::Linecast(Vector3(0, R, 0), Vector3(1, R, 0));
    ASSERT_TRUE(toB.has_value());
    EXPECT_EQ(toB->gameObject()->name(), "BallB");
    EXPECT_TRUE(toB->collider->CompareTag("Ball"));
    // The line starts inside ball A, which is skipped, and meets ball B's surface at 1 - R =
    // 0.957.
    EXPECT_NEAR(toB->distance, 1 - R, 1e-4f);
    // Ends at x = 0.5, well before ball B, so the segment's length has to act as the maximum
    // distance.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, R, 0), Vector3(0.5f, R, 0)).has_value());
    // A zero direction gives no hit instead of a division by zero length.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, R, 0), Vector3::zero).has_value());
}

TEST_F(PhysicsTest, ClonedBallCarriesItsColliderAndIsHitWhereItStands) {
    GameObject* clone = GameObject::Instantiate(ballB);
    clone->SetName("Clone");
    clone->transform()->SetPosition(Vector3(0.5f, 0, 0));
    const auto hit = Physics::SphereCast(Vector3(0, R, 0), R, Vector3(1, 0, 0));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject(), clone);
    // The clone stands in front of ball B, so it is met first, after 0.5 - 0.086 = 0.414.
    EXPECT_NEAR(hit->distance, 0.5f - 2 * R, 1e-4f);
    // Destroyed colliders leave the queries at once.
    Object::DestroyImmediate(clone);
    // No frame is run between destroying and casting, so the removal cannot wait for the engine
    // loop.
    const auto after = Physics::SphereCast(Vector3(0, R, 0), R, Vector3(1, 0, 0));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->gameObject(), ballB);
}

TEST_F(PhysicsTest, TurnedAndScaledBoxIsHitOnItsRealFaces) {
    // The wall turned by 90 degrees now runs along z, 0.2 thick in x, centred at x = 0, z = 2.
    wall->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // Scale applies along the box's own axes before the turn: the local x size 4 becomes 2 and
    // then lies along z, from 1 to 3. Scaling in world axes would thin the wall to 0.1 and leave
    // it 4 long, failing both distances below.
    wall->transform()->SetLocalScale(Vector3(0.5f, 1, 1));  // 2 long, still 0.2 thick
    const auto along = Physics::Raycast(Vector3(0, 0.1f, 0), Vector3(0, 0, 1), 100, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(along.has_value());
    EXPECT_NEAR(along->distance, 1, 1e-4f);
    // z = 2.5 lies outside the unturned wall (1.9 to 2.1), so this ray only hits if the rotation
    // is honoured. It runs from x = -1 to the face at -0.1, hence 0.9.
    const auto across = Physics::Raycast(Vector3(-1, 0.1f, 2.5f), Vector3(1, 0, 0), 100, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(across.has_value());
    EXPECT_NEAR(across->distance, 0.9f, 1e-4f);
    EXPECT_NEAR(across->normal.x, -1, 1e-4f);
}

TEST_F(PhysicsTest, RigidBodyFallsUnderWorldGravityOnTheFixedStep) {
    Physics::AttachToEngineLoop();
    Physics::SetGravity(Vector3(0, -8, 0));
    GameObject* falling = GameObject::Create("Falling");
    falling->transform()->SetPosition(Vector3(0.5f, 0, 0));
    auto* body = falling->AddComponent<Rigidbody>();
    body->velocity = Vector3(0.2f, 0, 0);
    GameObject* held = GameObject::Create("Held");
    held->AddComponent<Rigidbody>()->isKinematic = true;

    // 1.2 s of frames; the fixed steps (0.02 s) follow the frame clock.
    const float start = Time::fixedTime();
    EngineLoop::RunFrames(60, 0.02f);
    const float t = Time::fixedTime() - start;
    ASSERT_NEAR(t, 1.2f, 1e-3f);
    const Vector3 p = falling->transform()->position();
    // About -5.76 at t = 1.2. The tolerance demands the exact parabola: updating velocity first
    // and then moving by it would land near -5.86 with 0.02 s steps.
    EXPECT_NEAR(p.y, -0.5f * 8 * t * t, 1e-3f);
    EXPECT_NEAR(p.x, 0.5f + 0.2f * t, 1e-4f);
    EXPECT_NEAR(body->velocity.y, -8 * t, 1e-3f);
    // A kinematic body takes no gravity and stays at the origin where it was created.
    EXPECT_EQ(held->transform()->position(), Vector3::zero);
}
