// The registry and its fixed-step driver on the shipped tables: a full-rack break on the classic
// table (wall time of the physics per break and the worst fixed step), and a soak of random shots
// with a full set of balls on every table, counting what must never happen.
//
// The soak's length per table and seed is BILLIARDS_SOAK_SHOTS (default 10000), its seeds
// BILLIARDS_SOAK_SEEDS (comma-separated, default 1001,2002,3003).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "bench/SoakSettings.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/solver/ContactRoot.h"
#include "physics/tuning/PhysicsTuning.h"
#include "setups/ShotScene.h"

using namespace Billiard;
using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

SceneObjectManager* Registry() { return SceneObjectManager::Instance(); }

// Times the fixed-step phase of each frame: from the end of the input phase to the first
// fixed-step hook, which runs right after the behaviours' fixed steps (the registry's physics
// step is the only one in these scenes).
struct FixedStepTimer {
    Clock::time_point frameStart;
    double last = 0.0;
    bool armed = false;

    void Attach() {
        EngineLoop::AddFrameHook(FramePhase::Input, [this] {
            frameStart = Clock::now();
            armed = true;
        }, 1000);
        EngineLoop::AddFrameHook(FramePhase::FixedUpdate, [this] {
            if (!armed) return;
            last = Milliseconds(Clock::now() - frameStart);
            armed = false;
        }, -1000);
    }
};

FixedStepTimer& Timer() {
    static FixedStepTimer timer;
    static const bool attached = (timer.Attach(), true);
    (void)attached;
    return timer;
}

// A level on the classic table with the full rack and the cue ball behind the head spot, the
// strong break set up with a little jitter.
void SetUpBreak(shottool::ShotScene& scene, int seed) {
    EngineLoop::Reset();
    Random::InitState(seed);
    scene.LoadTable("ClassicTable");
    scene.AddBall(0, Vector3(-0.6f, 0.0f, Random::Range(-0.002f, 0.002f)));
    scene.AddRack(Vector3(0.45f, 0.0f, 0.0f), Vector3::right, static_cast<std::uint32_t>(seed));
    scene.Start();
}

float MaxCueForce() { return ConfigManager::Instance()->globalConfig()->globalSetting.MaxPoolCueForce; }
float MinCueForce() { return ConfigManager::Instance()->globalConfig()->globalSetting.MinPoolCueForce; }

void ReportBreaks() {
    constexpr int kBreaks = 200;
    std::vector<double> physics;
    double worstStep = 0.0;
    double frames = 0.0;
    long eventCount = 0;
    int unfinished = 0;
    shottool::ShotScene scene;
    FixedStepTimer& timer = Timer();
    // One break first, unmeasured: the first contact sounds load their clips from disk.
    SetUpBreak(scene, 99);
    scene.Strike(Vector3::right, MaxCueForce());
    scene.PlayToRest(120.0f);
    for (int i = 0; i < kBreaks; ++i) {
        SetUpBreak(scene, 100 + i);
        const float yaw = Random::Range(-0.3f, 0.3f);
        scene.Strike(Quaternion::Euler(0, 90.0f + yaw, 0) * Vector3::forward, MaxCueForce());
        double total = 0.0;
        long events = 0;
        Registry()->onEventResolved = [&](const BallEvent&, Ball*, Ball*, Hole*) { ++events; };
        const bool ended = scene.PlayToRest(120.0f, [&] {
            total += timer.last;
            worstStep = std::max(worstStep, timer.last);
            frames += 1.0;
        });
        Registry()->onEventResolved = nullptr;
        if (!ended) ++unfinished;
        physics.push_back(total);
        eventCount += events;
    }
    double mean = 0.0;
    for (double t : physics) mean += t;
    mean /= physics.size();
    std::printf("Full-rack break on ClassicTable through the registry (%d breaks after a warm-up, one fixed step of "
                "0.02 s per frame):\n",
                kBreaks);
    std::printf("  physics per break mean %.3f ms  max %.3f ms   (target: mean <= 1.5 ms)\n", mean,
                *std::max_element(physics.begin(), physics.end()));
    std::printf("  worst fixed step %.3f ms   (target: <= 2 ms); %.0f steps and %.0f events per break; %d breaks not "
                "ended\n",
                worstStep, frames / kBreaks, static_cast<double>(eventCount) / kBreaks, unfinished);
}

struct SoakCounts {
    long shots = 0;
    long nan = 0;
    long overlaps = 0;     // shots with an overlap deeper than kOverlapLimit after some event
    double deepest = 0.0;  // the deepest overlap after an event
    long outside = 0;      // balls off the cloth at rest
    long strayShots = 0;   // shots with a ball off the cloth at some frame
    long notEnded = 0;
    long truncated = 0;
    long cushionGains = 0;  // cushion contacts that raised the ball's kinetic energy
    double worstGain = 0.0;
    long skippedContacts = 0;
    long potted = 0;
    long events = 0;
    long mostEvents = 0;
};

constexpr float kOverlapLimit = 1e-6f;
constexpr double kEnergyRounding = 1e-6;  // single-precision state: a millionth is rounding, not a gain

// Sixteen balls at random free spots of the table.
void SetUpSoakLevel(shottool::ShotScene& scene, const std::string& table) {
    EngineLoop::Reset();
    scene.LoadTable(table);
    scene.Start();
    for (int n = 0; n < 16; ++n) {
        const std::optional<Vector3> spot = Registry()->GetRandomValidBallPos();
        if (!spot) break;
        Registry()->AddBall(scene.AddBall(n, *spot));
    }
    scene.Start();
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::vector<Ball*> BallsOnCloth() {
    std::vector<Ball*> found;
    for (const Ref<Ball>& ref : Registry()->balls) {
        if (Ball* ball = ref.get(); ball && !ball->inHole) found.push_back(ball);
    }
    return found;
}

// The deepest overlap of two balls on the cloth.
float DeepestOverlap() {
    const std::vector<Ball*> onCloth = BallsOnCloth();
    float deepest = 0.0f;
    for (size_t i = 0; i < onCloth.size(); ++i) {
        for (size_t j = i + 1; j < onCloth.size(); ++j) {
            const Vector3 d = onCloth[i]->position() - onCloth[j]->position();
            const float gap = std::sqrt(d.x * d.x + d.z * d.z);
            deepest = std::max(deepest, onCloth[i]->radius + onCloth[j]->radius - gap);
        }
    }
    return deepest;
}

SoakCounts Soak(const std::string& table, long shots, std::uint64_t seed) {
    SoakCounts c;
    shottool::ShotScene scene;
    Random::InitState(static_cast<int>(seed));
    SetUpSoakLevel(scene, table);
    SolverStats::auditSkips = true;
    const std::uint64_t skippedBefore = SolverStats::skippedContacts;
    // Every new level brings a fresh registry with its own count of steps cut short.
    long truncatedSoFar = 0;
    // Each ball as it was after the last event or frame: replaying the advance on a copy gives
    // its state just before a cushion contact.
    std::map<Ball*, PhysicsBall> last;
    const auto remember = [&] {
        last.clear();
        for (const Ref<Ball>& ball : Registry()->balls) {
            if (ball) last[ball.get()] = static_cast<const PhysicsBall&>(*ball);
        }
    };
    for (long shot = 0; shot < shots; ++shot) {
        Ball* cue = scene.cueBall();
        GameManager* game = GameManager::Instance();
        if (!game->IsRunning || !cue || cue->inHole || Registry()->balls.size() < 4) {
            c.potted += 16 - static_cast<long>(Registry()->balls.size());
            truncatedSoFar += Registry()->truncatedSteps();
            SetUpSoakLevel(scene, table);
            cue = scene.cueBall();
        }
        const float angle = Random::Range(0.0f, 360.0f);
        const Vector2 impact = Random::insideUnitCircle() * 0.9f;
        bool overlap = false;
        bool nan = false;
        long events = 0;
        Registry()->onEventResolved = [&](const BallEvent& e, Ball* a, Ball*, Hole*) {
            ++events;
            if (e.eventType == BallEventType::BALL_CUSHION && last.count(a)) {
                PhysicsBall before = last[a];
                before.UpdatePosition(e.time, CurrentPhysicsConstants());
                const double gain = a->KineticEnergy() / before.KineticEnergy() - 1.0;
                c.worstGain = std::max(c.worstGain, gain);
                if (gain > kEnergyRounding) ++c.cushionGains;
            }
            const float deepest = DeepestOverlap();
            c.deepest = std::max(c.deepest, static_cast<double>(deepest));
            if (deepest > kOverlapLimit) overlap = true;
            for (const Ref<Ball>& ball : Registry()->balls) {
                if (ball && (!Finite(ball->m_rvw[0]) || !Finite(ball->m_rvw[1]) || !Finite(ball->m_rvw[2]))) nan = true;
            }
            remember();
        };
        scene.Strike(Quaternion::Euler(0, angle, 0) * Vector3::forward, Random::Range(MinCueForce(), MaxCueForce()),
                     impact);
        remember();
        ++c.shots;
        bool stray = false;
        const auto everyFrame = [&] {
            for (Ball* ball : BallsOnCloth()) {
                if (!scene.OnCloth(ball->position(), ball->radius)) stray = true;
            }
            remember();
        };
        if (!scene.PlayToRest(300.0f, everyFrame, shottool::ShotScene::kFrame)) ++c.notEnded;
        Registry()->onEventResolved = nullptr;
        if (stray) ++c.strayShots;
        c.overlaps += overlap;
        c.nan += nan;
        c.events += events;
        c.mostEvents = std::max(c.mostEvents, events);
        for (Ball* ball : BallsOnCloth()) {
            if (!scene.OnCloth(ball->position(), ball->radius)) ++c.outside;
        }
    }
    c.truncated = truncatedSoFar + Registry()->truncatedSteps();
    c.skippedContacts = static_cast<long>(SolverStats::skippedContacts - skippedBefore);
    SolverStats::auditSkips = false;
    return c;
}

void ReportSoak() {
    const long shots = BenchSoak::Shots(10000);
    const std::vector<std::string> tables = shottool::ShippedTables();
    std::printf("Soak: %ld random shots per table and seed with sixteen balls (speeds %.2f-%.2f on the cue, spin "
                "anywhere; frames of 0.02 s; overlaps checked after every event):\n",
                shots, MinCueForce(), MaxCueForce());
    std::fflush(stdout);
    for (std::uint64_t seed : BenchSoak::Seeds()) {
        for (const std::string& table : tables) {
            const Clock::time_point start = Clock::now();
            const SoakCounts c = Soak(table, shots, seed);
            std::printf("  %-13s seed %-5llu NaN %ld, overlap > %.0e %ld (deepest %.2e), off the cloth at rest %ld "
                        "(at some frame %ld), not ended %ld, steps cut short %ld, cushion hits raising the energy %ld "
                        "(worst %+.2e), skipped real contacts %ld; %.1f events per shot (max %ld), %ld balls potted; "
                        "%.1f s\n",
                        table.c_str(), static_cast<unsigned long long>(seed), c.nan,
                        static_cast<double>(kOverlapLimit), c.overlaps, c.deepest, c.outside, c.strayShots,
                        c.notEnded, c.truncated, c.cushionGains, c.worstGain, c.skippedContacts,
                        static_cast<double>(c.events) / static_cast<double>(c.shots), c.mostEvents, c.potted,
                        Milliseconds(Clock::now() - start) / 1000.0);
            std::fflush(stdout);
        }
    }
    std::printf("  (targets: all zero)\n");
    std::fflush(stdout);
}

void BM_RegistryBreak(benchmark::State& state) {
    shottool::ShotScene scene;
    int seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpBreak(scene, seed++);
        state.ResumeTiming();
        scene.Strike(Vector3::right, MaxCueForce());
        benchmark::DoNotOptimize(scene.PlayToRest(120.0f));
    }
}
BENCHMARK(BM_RegistryBreak)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!ConfigManager::Instance()->globalConfig() || shottool::ShippedTables().empty()) {
        std::fprintf(stderr, "bench_registry: the tuning asset or the tables are missing from the resources\n");
        return 1;
    }
    Debug::SetEnabled(false);
    ReportBreaks();
    ReportSoak();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
