#include "physics/table/CushionQuery.h"

#include "physics/solver/MathUtil.h"

namespace Billiard {

namespace {
// How far inside the crossing a point is taken to tell the boundary's inner side.
constexpr float kInwardProbe = 0.005f;
}  // namespace

std::optional<CollisionInfo> CircleWallCollisionByTable(const PhysicsBall& ball, bool insideTable,
                                                        const TableUtil& table, const PhysicsConstants& k, float t) {
    if (!insideTable) return std::nullopt;
    PathLeg legs[2];
    const int count = ball.GetPathLegs(t, k, legs);
    for (int i = 0; i < count; ++i) {
        const InTableArea area = table.ContainBall(ball.radius, legs[i].to);
        if (area == InTableArea::OnTable) continue;
        const PathLeg& leg = legs[i];
        std::optional<CollisionInfo> info = table.GetCollideTableInfo(leg.from, leg.to, area);
        if (!info) return std::nullopt;
        // Only a boundary the ball runs into is a contact. A ball already on its way back in
        // (rounding left it a hair outside after its last contact) must not be turned out again:
        // the response would send it back across, and the step would meet that contact at zero
        // time again and again.
        const Vector3 travel(leg.to.x - leg.from.x, 0.0f, leg.to.z - leg.from.z);
        Vector3 inward = info->normal;
        if (table.ContainBall(ball.radius, info->point + inward * kInwardProbe) != InTableArea::OnTable) inward = -inward;
        if (Vector3::Dot(travel, inward) >= 0.0f) return std::nullopt;
        // A crossing behind the start means the ball is already past the line: the contact is now.
        const Vector3 ahead(info->point.x - leg.from.x, 0.0f, info->point.z - leg.from.z);
        const float distance = Vector3::Dot(ahead, travel) > 0.0f ? MathUtil::FlatDistance(leg.from, info->point) : 0.0f;
        info->time = ball.GetLegTime(leg, distance, t, k);
        return info;
    }
    return std::nullopt;
}

}  // namespace Billiard
