#pragma once

#include "physics/solver/PoolPhysics.h"

namespace Billiard::Scenarios {

// The contact time as Ferrari's roots give it with the plain root filter (imaginary part at
// most tol, real part above tol, smallest), cut at `until`. It agrees with the solver on
// well-conditioned pairs and loses contacts on ill-conditioned ones; tests and benchmarks
// compare against it.
double FerrariFilteredTime(const PoolPhysics::Coefficients& p, double until = PoolPhysics::kNoContact);

}  // namespace Billiard::Scenarios
