#pragma once

#include "engine/math/Vector3.h"

namespace Billiard {

// One piece of the table's triangulation, in the X-Z plane.
class Triangle {
public:
    Triangle() = default;
    Triangle(Vector3 a, Vector3 b, Vector3 c);

    float offSet = 0.14f;

    const Vector3& a() const { return a_; }
    const Vector3& b() const { return b_; }
    const Vector3& c() const { return c_; }

    // Strictly inside: a point on an edge or a corner is not.
    bool ContainPoint(Vector3 p) const;
    // Heron's formula on the 3D side lengths; never negative or NaN for a flat triangle.
    float GetArea() const;
    // Uniform over the triangle (two draws of the global generator).
    Vector3 GetRandomInsidePos() const;

private:
    Vector3 a_, b_, c_;
};

}  // namespace Billiard
