#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The 32 layers by name. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI", and the game's 8 "Cushion", 9 "Hole", 10 "Wall", 11 "Ball", 12 "PoolCue", 13 "UnderTable".
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};
