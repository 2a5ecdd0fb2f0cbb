/*
 * Holds three corners and does flat containment, area and random picking on them. The calculations
 * read the corners through a(), b() and c(), which resolve corner objects on first use. After that
 * the points are fixed, so moving the objects or changing offSet has no effect.
 */
#include "physics/table/Triangle.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace Billiard {

namespace {

// Which side of the line U->V the point lies on (sign only), flat.
float Side(Vector3 u, Vector3 v, Vector3 p) { return (p.z - u.z) * (v.x - u.x) - (p.x - u.x) * (v.z - u.z); }

}  // namespace

Triangle::Triangle(Vector3 a, Vector3 b, Vector3 c) : a_(a), b_(b), c_(c), inited_(true) {}

Triangle::Triangle(Transform* pa_, Transform* pb_, Transform* pc_) : pa(pa_), pb(pb_), pc(pc_) {}

// With a corner object missing, inited_ stays false, so a later access tries again.
void Triangle::Compute() const {
    if (inited_ || !pa || !pb || !pc) return;
    const auto corner = [&](const Transform* t) { return t->position() + t->up() * offSet; };
    a_ = corner(pa.get());
    b_ = corner(pb.get());
    c_ = corner(pc.get());
    inited_ = true;
}

const Vector3& Triangle::a() const {
    Compute();
    return a_;
}

const Vector3& Triangle::b() const {
    Compute();
    return b_;
}

const Vector3& Triangle::c() const {
    Compute();
    return c_;
}

// Accepts either winding, since the three signs need only agree. For corners (0,0), (1,0), (0,1)
// in x-z, the point (0.25, 0.25) gives 0.25, 0.5 and 0.25: inside.
bool Triangle::ContainPoint(Vector3 p) const {
    const float s1 = Side(a(), b(), p);
    const float s2 = Side(b(), c(), p);
    const float s3 = Side(c(), a(), p);
    return (s1 > 0.0f && s2 > 0.0f && s3 > 0.0f) || (s1 < 0.0f && s2 < 0.0f && s3 < 0.0f);
}

// Sides 3, 4 and 5 give s = 6, product 36 and area 6.
float Triangle::GetArea() const {
    const float ab = Vector3::Distance(a(), b());
    const float bc = Vector3::Distance(b(), c());
    const float ca = Vector3::Distance(c(), a());
    const float s = (ab + bc + ca) * 0.5f;
    // Rounding makes the product slightly negative for a sliver; its area is zero, not NaN.
    const float product = s * (s - ab) * (s - bc) * (s - ca);
    return product > 0.0f ? std::sqrt(product) : 0.0f;
}

Vector3 Triangle::GetRandomInsidePos() const {
    const float r1 = Random::value();
    const float r2 = Random::value();
    // Without the square root the points would crowd near corner a. With r1 = 0.25 and r2 = 0.5
    // the result is a plus half of ab plus a quarter of bc.
    const float s = std::sqrt(r1);
    return a() + (b() - a()) * s + (c() - b()) * (s * r2);
}

}  // namespace Billiard
