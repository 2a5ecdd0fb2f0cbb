/*
 * Samples a path once and then finds points on it by distance, so equal steps of t cover about
 * equal lengths however the waypoints are spaced. The constructor fills samples_ and distances_
 * side by side, with the running length at each sample. PointAt searches the distances and blends
 * between the two samples around the wanted one.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

TweenPath::TweenPath(std::vector<Vector3> waypoints, PathType type, int resolution)
    : points_(std::move(waypoints)), type_(type), resolution_(std::max(1, resolution)) {
    if (points_.empty()) return;
    const int perSegment = type_ == PathType::Linear ? 1 : resolution_;
    samples_.push_back(points_.front());
    distances_.push_back(0.0f);
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int k = 1; k <= perSegment; ++k) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(perSegment));
            length_ += Vector3::Distance(samples_.back(), p);
            samples_.push_back(p);
            distances_.push_back(length_);
        }
    }
}

Vector3 TweenPath::SegmentPoint(size_t s, float u) const {
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    // An end segment lacks a neighbour, so one is made by mirroring: with p1 at 0 and p2 at 3, p0
    // is -3.
    const Vector3 p0 = s == 0 ? p1 * 2.0f - p2 : points_[s - 1];
    const Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float t) const {
    if (samples_.empty()) return Vector3::zero;
    if (length_ <= 0.0f || t <= 0.0f)
        return t <= 0.0f || samples_.size() == 1 ? samples_.front() : samples_.back();
    if (t >= 1.0f) return samples_.back();
    const float d = t * length_;
    // With distances 0, 2, 6 and t 0.5, d is 3, i is 2 and u is 0.25.
    const auto it = std::lower_bound(distances_.begin(), distances_.end(), d);
    const size_t i = static_cast<size_t>(it - distances_.begin());
    if (i == 0) return samples_.front();
    const float span = distances_[i] - distances_[i - 1];
    const float u = span > 0.0f ? (d - distances_[i - 1]) / span : 0.0f;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], u);
}
