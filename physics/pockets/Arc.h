#pragma once

#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

namespace Billiard {

class Ball;

// A circular edge of a pocket's mouth (a cushion jaw or the pocket's rim), centred on its object.
class Arc : public MonoBehaviour {
public:
    float radius = 0.07f;
    float startAngle = 0.0f;  // degrees, for drawing
    float angle = 300.0f;     // degrees, for drawing
    int segment = 32;

    void VisitFields(FieldVisitor& v) override;

    Vector3 center() const;
    // The two unit directions from a ball (centre, radius) that just pass this arc, flat.
    std::pair<Vector3, Vector3> GetTagentPoint(Vector3 ballPosition, float ballRadius) const;
    std::pair<Vector3, Vector3> GetTagentPoint(const Ball& ball) const;
};

}  // namespace Billiard
