#include "physics/solver/RackLayout.h"

#include <cmath>

namespace Billiard {

namespace {

// A small generator of its own, so that a seed gives the same rack with every standard library.
struct Jitter {
    std::uint32_t state;
    float Next() {  // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

}  // namespace

std::vector<Vector3> RackSpots(Vector3 apex, Vector3 direction, float radius, std::uint32_t seed) {
    const Vector3 forward = Vector3(direction.x, 0.0f, direction.z).normalized();
    const Vector3 side(forward.z, 0.0f, -forward.x);
    const float spacing = 2.0f * radius + kRackLatticeGap;
    const float rowStep = spacing * std::sqrt(3.0f) / 2.0f;
    Jitter jitter{seed * 2654435761u + 0x9e3779b9u};
    std::vector<Vector3> spots;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i <= row; ++i) {
            const float across = (static_cast<float>(i) - static_cast<float>(row) / 2.0f) * spacing;
            const Vector3 lattice = apex + forward * (rowStep * static_cast<float>(row)) + side * across;
            // Anywhere within kRackJitter of its lattice spot: a disc, so no two spots come closer
            // than kRackLatticeGap - 2 kRackJitter.
            Vector3 offset;
            do {
                // One draw per statement: the order of a call's arguments is the compiler's
                // choice, and the layout must be the same from every compiler.
                const float z = jitter.Next();
                const float x = jitter.Next();
                offset = Vector3(x, 0.0f, z);
            } while (offset.sqrMagnitude() > 1.0f);
            spots.push_back(lattice + offset * kRackJitter);
            spots.back().y = apex.y;
        }
    }
    return spots;
}

}  // namespace Billiard
