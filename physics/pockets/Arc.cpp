/*
 * Finds the directions in which a ball just clears a round pocket edge, working on the table plane
 * around the object's current position.
 */
#include "physics/pockets/Arc.h"

#include "balls/Ball.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Transform.h"
#include "physics/solver/MathUtil.h"

namespace Billiard {

REGISTER_COMPONENT(Arc);

void Arc::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("radius", radius);
    v.Field("startAngle", startAngle);
    v.Field("angle", angle);
    v.Field("segment", segment);
}

Vector3 Arc::center() const { return transform()->position(); }

std::pair<Vector3, Vector3> Arc::GetTagentPoint(Vector3 ballPosition, float ballRadius) const {
    const Vector3 o = center();
    // The ball's centre seen on the arc's own scale: tangents from there clear the arc by the
    // ball's radius.
    const float k = radius / (radius + ballRadius);
    // With radius 0.07 and ball radius 0.03, k is 0.7, so a ball 1 away is placed at 0.7. The
    // tangent's sine there is 0.07 / 0.7 = 0.1, the same as (0.07 + 0.03) / 1 for the real ball.
    const Vector3 p(o.x + (ballPosition.x - o.x) * k, ballPosition.y, o.z + (ballPosition.z - o.z) * k);
    // The point lies outside the arc only while the ball itself does not touch it.
    const auto [t1, t2] = MathUtil::GetTangentPointFromOutsideCirclePoint3D(o, radius, p);
    return {(t1 - p).normalized(), (t2 - p).normalized()};
}

std::pair<Vector3, Vector3> Arc::GetTagentPoint(const Ball& ball) const {
    return GetTagentPoint(ball.position(), ball.radius);
}

}  // namespace Billiard
