#pragma once
#include <string_view>

#include "engine/core/LayerMask.h"

// The engine layers of the table's objects, looked up once by name (the layer table is a
// constant, so this is safe at load time).
struct GameLayer {
    static inline const int Cushion = LayerMask::NameToLayer("Cushion");
    static inline const int Hole = LayerMask::NameToLayer("Hole");
    static inline const int Wall = LayerMask::NameToLayer("Wall");
    static inline const int Ball = LayerMask::NameToLayer("Ball");
    static inline const int UI = LayerMask::NameToLayer("UI");
    static inline const int PoolCue = LayerMask::NameToLayer("PoolCue");
    static inline const int UnderTable = LayerMask::NameToLayer("UnderTable");
};

// The tag names of the table's objects and of the table camera.
struct GameTag {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Hole = "Hole";
    static constexpr std::string_view Wall = "Wall";
    static constexpr std::string_view Ball = "Ball";
    static constexpr std::string_view PoolCamera = "PoolCamera";
};
