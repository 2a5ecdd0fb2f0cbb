/*
 * Stateless helpers that grade an impact: one speed becomes a list position or a volume, and a
 * configured list becomes the names to pick from.
 */
#include "framework/audio/GradedSound.h"

#include <algorithm>
#include <cmath>
#include <limits>

int GradedSoundIndex(float speed, float maxSpeed, int count) {
    if (count <= 0) return 0;
    float ratio = maxSpeed > 0 ? speed / maxSpeed : std::numeric_limits<float>::infinity();
    float f = 1.0f - ratio;
    if (!(f > 0.0f)) f = 0.0f;  // also catches NaN
    int index = static_cast<int>(std::floor(f * static_cast<float>(count)));
    // Speed 0 makes f 1 and the product equal to count, one past the end, hence the clamp. With 3
    // clips, speed 2 of 8 gives 0.75 * 3 = 2.25, index 2.
    return std::clamp(index, 0, count - 1);
}

float EdgeSoundVolume(float speed, float maxSpeed) {
    float ratio = maxSpeed > 0 ? speed / maxSpeed : (speed > 0 ? 1.0f : 0.0f);
    if (!(ratio > 0.0f)) return 0.0f;
    return std::min(1.0f, ratio);
}

std::vector<std::string> SplitSoundList(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (true) {
        size_t comma = list.find(',', start);
        names.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        start = comma + 1;
    }
}
