// The cue's choice of the easiest pot: every normal ball against every open normal pocket, pots
// that cannot go in directly thrown out, the rest ranked by a cost that grows with the distances
// and the cut angle.
#include <cmath>
#include <string>

#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "engine/log/Debug.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Arc.h"
#include "physics/pockets/Hole.h"
#include "physics/solver/MathUtil.h"

namespace Billiard {

namespace {

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

float Signed(Vector3 from, Vector3 to) { return Vector3::SignedAngle(from, to, Vector3::up); }

// From the pocket into the playing area, and back.
Vector3 OpeningAxis(const Hole* h) { return h->transform()->up(); }

// The object ball's way into the pocket: straight at the mouth's centre, or grazing the jaw on
// its side; none when the ball would need the jaws and the pocket has none, or still misses.
std::optional<Vector3> ObjectBallPath(const Hole* h, const Ball* ball, float alpha) {
    const Vector3 P = ball->position();
    const float R = ball->radius;
    // Pockets with an opening of at most 60 degrees skip the jaw tests and are aimed at their
    // entry position.
    if (h->angle <= 60.0f) return h->EnterPos() - P;
    const Arc* jaw = alpha < 0.0f ? h->outLeftArc.get() : h->outRightArc.get();
    const Vector3 O = h->OpenCenterPos();
    // `f` is how far the line from the ball to the mouth's centre passes from the pocket's centre.
    // With a pocket radius of 0.6 and a ball radius of 0.4, an `f` of 0.1 clears (0.4 < 0.5),
    // while 0.25 does not (0.4 > 0.35) and leads to the tangents.
    const float f = MathUtil::PointToLineDistance(O, P, h->position());
    const bool clearsCentre = R < h->radius - f;
    const bool clearsJaw = !jaw || R < MathUtil::PointToLineDistance(O, P, jaw->center()) - jaw->radius;
    if (clearsCentre && clearsJaw) return O - P;
    std::pair<Vector3, Vector3> tangents;
    if (!h->GetTangentPointWithOutArcs(*ball, tangents)) return std::nullopt;
    const Vector3 v = h->position() - P;
    // Of the two tangent directions, the one closer to the straight way to the pocket's centre is
    // taken.
    const Vector3 dir = Vector3::Angle(tangents.first, v) < Vector3::Angle(tangents.second, v) ? tangents.first
                                                                                                : tangents.second;
    if (MathUtil::PointToLineDistance(P, P + dir, h->position()) >= h->radius) return std::nullopt;
    return dir;
}

}  // namespace

// Returns the cheapest pocket for one ball, or an empty result with a null hole and priority 0
// when none qualifies. The tests run from cheap to costly: angles, then cost against the best so
// far, then the path and the collision queries.
BallPriorityInfo PoolCue::GetBallPriority(Ball* cueBall, Ball* ball, const std::vector<Hole*>& holes) const {
    BallPriorityInfo result;
    if (!cueBall || !ball) return result;
    SceneObjectManager* registry = SceneObjectManager::Instance();
    const float R = ball->radius;
    const Vector3 P = ball->position();
    const Vector3 W = cueBall->position();
    for (Hole* h : holes) {
        if (!h) continue;
        const Vector3 v = Flat(h->position() - P);
        // The ball must lie inside the cone that the mouth opens onto the table.
        const float alpha = Signed(OpeningAxis(h) * -1.0f, v);
        // The angle is 0 for a ball right on the mouth's axis, and half the opening is allowed to
        // either side. Written as a negated less-than, the test also rejects NaN.
        if (!(std::fabs(alpha) < h->angle / 2.0f)) continue;
        // A first estimate of the contact position, for a ball sent straight at the pocket's
        // centre. The refined path further down replaces it once the pocket has passed the cost
        // test.
        const Vector3 G = P - v.normalized() * (cueBall->radius + R);
        // The cut angle: 0 is a full straight hit, and from 85 degrees on the shot is rejected as
        // too thin.
        const float theta = std::fabs(Signed(Flat(G - W), v));
        if (!(theta < 85.0f)) continue;

        // Distances count in ball radii, rounded up, so the cost does not depend on the table's
        // scale.
        const float nb = std::ceil(MathUtil::FlatDistance(h->position(), P) / R);
        const float nc = std::ceil(MathUtil::FlatDistance(W, P) / R);
        float Q = 1.5f * nb;
        if (nb < 2.0f) Q *= 0.5f;
        // With R = 0.5, the pocket 3 away and the cue ball 4 away, nb is 6, nc is 8 and Q is 9. A
        // straight shot costs 6.4 + 9 = 15.4; a cut of 30 degrees adds 0.6 * 30 * 3 = 54 and makes
        // it 69.4. The root of Q makes the same cut dearer the further the ball has to roll.
        const float cost = 0.8f * nc + Q + 0.6f * theta * std::sqrt(Q);
        if (!(result.priority == 0.0f || result.priority > cost)) continue;

        const std::optional<Vector3> path = ObjectBallPath(h, ball, alpha);
        if (!path) continue;
        const Vector3 k = Flat(*path).normalized();
        // Both ways must be free: the cue ball's to this contact position, then the object ball's
        // along `k` to the pocket.
        const Vector3 contact = P - k * (2.0f * R);
        if (registry->HaveCollideOtherBeforeWhiteBallCollide(cueBall, ball, contact - W)) continue;
        if (registry->HaveCollideOtherAfterWhiteBallCollideToHole(ball, h, k)) continue;
        // The result is written only after the last test, so a rejected pocket never replaces an
        // earlier good one.
        result.ball = ball;
        result.hole = h;
        result.priority = cost;
        result.kickDir = k;
    }
    return result;
}

// A missing cue ball needs no test here, because GetBallPriority then returns an empty result that
// the hole check skips. On equal cost the earlier ball stays.
BallPriorityInfo PoolCue::FindComfortableBall() const {
    BallPriorityInfo best;
    SceneObjectManager* registry = SceneObjectManager::Instance();
    const std::vector<Ball*> normals = registry->GetNormalBallInScene();
    if (normals.empty()) return best;
    const std::vector<Hole*> pockets = registry->GetOpenedHoles(HoleType::Normal);
    Ball* cueBall = registry->whiteBall.get();
    for (Ball* ball : normals) {
        const BallPriorityInfo r = GetBallPriority(cueBall, ball, pockets);
        if (!r.hole) continue;
        if (best.priority == 0.0f || r.priority < best.priority) best = r;
    }
    return best;
}

bool PoolCue::IsAimedBall(float& angle) const {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    const Ball* cueBall = whiteBall.get();
    const Vector3 forward = transform()->forward();
    // The turn from the cue's heading to where the cue ball must be to send `target` along `dir`.
    auto turnTowards = [&](const Ball* target, Vector3 dir) {
        const Vector3 ghost = target->position() - dir.normalized() * (2.0f * target->radius);
        return Signed(forward, Flat(ghost - cueBall->position()));
    };
    if (lineCollisionInfo && lineCollisionInfo->collideBall && cueBall) {
        // Beyond level 2 a line that meets a ball is enough; up to level 2 the ball's course is
        // measured against its best pocket.
        if (GlobalValue::CurLevelNumberID > 2) return true;
        Ball* hit = lineCollisionInfo->collideBall.get();
        const BallPriorityInfo r = GetBallPriority(whiteBall.get(), hit, registry->GetOpenedHoles(HoleType::Normal));
        if (!r.ball || !r.hole) {
            angle = 0.0f;
            return false;
        }
        angle = turnTowards(hit, r.kickDir);
        const Vector3 P = hit->position();
        // `miss` is how far the struck ball's course passes from the pocket's centre. With a
        // pocket radius of 0.6 and a ball radius of 0.4 it must stay below 0.19.
        const float miss = MathUtil::PointToLineDistance(P, P + lineCollisionInfo->collideDirection, r.hole->position());
        return miss < r.hole->radius - hit->radius - 0.01f;
    }
    const std::shared_ptr<BallPriorityInfo>& recorded = GlobalValue::AutoAimBallInfo;
    // With no ball on the line the answer is always false, and the suggestion comes from the shot
    // recorded in OnPrepare.
    angle = recorded && recorded->ball && cueBall ? turnTowards(recorded->ball.get(), recorded->kickDir) : 0.0f;
    return false;
}

// Ranks by angles alone, without distances. `direction` and nextRecommendHole are written only
// when a candidate passes, so both keep their old values when the result is null.
Ball* PoolCue::FindMinAngleBallToHole(Vector3& direction) {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    Ball* cueBall = registry->whiteBall.get();
    if (!cueBall) return nullptr;
    const std::vector<Hole*> pockets = registry->GetOpenedHoles(HoleType::Normal);
    Ball* result = nullptr;
    float best = 360.0f;
    for (Ball* ball : registry->GetNormalBallInScene()) {
        const auto block = static_cast<int>(ball->blockType);
        if (block == 3 || block == 8) continue;
        const Vector3 P = ball->position();
        const Vector3 W = cueBall->position();
        for (Hole* h : pockets) {
            const Vector3 E = h->EnterPos();
            // The sum of the cut angle and the angle at which the ball enters the mouth: a cut of
            // 20 degrees with an entry 30 degrees off the axis scores 50. Sums of 180 or more are
            // refused even when nothing better exists.
            const float a = std::fabs(Signed(E - P, P - W)) + std::fabs(Signed(E - P, OpeningAxis(h) * -1.0f));
            if (a >= 180.0f || !(a < best)) continue;
            Vector3 point;
            if (registry->HaveCollideOtherAfterWhiteBallCollide(ball, h, point)) continue;
            if (registry->HaveCollideOtherBeforeWhiteBallCollide(cueBall, ball)) continue;
            best = a;
            // Points to the spot that the query above filled in and is not normalised, so its
            // length is the distance to that spot.
            direction = point - P;
            result = ball;
            nextRecommendHole = h;
        }
    }
    if (result) {
        Debug::Log("minAngleBall" + result->gameObject()->name() + " min angle : " + std::to_string(best));
        Debug::Log("colliderDir : " + std::to_string(direction.x) + " " + std::to_string(direction.y) + " " +
                   std::to_string(direction.z));
    }
    return result;
}

}  // namespace Billiard
