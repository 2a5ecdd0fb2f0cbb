#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PoolPhysics.h"

namespace BenchSolver {

// One contact-time question as the event search asks it.
struct PairCase {
    Billiard::PhysicsBall a;
    Billiard::PhysicsBall b;
    double until;  // the earlier of the two next transitions

    Billiard::PoolPhysics::Coefficients Polynomial() const;
    double Solve() const;  // the solver's answer
};

struct PocketCase {
    Billiard::PhysicsBall ball;
    float x, z, radius;
    double until;

    Billiard::PoolPhysics::Coefficients Polynomial() const;
    double Solve() const;
};

// Random pairs at game scale: anywhere on the table, up to 1 m apart, speeds up to 6,
// sliding with random spin, rolling, or at rest.
std::vector<PairCase> GameScalePairs(std::size_t count, std::uint64_t seed);
// Two balls rolling (or sliding) one behind the other on one line, the rear one faster:
// along an axis, along a generic direction, and with directions 1e-7 rad apart.
std::vector<PairCase> SameDirectionPairs(std::size_t count, std::uint64_t seed, bool alongAxis);
std::vector<PairCase> NearSameDirectionPairs(std::size_t count, std::uint64_t seed);
// Moving balls against the six pockets of the scenario table.
std::vector<PocketCase> GameScalePocketCases(std::size_t count, std::uint64_t seed);

}  // namespace BenchSolver
