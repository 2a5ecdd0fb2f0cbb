/*
 * Translates between layer names and numbers through one fixed table, where a name's position is
 * its number.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 32> kLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "Cushion", "Hole", "Wall", "Ball", "PoolCue", "UnderTable", "", "",
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Table entries past the listed initializers are empty views, which an empty name would
    // otherwise match.
    if (name.empty()) return -1;
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return std::string(kLayers[static_cast<size_t>(layer)]);
}

// {"Water", "UI"} gives 1 << 4 | 1 << 5 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}
