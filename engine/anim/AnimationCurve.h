#pragma once

#include <vector>

// One key of a curve. Tangents are slopes (value per second) on each side of the key; an infinite
// out-tangent holds the value until the next key (used for flags and sprite swaps).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A float over time: cubic Hermite between keys, constant before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keys joined by straight lines (tangents set to the neighbouring slopes).
    static AnimationCurve Linear(const std::vector<Keyframe>& keys);
    // Keys held until the next one.
    static AnimationCurve Constant(const std::vector<Keyframe>& keys);
    // Keys joined by smooth curves: each tangent is the slope between the key's neighbours.
    static AnimationCurve Smooth(const std::vector<Keyframe>& keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;  // sorted by time
};
