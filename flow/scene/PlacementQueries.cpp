// Where a ball may be put and whether a way on the table is clear: the registry's geometric
// questions over its lists, answered with the engine's casts. Nothing here changes the table.
#include <algorithm>
#include <cmath>

#include "balls/Ball.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"

namespace Billiard {

namespace {

// Bounds the random searches, so that a crowded table ends in a failure the caller can handle
// instead of an endless loop.
constexpr int kMaxTries = 100;
const char* const kSearchFailed = "GetValidBallPosBeside outoff max count 100";

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

int BallAndWallMask() { return LayerMask::GetMask({"Ball", "Wall"}); }
int WallMask() { return LayerMask::GetMask({"Wall"}); }

// Casts start at the ball's centre, with a hair less than its radius so that a ball resting
// against another is not hit at distance 0.
std::optional<RaycastHit> CastFrom(const Ball* ball, Vector3 direction, float distance, float shrink = 0.001f) {
    // position() is taken as the point one radius below the centre, hence the lift before the
    // sphere is cast.
    const Vector3 origin = ball->position() + Vector3::up * ball->radius;
    return Physics::SphereCast(origin, ball->radius - shrink, direction.normalized(), distance, BallAndWallMask());
}

}  // namespace

bool SceneObjectManager::isPositionSafeToBalls(Vector3 pos) const {
    // Two balls of the common radius touch with their centres two radii apart, so asking for three
    // leaves a gap of at least one radius between them. The comparison uses squares to save the
    // root.
    const float limit = 3.0f * GlobalValue::BallRadius;
    for (const Ref<Ball>& ball : balls) {
        if (ball && (ball->position() - pos).sqrMagnitude() < limit * limit) return false;
    }
    return true;
}

// Without a table no position is safe. The tests run from the table's outline to the pockets and
// then the balls, and the first one that fails decides.
bool SceneObjectManager::isPositionSafe(Vector3 pos) const {
    if (!table || !table->ContainPoint(pos)) return false;
    // The triangulation is the cushion outline; a ball's centre must also keep one radius off
    // the cushions and the island, or it would rest inside them.
    if (table->tableUtil && table->tableUtil->ContainBall(GlobalValue::BallRadius, pos) != InTableArea::OnTable) {
        return false;
    }
    // Nor may it rest over an open pocket, which would take it the moment it moves.
    if (holes) {
        for (const Ref<Hole>& hole : *holes) {
            if (hole && hole->isOpen && hole->ContainPoint(pos)) return false;
        }
    }
    return isPositionSafeToBalls(pos);
}

// A random walk that moves pos itself until it is safe. A start that is already safe comes back
// unmoved; on failure pos is left wherever the walk ended, so a caller must not use it after
// false.
bool SceneObjectManager::GetValidBallPosBeside(Vector3& pos, float minDistance) const {
    // Zero or a negative minDistance selects the default step of 0.15.
    const float m = minDistance <= 0.0f ? 0.15f : minDistance;
    int i = 0;
    while (!isPositionSafe(pos)) {
        const Vector2 v = Random::insideUnitCircle();
        // The upper bound grows with each try, so the search widens when the near surroundings are
        // full: with m = 0.15 the first step is 0.15, the bound is 0.65 at i = 10, and it stops
        // growing at 1. The vector v may be shorter than 1, so the real move can be smaller than
        // m.
        const float step = Random::Range(m, std::min(m + 0.05f * static_cast<float>(i), 1.0f));
        pos.x += step * v.x;
        pos.z += step * v.y;
        ++i;
        if (i == kMaxTries + 1) {  // the last move is not tested
            Debug::Log(kSearchFailed);
            return false;
        }
    }
    Debug::Log("GetValidBallPosBeside : " + std::to_string(i));
    return true;
}

std::optional<Vector3> SceneObjectManager::GetRandomValidBallPos() const {
    if (!table) return std::nullopt;
    for (int i = 0; i <= kMaxTries; ++i) {
        const std::optional<Vector3> p = table->GetRandomInsidePos();
        // No point from the table ends the search at once, while a point that is merely unsafe
        // costs one try.
        if (!p) return std::nullopt;
        // The full safety test: a free spot clear of the balls, the cushions, the island and
        // the open pockets.
        if (isPositionSafe(*p)) return p;
    }
    Debug::Log(kSearchFailed);
    return std::nullopt;
}

// The fallback is returned untested, so it must be a position the caller can accept as it is.
Vector3 SceneObjectManager::GetRandomValidBallPos(Vector3 fallback) const {
    return GetRandomValidBallPos().value_or(fallback);
}

// The distance band is a preference and not a promise: after the last redraw a safe spot outside
// minDis to maxDis may come back. An empty result means that no safe spot was found at all.
std::optional<Vector3> SceneObjectManager::GetRandomValidBallPos(Vector3 origin, float minDis, float maxDis) const {
    std::optional<Vector3> p = GetRandomValidBallPos();
    for (int redraw = 0; p && redraw <= kMaxTries; ++redraw) {
        const float d2 = (*p - origin).sqrMagnitude();
        if (d2 <= maxDis * maxDis && d2 >= minDis * minDis) return p;
        p = GetRandomValidBallPos();
        if (redraw == kMaxTries) return p;  // the last redraw is taken as it is
    }
    return p;
}

// Tells how far the ball can go towards target: target itself when no wall is in the way, a stop
// just before the wall when there is one, or the ball's own position when it must not move.
Vector3 SceneObjectManager::GetValidPositionBetweenTarget(Ball* ball, Vector3 target) const {
    const Vector3 from = ball->position();
    const Vector3 d = Flat(target - from);
    const float length = d.magnitude();
    if (HaveCollideHoleBetweenTarget(ball, target)) return from;
    // Also keeps the division by length below from dividing by zero.
    if (length <= 0.0f) return target;
    const std::optional<RaycastHit> hit =
        Physics::SphereCast(ball->center(), ball->radius - 0.001f, d / length, length, WallMask());
    if (!hit) return target;
    // The ball's centre goes one radius plus 0.01 off the wall along its normal, so that the ball
    // does not rest against it. The height is then taken from the ball and not from the contact
    // point.
    const Vector3 off = hit->point + hit->normal * (ball->radius + 0.01f);
    const Vector3 p(off.x, from.y, off.z);
    // The stop is a new position, so the pocket test made for target does not cover it. Other
    // balls are tested only here, not for a target that is reached without a wall.
    if (HaveCollideHoleBetweenTarget(ball, p) || HaveCollideOtherBall(ball, p)) return from;
    return p;
}

bool SceneObjectManager::HaveCollideHoleBetweenTarget(Ball* ball, Vector3 pos) const {
    if (!holes) return false;
    const Vector3 from = ball->position();
    for (const Ref<Hole>& ref : *holes) {
        const Hole* hole = ref.get();
        if (!hole || !hole->isOpen) continue;
        const Vector3 centre = hole->position();
        // Counting the ball's radius makes pos collide as soon as the ball's edge overlaps the
        // pocket's circle: with radii 0.2 and 0.1, a centre 0.25 away already counts.
        const float c = hole->radius + ball->radius;
        if (SceneObject::Distance(centre, pos) < c) return true;
        // A ball exactly on the pocket's centre would make g zero in the division below.
        if (SceneObject::Distance(centre, from) == 0.0f) return true;
        // Does the segment from the ball to pos pass within c of the centre?
        const Vector3 toPos = Flat(centre - pos);
        const Vector3 toBall = Flat(centre - from);
        const float a = Vector3::Dot(toPos, toBall);
        const float b = toPos.sqrMagnitude();
        const float g = toBall.sqrMagnitude();
        const float disc = a * a - (b - c * c) * g;
        if (disc > 0.0f && (-a - std::sqrt(disc)) / g > 0.0f) return true;
    }
    return false;
}

// Tests the ball at pos only, not its way there. Balls that just touch do not collide, and the
// ball itself is skipped.
bool SceneObjectManager::HaveCollideOtherBall(Ball* ball, Vector3 pos) const {
    for (const Ref<Ball>& other : balls) {
        if (!other || other.get() == ball) continue;
        const float reach = other->radius + ball->radius;
        if ((other->position() - pos).sqrMagnitude() < reach * reach) return true;
    }
    return false;
}

bool SceneObjectManager::HaveCollideOtherBeforeWhiteBallCollide(Ball* ballA, Ball* ballB) const {
    const Vector3 d = Flat(ballB->position() - ballA->position());
    // The free gap between the two surfaces. With centres 1.0 apart and radii of 0.1 the cast runs
    // 0.8 and ends before ballB, so whatever it hits is something else. Touching balls have no
    // gap, and nothing can be in between.
    const float distance = d.magnitude() - ballA->radius - ballB->radius;
    if (distance <= 0.0f) return false;
    return CastFrom(ballA, d, distance).has_value();
}

// Here the first thing hit decides: anything but ballB blocks the way, while hitting nothing
// within 10 units does not.
bool SceneObjectManager::HaveCollideOtherBeforeWhiteBallCollide(Ball* cueBall, Ball* ballB, Vector3 direction) const {
    const std::optional<RaycastHit> hit = CastFrom(cueBall, Flat(direction), 10.0f, 0.0f);
    return hit && hit->gameObject() != ballB->gameObject();
}

// Tries the pocket's centre first and its entry point second, and returns true only when both ways
// are blocked. On false, point holds the target whose way is clear; the casts end one ball radius
// short of it.
bool SceneObjectManager::HaveCollideOtherAfterWhiteBallCollide(Ball* ballA, Hole* hole, Vector3& point) const {
    point = hole->position();
    const Vector3 toHole = Flat(point - ballA->position());
    if (!CastFrom(ballA, toHole, toHole.magnitude() - ballA->radius)) return false;
    point = hole->EnterPos();
    const Vector3 toEntry = Flat(point - ballA->position());
    return CastFrom(ballA, toEntry, toEntry.magnitude() - ballA->radius).has_value();
}

bool SceneObjectManager::HaveCollideOtherAfterWhiteBallCollideToHole(Ball* ballA, Hole* hole, Vector3 direction) const {
    const float distance = SceneObject::Distance(hole->position(), ballA->position()) - ballA->radius;
    const std::optional<RaycastHit> hit = CastFrom(ballA, Flat(direction), distance);
    // A hit within the first radius of travel is not counted as blocking.
    return hit && hit->distance > ballA->radius;
}

// Works by plain geometry, without a cast, and returns the nearest ball that ballA would touch
// when moving from posA. posB only gives the direction, so a ball lying beyond it counts too.
Ball* SceneObjectManager::HaveCollideOtherBallInLine(Vector3 posA, Vector3 posB, Ball* ballA, Ball* ballB) const {
    const Vector3 line = Flat(posB - posA);
    const float length = line.magnitude();
    if (length <= 0.0f) return nullptr;
    const Vector3 dir = line / length;
    Ball* first = nullptr;
    float nearest = 0.0f;
    for (const Ref<Ball>& ref : balls) {
        Ball* ball = ref.get();
        if (!ball || ball == ballA || ball == ballB) continue;
        const Vector3 offset = Flat(ball->position() - posA);
        const float along = Vector3::Dot(offset, dir);
        if (along <= 0.0f) continue;
        // The offset is split into a part along the line and a part across it: for an offset of
        // (3, 0, 4) and a direction of (0, 0, 1), along is 4 and across is 3. A ball behind posA
        // has a negative along and was skipped above.
        const float across = (offset - dir * along).magnitude();
        if (across >= ball->radius + ballA->radius) continue;
        if (!first || along < nearest) {
            first = ball;
            nearest = along;
        }
    }
    return first;
}

std::optional<RaycastHit> SceneObjectManager::GetWallRaycastHit(Vector3 origin, Vector3 direction, float distance) const {
    if (walls.empty()) return std::nullopt;
    const float rc = whiteBall ? whiteBall->radius : GlobalValue::BallRadius;
    const Vector3 dir = direction.normalized();
    // The start is lifted to the height of the ball's centre and drawn back by 0.001.
    const Vector3 start = origin + Vector3::up * rc - dir * 0.001f;
    if (std::optional<RaycastHit> hit = Physics::SphereCast(start, rc - 0.001f, dir, distance, WallMask())) {
        hit->distance -= 0.002f;
        return hit;
    }
    // When the sphere hits nothing, a thin line is tried on the same way. Its hit carries a fixed
    // distance of 0.01, so that value must not be read as a measurement.
    if (std::optional<RaycastHit> hit = Physics::Linecast(start, start + dir * (distance - 0.01f), WallMask())) {
        hit->distance = 0.01f;
        return hit;
    }
    return std::nullopt;
}

}  // namespace Billiard
