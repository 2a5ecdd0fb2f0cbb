/*
 * Draws weighted random indices, finds the reached step in a threshold list and formats times.
 * Both draws walk a running sum until it reaches the drawn number.
 */
#include "framework/extensions/SystemExten.h"

#include <cstdio>

int SystemExten::GetRandmIndexForWeightArray(const std::vector<int>& weights) {
    if (weights.empty()) return -1;
    int total = 0;
    // Negative weights count as 0 here and in the walk below, so both sums agree. Weights {2, 0,
    // 3} total 5: draws 0 and 1 give index 0, draws 2 to 4 give index 2.
    for (int w : weights) total += std::max(w, 0);
    if (total <= 0) return -1;
    int r = Random::Range(0, total);
    // Strictly greater: draws 0..total-1 map onto the weights exactly, so a zero weight is never
    // picked and every weight gets its own share.
    int running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (running > r) return static_cast<int>(i);
    }
    return -1;
}

int SystemExten::GetRandmIndexAsWeightArray(const std::vector<float>& weights) {
    float total = 0;
    for (float w : weights) total += w;
    float r = Random::Range(0.0f, total);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= r) return static_cast<int>(i);
    }
    return -1;
}

// Expects ascending thresholds: {10, 20, 30} with v = 25 gives 2.
int SystemExten::GetReachedIndexAtMin2MaxArray(const std::vector<int>& array, int v) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 0; --i)
        if (array[static_cast<size_t>(i)] <= v) return i + 1;
    return 0;
}

std::string SystemExten::ToTimeFormat(float time) {
    long t = static_cast<long>(time);
    char buf[32];
    // Minutes are not wrapped into hours: 3725 seconds gives "62:05".
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", t / 60, t % 60);
    return buf;
}
