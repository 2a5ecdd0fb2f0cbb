/*
 * Narrows the roots from MathUtil::Ferrari to a single time, with kNoContact as both the starting
 * value and the answer when no root passes.
 */
#include "physics/solver/scenarios/FerrariContact.h"

#include <cmath>

#include "physics/solver/MathUtil.h"

namespace Billiard::Scenarios {

double FerrariFilteredTime(const PoolPhysics::Coefficients& p, double until) {
    const double tol = static_cast<double>(PoolPhysics::tol);
    double best = PoolPhysics::kNoContact;
    for (const Complex& root : MathUtil::Ferrari(p[0], p[1], p[2], p[3], p[4])) {
        // A root with a NaN part fails a comparison and is skipped.
        if (std::fabs(root.im) <= tol && root.re > tol && root.re < best) best = root.re;
    }
    return best <= until ? best : PoolPhysics::kNoContact;
}

}  // namespace Billiard::Scenarios
