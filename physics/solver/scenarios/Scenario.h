#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "physics/solver/CollisionInfo.h"
#include "physics/solver/Evolution.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PhysicsConstants.h"

namespace Billiard::Scenarios {

// A plain rectangular cushion box centred on the origin, long side along Z, with six pockets:
// four in the corners and two in the middle of the long sides.
struct Table {
    float halfWidth = 0.6f;    // cushion faces at x = +-halfWidth
    float halfLength = 1.2f;   // cushion faces at z = +-halfLength
    float ballRadius = 0.043f;
    std::vector<Vector3> insetOutline;  // where a ball's centre meets a cushion
    std::vector<PhysicsPocket> pockets;

    // Inside the inset outline or on it.
    bool Contains(Vector3 p) const;
    // The cushion query for this box: a contact within the look-ahead of 0.02 s, or none.
    std::optional<CollisionInfo> CushionContact(const PhysicsBall& ball, const PhysicsConstants& k) const;
};

struct Scenario {
    std::string name;
    PhysicsConstants constants;
    Table table;
    std::vector<PhysicsBall> balls;  // ball 0 is the cue ball
};

// Game-scale tuning: g 9.8, sliding 0.2, rolling 0.01.
PhysicsConstants GameConstants();
Table StandardTable();
PhysicsBall BallAt(float x, float z);
// A ball rolling without slip with velocity v.
PhysicsBall RollingBall(float x, float z, Vector3 v);
// Sets a ball Sliding with the cue strike's velocity and spin (yaw from +Z in degrees, spin
// picker point a, b in [-1, 1]).
void Strike(PhysicsBall& ball, float speed, float yawDegrees, float a, float b, const PhysicsConstants& k);

// The 15-ball triangle opening along +Z from its apex, gaps jittered as `seed` says.
std::vector<PhysicsBall> TriangleRack(Vector3 apex, float radius, std::uint32_t seed);

// Small jitter of the strong break: the cue ball's offset across the table, its aim error and
// speed, and how the rack was laid.
struct BreakJitter {
    float offsetX = 0.0f;
    float yawDegrees = 0.0f;
    float speed = 6.0f;
    std::uint32_t rackSeed = 1;
};
Scenario RackBreak(const BreakJitter& jitter = {});
Scenario CushionBank();
Scenario PocketApproach();
// Two balls rolling along +Z on the same line, the rear one faster.
Scenario FollowOnLine();
// A ball passing another so closely that the two only just overlap.
Scenario NearTangentKiss();

std::vector<Scenario> AllScenarios();

}  // namespace Billiard::Scenarios
