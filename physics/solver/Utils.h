#pragma once

#include "engine/math/Vector3.h"
#include "physics/solver/BallState.h"

namespace Billiard {

// Vector arithmetic of the solver, single precision, in the table plane where it says so.
struct Utils {
    // Table-plane angle of v2 minus that of v1 (each atan2(z, x)), brought into [0, 2 pi).
    static float angle_fast(Vector3 v2, Vector3 v1);
    // The angle of v measured from +Z.
    static float angle_fast(Vector3 v);
    static Vector3 cross_fast(Vector3 u, Vector3 v);
    // Turn about the vertical axis: (x cos phi - z sin phi, y, x sin phi + z cos phi).
    static Vector3 coordinate_rotation_fast(Vector3 v, float phi);
    // M * V for the rotation M above, V read as a 3 x 3 matrix of rows.
    static StateVector coordinate_rotation_fast(const StateVector& V, float phi);
    // Turns every vector of a state vector (the transpose, turn, transpose of the matrix form).
    static StateVector rotate_each(const StateVector& V, float phi);
    static StateVector Vec3x3DotVec3x3(const StateVector& A, const StateVector& B);
    static Vector3 Vec3x3DotVec3x3(const StateVector& A, Vector3 b);
    static StateVector transpose(const StateVector& A);
    // v / |v|, dividing by 1 when |v| = 0 (so the zero vector stays zero).
    static Vector3 unit_vector_fast(Vector3 v);
    static float norm(Vector3 v) { return v.magnitude(); }
    // Velocity of the contact point: v + R (up x w).
    static Vector3 getRelVelocityFast(const StateVector& rvw, float R);
};

}  // namespace Billiard
