/*
 * Supplies the solver's vector and 3 x 3 matrix arithmetic, with y as the vertical axis. The
 * matrix forms treat a state vector as three rows.
 */
#include "physics/solver/Utils.h"

#include <cmath>

namespace Billiard {

float Utils::angle_fast(Vector3 v2, Vector3 v1) {
    float angle = std::atan2(v2.z, v2.x) - std::atan2(v1.z, v1.x);
    // Both atan2 values lie within [-pi, pi], so adding one turn is enough: -pi / 2 becomes 3 pi /
    // 2.
    if (angle < 0.0f) angle += 6.2831855f;
    return angle;
}

float Utils::angle_fast(Vector3 v) { return angle_fast(v, Vector3(0.0f, 0.0f, 1.0f)); }

Vector3 Utils::cross_fast(Vector3 u, Vector3 v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

Vector3 Utils::coordinate_rotation_fast(Vector3 v, float phi) {
    const float c = std::cos(phi);
    const float s = std::sin(phi);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

StateVector Utils::coordinate_rotation_fast(const StateVector& V, float phi) {
    const float c = std::cos(phi);
    const float s = std::sin(phi);
    const StateVector M = {Vector3(c, 0.0f, -s), Vector3(0.0f, 1.0f, 0.0f), Vector3(s, 0.0f, c)};
    return Vec3x3DotVec3x3(M, V);
}

StateVector Utils::rotate_each(const StateVector& V, float phi) {
    // Multiplying by the rotation directly would blend position, velocity and spin; with the
    // transposes each row is turned by itself.
    return transpose(coordinate_rotation_fast(transpose(V), phi));
}

StateVector Utils::Vec3x3DotVec3x3(const StateVector& A, const StateVector& B) {
    StateVector result;
    // Row i of the product is the sum of B's rows weighted by row i of A.
    for (int i = 0; i < 3; ++i) result[i] = B[0] * A[i].x + B[1] * A[i].y + B[2] * A[i].z;
    return result;
}

Vector3 Utils::Vec3x3DotVec3x3(const StateVector& A, Vector3 b) {
    return {Vector3::Dot(A[0], b), Vector3::Dot(A[1], b), Vector3::Dot(A[2], b)};
}

StateVector Utils::transpose(const StateVector& A) {
    return {Vector3(A[0].x, A[1].x, A[2].x), Vector3(A[0].y, A[1].y, A[2].y),
            Vector3(A[0].z, A[1].z, A[2].z)};
}

Vector3 Utils::unit_vector_fast(Vector3 v) {
    const float length = v.magnitude();
    return v / (length == 0.0f ? 1.0f : length);
}

Vector3 Utils::getRelVelocityFast(const StateVector& rvw, float R) {
    const Vector3& v = rvw[1];
    const Vector3& w = rvw[2];
    // Zero in x and z when w.x = v.z / R and w.z = -v.x / R, which is rolling; w.y plays no part.
    return {v.x + R * w.z, v.y, v.z - R * w.x};
}

}  // namespace Billiard
