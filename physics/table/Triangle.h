#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

class Transform;

namespace Billiard {

// One piece of a triangulation, in the X-Z plane. Made from three points, or from three corner
// objects whose points (each moved by `offSet` along its object's own up axis) are taken on
// first use.
class Triangle {
public:
    Triangle() = default;
    Triangle(Vector3 a, Vector3 b, Vector3 c);
    Triangle(Transform* pa, Transform* pb, Transform* pc);

    Ref<Transform> pa, pb, pc;
    float offSet = 0.14f;

    // Without all three corner objects, a triangle made from them stays at the origin.
    const Vector3& a() const;
    const Vector3& b() const;
    const Vector3& c() const;

    // Strictly inside: a point on an edge or a corner is not.
    bool ContainPoint(Vector3 p) const;
    // Heron's formula on the 3D side lengths; never negative or NaN for a flat triangle.
    float GetArea() const;
    // Uniform over the triangle (two draws of the global generator).
    Vector3 GetRandomInsidePos() const;

private:
    void Compute() const;

    mutable Vector3 a_, b_, c_;
    mutable bool inited_ = false;
};

}  // namespace Billiard
