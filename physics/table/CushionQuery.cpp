#include "physics/table/CushionQuery.h"

#include "physics/solver/MathUtil.h"

namespace Billiard {

std::optional<CollisionInfo> CircleWallCollisionByTable(const PhysicsBall& ball, bool insideTable,
                                                        const TableUtil& table, const PhysicsConstants& k, float t) {
    if (!insideTable) return std::nullopt;
    PathLeg legs[2];
    const int count = ball.GetPathLegs(t, k, legs);
    for (int i = 0; i < count; ++i) {
        const InTableArea area = table.ContainBall(ball.radius, legs[i].to);
        if (area == InTableArea::OnTable) continue;
        std::optional<CollisionInfo> info = table.GetCollideTableInfo(legs[i].from, legs[i].to, area);
        if (!info) return std::nullopt;
        info->time = ball.GetLegTime(legs[i], MathUtil::FlatDistance(legs[i].from, info->point), t, k);
        return info;
    }
    return std::nullopt;
}

}  // namespace Billiard
