#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

// The geometry behind the physics queries, in world space and free of components: a sphere of
// radius r swept from `origin` along the unit direction `dir` (r = 0 is a ray) against a sphere or
// against a solid bounded by flat polygon faces (boxes, extruded outlines). Callers skip shapes
// that already overlap the start; these functions only find the first contact ahead.

struct CastContact {
    float distance = 0;  // how far the swept centre travelled
    Vector3 point;       // the touched point on the shape's surface
    Vector3 normal;      // the shape's surface normal there
};

// Planar polygons, each wound clockwise seen from outside, with their outward normals.
struct FaceSet {
    struct Face {
        int first = 0;
        int count = 0;
        Vector3 normal;
    };
    std::vector<Vector3> points;
    std::vector<Face> faces;

    void AddFace(const Vector3* corners, int count);
    void FlipNormals();
};

namespace ShapeCasts {

std::optional<CastContact> SweepSphereVsSphere(Vector3 origin, Vector3 dir, float r, float maxDistance,
                                               Vector3 centre, float radius);
std::optional<CastContact> SweepSphereVsFaces(Vector3 origin, Vector3 dir, float r, float maxDistance,
                                              const FaceSet& shape);

// Shortest distance from a point to the faces (the surface, not the solid).
float DistanceToFaces(Vector3 point, const FaceSet& shape);

// Even-odd test of a point against a polygon in the X-Z plane of its own coordinates.
bool PointInPolygonXZ(float x, float z, const std::vector<Vector3>& outline);

}  // namespace ShapeCasts
