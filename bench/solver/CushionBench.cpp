// The cushion response over a sweep of hits: a cushion never adds kinetic energy.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "Report.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/solver/PoolPhysics.h"

namespace BenchSolver {

namespace {

using namespace Billiard;

constexpr float kRadius = 0.043f;
constexpr float kMass = 1.0f;
constexpr float kRestitution = 0.85f;
constexpr float kFriction = 0.2f;

// Uses the same mass and radius as Hit, so the energies before and after can be compared.
double Energy(const StateVector& rvw) { return PhysicsBall::KineticEnergyOf(rvw, kMass, kRadius); }

StateVector Hit(const StateVector& rvw, Vector3 normal) {
    return PoolPhysics::ResolveBallCushionCollision(rvw, normal, kRadius, kMass, 1.4f * kRadius, kRestitution,
                                                    kFriction, 1.0f);
}

// The normal points the way the ball is heading, into the cushion: the velocity along it is speed
// times cos(incidence), which stays positive up to 85 degrees.
struct CushionCase {
    StateVector rvw;
    Vector3 normal;
};

// A rolling ball with side spin up to +-150 rad/s at 0.02 to 3 m/s, meeting a cushion of any
// direction at 0 to 85 degrees from its normal.
std::vector<CushionCase> Hits(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<CushionCase> cases(count);
    for (CushionCase& c : cases) {
        const float facing = 6.2831853f * unit(engine);
        c.normal = Vector3(std::cos(facing), 0.0f, std::sin(facing));
        const float incidence = 85.0f * unit(engine) * 0.017453292f * (unit(engine) < 0.5f ? -1.0f : 1.0f);
        // The normal turned by a quarter in the table plane. Both are unit vectors at right
        // angles, so v comes out with exactly the drawn speed, up to rounding.
        const Vector3 along(-c.normal.z, 0.0f, c.normal.x);
        const float speed = 0.02f + 2.98f * unit(engine);
        const Vector3 v = (c.normal * std::cos(incidence) + along * std::sin(incidence)) * speed;
        // The x and z spins follow from rolling: v = (0.4, 0, 0.5) gives 11.6 and -9.3 rad/s. Only
        // the side spin is drawn freely.
        c.rvw = {Vector3(unit(engine), 0.0f, unit(engine)), v,
                 Vector3(v.z / kRadius, 300.0f * unit(engine) - 150.0f, -v.x / kRadius)};
    }
    return cases;
}

void BM_ResolveBallCushionCollision(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles on an
    // iteration count.
    static const std::vector<CushionCase> cases = Hits(100000, 53);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Hit(cases[i].rvw, cases[i].normal));
        if (++i == cases.size()) i = 0;
    }
}
BENCHMARK(BM_ResolveBallCushionCollision);

}  // namespace

void ReportCushionEnergy() {
    constexpr std::size_t kHits = 1000000;
    long rises = 0;
    double worst = 0.0;
    for (const CushionCase& c : Hits(kHits, 47)) {
        const double before = Energy(c.rvw);
        const double after = Energy(Hit(c.rvw, c.normal));
        // Relative change, so -0.2 means a fifth was lost. The speed is at least 0.02, so the
        // divisor is never zero.
        const double gain = after / before - 1.0;
        // Starts from 0, so it stays 0 when every hit loses energy.
        worst = std::max(worst, gain);
        // Single-precision state: a millionth is rounding, not a gain.
        if (gain > 1e-6) ++rises;
    }
    std::printf("Cushion hits (%zu: rolling, side spin up to +-150 rad/s, 0.02-3 m/s, 0-85 deg):\n", kHits);
    std::printf("  hits that raise the kinetic energy %ld, worst %+.3f %%   (target: 0)\n", rises, 100.0 * worst);
    // A rolling ball with 80 rad/s of side spin, moving at 0.4 into the cushion and 0.5 along it.
    const StateVector reproducer{Vector3(0.557f, 0.0f, 0.0f), Vector3(0.4f, 0.0f, 0.5f),
                                 Vector3(0.5f / kRadius, 80.0f, -0.4f / kRadius)};
    const StateVector out = Hit(reproducer, Vector3(1.0f, 0.0f, 0.0f));
    std::printf("  reproducer: energy %.5f -> %.5f, side spin %.2f -> %.2f\n", Energy(reproducer),
                Energy(out), reproducer[2].y, out[2].y);
}

}  // namespace BenchSolver
