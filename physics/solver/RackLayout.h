#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace Billiard {

// The fifteen spots of a racked triangle: the apex first, then row by row opening along
// `direction`, each row from its right-hand end. Neighbours lie a fraction of a millimetre apart
// on average with the gaps jittered (the same for a given seed), as in a hand-racked triangle:
// evenly spaced balls pass a frictionless break straight through the pack, as a row of touching
// balls does, and the rack hardly opens.
std::vector<Vector3> RackSpots(Vector3 apex, Vector3 direction, float radius, std::uint32_t seed);

// Spacing of the lattice the spots are jittered about, beyond the contact distance, and the
// farthest a spot lies off it; no gap is narrower than kRackLatticeGap - 2 kRackJitter.
inline constexpr float kRackLatticeGap = 0.8e-3f;
inline constexpr float kRackJitter = 0.38e-3f;

}  // namespace Billiard
