// Collision helpers of the registry kept beside the physics step: circle sweeps, the wall casts
// and simple contact responses. The step itself uses the solver; these serve previews and
// developer checks.
#include <cmath>
#include <sstream>

#include "balls/Ball.h"
#include "engine/core/LayerMask.h"
#include "engine/log/Debug.h"
#include "flow/scene/SceneObjectManager.h"
#include "physics/solver/MathUtil.h"

namespace Billiard {

namespace {

std::optional<CollisionInfo> CastToWall(float radius, Vector3 centre, Vector3 path) {
    const float length = path.magnitude();
    if (length <= 0.0f) return std::nullopt;
    // The cast sphere is 0.001 thinner than the ball, so a ball just touching a wall does not
    // begin the cast overlapping it. The zero-length check above keeps the division by length
    // valid.
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(centre, radius - 0.001f, path / length, 100.0f, LayerMask::GetMask({"Wall"}));
    if (!hit) return std::nullopt;
    CollisionInfo info;
    info.time = hit->distance / length;
    info.normal = hit->normal;
    info.point = hit->point;
    return info;
}

}  // namespace

std::optional<CollisionInfo> SceneObjectManager::BallToBallCollision(Vector3 p1, Vector3 d1, float r1, Vector3 p2,
                                                                     Vector3 d2, float r2) {
    if (d1 == d2) {
        Debug::LogWarning("1");
        return std::nullopt;
    }
    // In the frame of circle 2, circle 1 moves by d1 - d2 over the unit of time.
    const Vector3 relative = d1 - d2;
    const Vector3 gap(p2.x - p1.x, 0.0f, p2.z - p1.z);
    const float reach = r1 + r2;
    CollisionInfo info;
    // Circles that already overlap report time 0, with the normal from circle 1 to circle 2. Exact
    // touching is not an overlap and goes on to the sweep.
    if (gap.sqrMagnitude() < reach * reach) {
        info.embeded = true;
        info.normal = gap.normalized();
        info.point = p1;
        return info;
    }
    // Solves |gap - relative * t| = reach on the table plane, ignoring height; the smaller root is
    // the first touch. With a gap of 3 and relative motion of 4 along x and a reach of 1, c = 16,
    // d = 24 and D = 64, so t = (24 - 8) / 32 = 0.5, when the gap has shrunk to 1.
    const float c = relative.x * relative.x + relative.z * relative.z;
    const float d = 2.0f * (gap.x * relative.x + gap.z * relative.z);
    const float D = d * d - 4.0f * c * (gap.sqrMagnitude() - reach * reach);
    // A zero D is a graze that only touches the other circle, and it counts as a miss.
    if (D <= 0.0f) return std::nullopt;
    const float t = (d - std::sqrt(D)) / (2.0f * c);
    if (t < 0.0f || t > 1.0f) return std::nullopt;
    const Vector3 a = p1 + d1 * t;
    const Vector3 b = p2 + d2 * t;
    info.time = t;
    info.normal = Vector3(b.x - a.x, 0.0f, b.z - a.z).normalized();
    info.point = MathUtil::GetCircleColliderCircleCenterPoint(p1, relative, r1, p2, r2);
    return info;
}

// The path is the ball's displacement over t, so the returned time is a fraction of t rather than
// seconds. Both ends are raised by the radius because a ball's position is its contact point on
// the table.
std::optional<CollisionInfo> SceneObjectManager::CircleWallCollision(Ball* ball, Wall*, float t) const {
    const Vector3 centre = ball->position() + Vector3::up * ball->radius;
    const Vector3 ahead = ball->GetPositionAfterTime(t) + Vector3::up * ball->radius;
    return CastToWall(ball->radius, centre, ahead - centre);
}

// Here the path is the velocity itself, so the returned time is in the velocity's own time unit.
std::optional<CollisionInfo> SceneObjectManager::CircleWallCollision(float radius, Vector3 position, Vector3 velocity,
                                                                     Wall*) const {
    return CastToWall(radius, position + Vector3::up * radius, velocity);
}

// Mirrors u about the plane of n, which must be a unit vector, then scales the whole result by e2,
// the part along the wall included. For u = (3, 0, -4), n = (0, 0, 1) and e2 = 0.5 it gives (1.5,
// 0, 2).
Vector3 SceneObjectManager::ResolveInelasticCollisionFixed(Vector3 u, float, float e2, Vector3 n) {
    return (u - n * (2.0f * Vector3::Dot(u, n))) * e2;
}

// Swaps the velocity parts along the unit vector n and leaves the rest, so the sum of the two is
// kept. The sign of n does not matter.
std::pair<Vector3, Vector3> SceneObjectManager::ResolveCollisionEqualMass(Vector3 v1, Vector3 v2, Vector3 n) {
    const Vector3 exchange = n * Vector3::Dot(v1 - v2, n);
    return {v1 - exchange, v2 + exchange};
}

void SceneObjectManager::DebugUtil(const std::vector<std::string>& values) {
    std::ostringstream line;
    for (size_t i = 0; i < values.size(); ++i) line << (i ? " " : "") << values[i];
    Debug::Log(line.str());
}

}  // namespace Billiard
