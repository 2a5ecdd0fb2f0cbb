#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace Billiard {

// Authoring: walks the outer edge of a table's collision mesh, from vertex to nearest unvisited
// neighbour, with the progress lines the authoring commands log.
struct MeshOutlineTrace {
    // Index of the first vertex of every distinct position (3D distance eps); logs the counts.
    static std::vector<int> DistinctPositions(const std::vector<Vector3>& vertices, float eps);

    struct Result {
        std::vector<Vector3> verts;     // positions in mesh space, in trace order
        std::vector<int> addedVertId;   // their mesh vertex indices
    };
    // `indexs` is the triangle list (three entries per triangle). With `debug` set the trace
    // stops at maxVertCount points.
    static Result Trace(const std::vector<Vector3>& vertices, const std::vector<int>& indexs, float eps, bool debug,
                        int maxVertCount);
};

}  // namespace Billiard
