#include "physics/table/Triangle.h"

#include <cmath>

#include "engine/random/Random.h"

namespace Billiard {

namespace {

// Which side of the line U->V the point lies on (sign only), flat.
float Side(Vector3 u, Vector3 v, Vector3 p) { return (p.z - u.z) * (v.x - u.x) - (p.x - u.x) * (v.z - u.z); }

}  // namespace

Triangle::Triangle(Vector3 a, Vector3 b, Vector3 c) : a_(a), b_(b), c_(c) {}

bool Triangle::ContainPoint(Vector3 p) const {
    const float s1 = Side(a_, b_, p);
    const float s2 = Side(b_, c_, p);
    const float s3 = Side(c_, a_, p);
    return (s1 > 0.0f && s2 > 0.0f && s3 > 0.0f) || (s1 < 0.0f && s2 < 0.0f && s3 < 0.0f);
}

float Triangle::GetArea() const {
    const float ab = Vector3::Distance(a_, b_);
    const float bc = Vector3::Distance(b_, c_);
    const float ca = Vector3::Distance(c_, a_);
    const float s = (ab + bc + ca) * 0.5f;
    // Rounding makes the product slightly negative for a sliver; its area is zero, not NaN.
    const float product = s * (s - ab) * (s - bc) * (s - ca);
    return product > 0.0f ? std::sqrt(product) : 0.0f;
}

Vector3 Triangle::GetRandomInsidePos() const {
    const float r1 = Random::value();
    const float r2 = Random::value();
    const float s = std::sqrt(r1);
    return a_ + (b_ - a_) * s + (c_ - b_) * (s * r2);
}

}  // namespace Billiard
