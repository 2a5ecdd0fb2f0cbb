#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "physics/table/InTableArea.h"

namespace Billiard {

// The flat (X-Z) polygon tests behind the table boundary; `eps` is the caller's tolerance.
// Edges are walked as (v[0], v[n-1]), (v[1], v[0]), ..., (v[n-1], v[n-2]).
struct TableGeometry {
    static int dcmp(float x, float eps);
    static float Vector2Cross(Vector2 a, Vector2 b);
    // p lies on the segment p1-p2 (ends included).
    static bool OnSegment(Vector3 p1, Vector3 p2, Vector3 p, float eps);
    // Ray test towards +X; a point on an edge is inside; an empty list holds nothing.
    static bool InPolygon(Vector3 p, const std::vector<Vector3>& points, float eps);
    // The circle of radius r around p touches the polygon's edges or lies inside it.
    static bool ContactOrInPolygon(const std::vector<Vector3>& points, Vector3 p, float r, float eps);

    // Where a ball centre at p lies, for the inset outline and (when present) the island.
    static InTableArea ContainBall(Vector3 p, float radius, const std::vector<Vector3>& insetOutline,
                                   const std::vector<Vector3>* island, float eps);

    // Each corner moved by `distance` away from both of its edges (the mitre point), to the side
    // that `accept` takes (first along the corner's bisector or edge normal, then against it);
    // a corner whose two candidates are both refused is dropped. Near-straight and near-folded
    // corners (within 1 degree) move along the normal of their incoming edge.
    static std::vector<Vector3> OffsetCorners(const std::vector<Vector3>& points, float distance,
                                              const std::function<bool(Vector3)>& accept);
    // The outline moved inwards: what a ball centre meets when the ball's edge meets the cushion.
    static std::vector<Vector3> ScaleIn(const std::vector<Vector3>& outline, float distance, float eps);
    // The island grown outwards by the same rule.
    static std::vector<Vector3> ScaleOut(const std::vector<Vector3>& island, float distance, float eps);

    // Signed flat area, positive for a counter-clockwise outline.
    static float SignedArea(const std::vector<Vector3>& points);
};

}  // namespace Billiard
