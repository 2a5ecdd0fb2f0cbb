/*
 * Builds keyframe curves and evaluates them at a given time. The constructor sorts the keys, and
 * the three builders then write tangents into that sorted copy, so neighbours in the vector are
 * neighbours in time. Evaluate depends on the same order for its binary search and reads the
 * tangents to choose between holding a value and a cubic blend.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort is stable, so keys sharing a time keep the order they were given in; between the
    // curve's ends the last of them decides the value from that time on.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<Keyframe>& keys) {
    AnimationCurve c(keys);
    auto& k = c.keys_;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const float dt = k[i + 1].time - k[i].time;
        // Two keys at the same time get slope 0 instead of a division by zero.
        const float slope = dt > 0.0f ? (k[i + 1].value - k[i].value) / dt : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return c;
}

AnimationCurve AnimationCurve::Constant(const std::vector<Keyframe>& keys) {
    AnimationCurve c(keys);
    for (Keyframe& k : c.keys_) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
    return c;
}

AnimationCurve AnimationCurve::Smooth(const std::vector<Keyframe>& keys) {
    AnimationCurve c(keys);
    auto& k = c.keys_;
    for (size_t i = 0; i < k.size(); ++i) {
        // At either end the key stands in for its missing neighbour, giving a one-sided slope.
        // Keys (0,0), (1,2), (3,3) get slopes 2, 1 and 0.5; a lone key gets 0.
        const Keyframe& a = k[i == 0 ? i : i - 1];
        const Keyframe& b = k[i + 1 < k.size() ? i + 1 : i];
        const float dt = b.time - a.time;
        k[i].inTangent = k[i].outTangent = dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
    }
    return c;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave only times strictly between the first and last key, so `next` is
    // neither begin nor end and `next - 1` is valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent) || dt <= 0.0f) return a.value;
    const float u = (time - a.time) / dt;
    const float u2 = u * u, u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are per second while u runs from 0 to 1, hence the factor dt. Linear keys (0,0) and
    // (2,4) at time 0.5 have u = 0.25 and slope 2, and the sum is 1.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
