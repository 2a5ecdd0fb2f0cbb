#pragma once
// Small outlines for the table tests: counter-clockwise outlines, clockwise islands, in X-Z.
#include <cmath>
#include <vector>

#include "engine/math/Vector3.h"

namespace shapes {

inline Vector3 P(float x, float z) { return {x, 0.0f, z}; }

inline std::vector<Vector3> Rect(float x0, float z0, float x1, float z1) {
    return {P(x0, z0), P(x1, z0), P(x1, z1), P(x0, z1)};
}
inline std::vector<Vector3> Clockwise(std::vector<Vector3> v) { return {v.rbegin(), v.rend()}; }

inline std::vector<Vector3> Regular(int n, float radius, float cx = 0.0f, float cz = 0.0f) {
    std::vector<Vector3> v;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        v.push_back(P(cx + radius * std::cos(a), cz + radius * std::sin(a)));
    }
    return v;
}

// Notch cut out of the upper right.
inline std::vector<Vector3> LShape() { return {P(0, 0), P(4, 0), P(4, 2), P(2, 2), P(2, 3), P(0, 3)}; }

// Concave star with eight corners.
inline std::vector<Vector3> Star() {
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        const float r = i % 2 == 0 ? 2.0f : 0.8f;
        v.push_back(P(r * std::cos(a), r * std::sin(a)));
    }
    return v;
}

}  // namespace shapes
