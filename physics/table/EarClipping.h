#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "physics/table/Triangle.h"

namespace Billiard {

// Ear clipping of the table outline (counter-clockwise seen from above, +X right, +Z forward),
// optionally with one island (clockwise) joined to it by a two-way bridge. The working lists are
// kept as members so the table can show them while authoring.
class EarClipping {
public:
    // Passes after which a polygon is left partly triangulated.
    static constexpr int MaxPasses = 101;

    std::vector<Vector3> outPoints;  // convex corners of the last pass
    std::vector<Vector3> inPoints;   // reflex (or straight) corners of the last pass
    std::vector<Vector3> earPoints;  // convex corners with no other point inside their triangle
    std::vector<Vector3> leftVerts;  // the polygon still to be cut
    std::vector<Triangle> spliteTrianges;

    // Cuts outline (+ island) into triangles; nothing for three or fewer outline points.
    const std::vector<Triangle>& Splice(const std::vector<Vector3>& outline, const std::vector<Vector3>& island);

    // Joins the island into leftVerts: M, H, island around from H, H, M.
    void BridgeIsland(const std::vector<Vector3>& island);
    void InitSpliceInfo();
    void SpliceEar();

private:
    // leftVerts index of each entry of earPoints; duplicated bridge points make the position
    // alone ambiguous, and the ear must be cut where it was found.
    std::vector<size_t> earIndices_;
};

// Positive when B is a convex corner of a counter-clockwise polygon.
float CornerTurn(Vector3 a, Vector3 b, Vector3 c);

}  // namespace Billiard
