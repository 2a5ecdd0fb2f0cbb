/*
 * Builds ready-made table situations and answers the cushion query for them. Each scenario starts
 * from GameConstants and StandardTable, then places its balls through BallAt, RollingBall or
 * TriangleRack; Strike sets a cue ball moving where the shot calls for it. CushionContact tests
 * the ball's centre against the outline one ball radius inside the cushion faces, so it depends on
 * insetOutline being filled as StandardTable does.
 */
#include "physics/solver/scenarios/Scenario.h"

#include <cmath>

#include "physics/solver/EventStep.h"
#include "physics/solver/MathUtil.h"
#include "physics/solver/PoolPhysics.h"
#include "physics/solver/RackLayout.h"

namespace Billiard::Scenarios {

namespace {

// Slack that lets a centre lying on the outline count as inside despite float rounding.
constexpr float kOutlineEps = 1e-6f;

}  // namespace

bool Table::Contains(Vector3 p) const {
    const float hx = halfWidth - ballRadius + kOutlineEps;
    const float hz = halfLength - ballRadius + kOutlineEps;
    return std::fabs(p.x) <= hx && std::fabs(p.z) <= hz;
}

std::optional<CollisionInfo> Table::CushionContact(const PhysicsBall& ball, const PhysicsConstants& k) const {
    // However its path bends, the ball gets no farther than this within the look-ahead; a ball
    // that far inside every cushion line meets none (most balls at most searches).
    const float reach = ball.m_rvw[1].magnitude() * kCushionLookAhead +
                        0.5f * ball.mu(k) * k.g * kCushionLookAhead * kCushionLookAhead + kOutlineEps;
    // Taking absolute values folds the table into one quadrant, so one point tests all four sides:
    // x = -0.3 with a reach of 0.04 is tested as 0.34 against 0.557.
    if (Contains(Vector3(std::fabs(ball.m_rvw[0].x) + reach, 0.0f, std::fabs(ball.m_rvw[0].z) + reach))) {
        return std::nullopt;
    }
    PathLeg legs[2];
    const int count = ball.GetPathLegs(kCushionLookAhead, k, legs);
    for (int i = 0; i < count; ++i) {
        // The box is convex, so a straight leg that starts and ends inside cannot cross it.
        if (Contains(legs[i].to)) continue;
        std::optional<CollisionInfo> info = MathUtil::GetLineCrossPolygon(legs[i].from, legs[i].to, insetOutline);
        if (!info) return std::nullopt;
        // The crossing is a point on the leg; its distance from the leg's start is turned into the
        // contact time here.
        info->time = ball.GetLegTime(legs[i], MathUtil::FlatDistance(legs[i].from, info->point), kCushionLookAhead, k);
        return info;
    }
    return std::nullopt;
}

PhysicsConstants GameConstants() {
    PhysicsConstants k;
    k.g = 9.8f;
    k.u_s = 0.2f;
    k.u_r = 0.01f;
    k.u_sp_coef = 1.0f;
    k.u_c = 0.2f;
    k.e_c = 0.85f;
    k.m_cue = 1.0f;
    return k;
}

Table StandardTable() {
    Table table;
    const float hx = table.halfWidth - table.ballRadius;
    const float hz = table.halfLength - table.ballRadius;
    // Corners in order round the box, with hx = 0.6 - 0.043 = 0.557 and hz = 1.157. Changing the
    // table's sizes later does not move the outline or the pockets.
    table.insetOutline = {Vector3(-hx, 0.0f, -hz), Vector3(hx, 0.0f, -hz), Vector3(hx, 0.0f, hz),
                          Vector3(-hx, 0.0f, hz)};
    for (float x : {-table.halfWidth, table.halfWidth}) {
        for (float z : {-table.halfLength, 0.0f, table.halfLength}) {
            table.pockets.push_back({Vector3(x, 0.0f, z), 0.08f, true});
        }
    }
    return table;
}

PhysicsBall BallAt(float x, float z) {
    PhysicsBall ball;
    ball.m_rvw[0] = Vector3(x, 0.0f, z);
    return ball;
}

PhysicsBall RollingBall(float x, float z, Vector3 v) {
    PhysicsBall ball = BallAt(x, z);
    ball.m_rvw[1] = v;
    // Spin that cancels the velocity at the contact point, as the Rolling state assumes.
    ball.m_rvw[2] = Vector3(v.z / ball.radius, 0.0f, -v.x / ball.radius);
    ball.m_state = BallState::Rolling;
    return ball;
}

void Strike(PhysicsBall& ball, float speed, float yawDegrees, float a, float b, const PhysicsConstants& k) {
    PoolPhysics::cue_strike(ball.mass, k.m_cue, ball.radius, speed, yawDegrees, 0.0f, a, b, k.u_sp_coef,
                            ball.m_rvw[1], ball.m_rvw[2]);
    // Fits a strike without slip too: the slide time is then about zero and the ball soon turns to
    // Rolling.
    ball.m_state = BallState::Sliding;
}

std::vector<PhysicsBall> TriangleRack(Vector3 apex, float radius, std::uint32_t seed) {
    std::vector<PhysicsBall> balls;
    for (const Vector3& spot : RackSpots(apex, Vector3(0.0f, 0.0f, 1.0f), radius, seed)) {
        balls.push_back(BallAt(spot.x, spot.z));
    }
    return balls;
}

Scenario RackBreak(const BreakJitter& jitter) {
    Scenario s{"rack break", GameConstants(), StandardTable(), {}};
    s.balls.push_back(BallAt(jitter.offsetX, -0.6f));
    for (const PhysicsBall& ball : TriangleRack(Vector3(0.0f, 0.0f, 0.6f), s.table.ballRadius, jitter.rackSeed)) {
        s.balls.push_back(ball);
    }
    // Struck after the rack is added, because push_back may move the balls and leave an earlier
    // reference dangling.
    Strike(s.balls[0], jitter.speed, jitter.yawDegrees, 0.0f, 0.0f, s.constants);
    return s;
}

Scenario CushionBank() {
    Scenario s{"cushion bank", GameConstants(), StandardTable(), {}};
    s.balls.push_back(BallAt(-0.2f, -0.5f));
    s.balls.push_back(BallAt(0.40f, 0.83f));
    // Off the right cushion and back across the table toward the object ball.
    Strike(s.balls[0], 2.5f, 35.0f, 0.2f, 0.3f, s.constants);
    return s;
}

Scenario PocketApproach() {
    Scenario s{"pocket approach", GameConstants(), StandardTable(), {}};
    // Rolling slowly along the right cushion line into the middle pocket's circle.
    const float x = s.table.halfWidth - s.table.ballRadius - 0.01f;
    // The path runs 0.053 from the middle pocket's centre. At 0.3 the ball can roll 0.09 / (2 *
    // 0.098) = 0.46, enough to cover the 0.3 to z = 0.
    s.balls.push_back(RollingBall(x, -0.3f, Vector3(0.0f, 0.0f, 0.3f)));
    return s;
}

// Both balls slow at u_r * g = 0.098, so the closing speed stays 1.2 until they meet.
Scenario FollowOnLine() {
    Scenario s{"follow on line", GameConstants(), StandardTable(), {}};
    s.balls.push_back(RollingBall(0.1f, -0.8f, Vector3(0.0f, 0.0f, 2.0f)));
    s.balls.push_back(RollingBall(0.1f, -0.2f, Vector3(0.0f, 0.0f, 0.8f)));
    return s;
}

// With radius 0.043 the centres are nearer than 2R for only about 3.7 mm of travel, so touching
// and parting lie some 2.5 ms apart.
Scenario NearTangentKiss() {
    Scenario s{"near-tangent kiss", GameConstants(), StandardTable(), {}};
    const float r = s.table.ballRadius;
    s.balls.push_back(RollingBall(0.0f, -0.6f, Vector3(0.0f, 0.0f, 1.5f)));
    // Centres 2R - 20 micrometres apart across the line of travel: a thin graze.
    s.balls.push_back(BallAt(2.0f * r - 2e-5f, 0.0f));
    return s;
}

std::vector<Scenario> AllScenarios() {
    return {RackBreak(), CushionBank(), PocketApproach(), FollowOnLine(), NearTangentKiss()};
}

}  // namespace Billiard::Scenarios
