#pragma once

#include <vector>

#include "engine/math/Vector3.h"

enum class PathType { Linear, CatmullRom };
// How a path-following object would be oriented; kept for the callers that name it (positions do
// not depend on it). TopDown2D works in the X-Z plane.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

// A path through waypoints, walked at constant speed: `PointAt(t)` with t in [0, 1] is the point
// at that fraction of the path's length. Catmull-Rom curves through every waypoint (the end
// segments use mirrored control points); the length table uses `resolution` samples per segment.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution = 10);

    Vector3 PointAt(float t) const;
    float length() const { return length_; }
    const std::vector<Vector3>& waypoints() const { return points_; }

private:
    Vector3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    std::vector<Vector3> samples_;  // along the whole path
    std::vector<float> distances_;  // cumulative, same indexing
    float length_ = 0.0f;
};
