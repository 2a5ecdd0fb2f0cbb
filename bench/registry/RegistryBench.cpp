// The registry and its fixed-step driver on the shipped tables: a full-rack break on the classic
// table (wall time of the physics per break and the worst fixed step), and a soak of random shots
// with a full set of balls on every table, counting what must never happen.
//
// The soak's length per table is BILLIARDS_SOAK_SHOTS (default 10000).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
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
    scene.AddRack(Vector3(0.45f, 0.0f, 0.0f), Vector3::right);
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
    long overlaps = 0;
    long outside = 0;
    long strayShots = 0;  // a ball off the cloth at some frame during the shot
    long notEnded = 0;
    long truncated = 0;
    long potted = 0;
};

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

void CheckTable(const shottool::ShotScene& scene, SoakCounts& c) {
    std::vector<Ball*> onCloth;
    for (const Ref<Ball>& ref : Registry()->balls) {
        Ball* ball = ref.get();
        if (!ball) continue;
        if (!Finite(ball->m_rvw[0]) || !Finite(ball->m_rvw[1]) || !Finite(ball->m_rvw[2])) ++c.nan;
        if (ball->inHole) continue;
        if (!scene.OnCloth(ball->position(), ball->radius)) ++c.outside;
        onCloth.push_back(ball);
    }
    for (size_t i = 0; i < onCloth.size(); ++i) {
        for (size_t j = i + 1; j < onCloth.size(); ++j) {
            const float reach = onCloth[i]->radius + onCloth[j]->radius - 1e-4f;
            if ((onCloth[i]->position() - onCloth[j]->position()).sqrMagnitude() < reach * reach) ++c.overlaps;
        }
    }
}

SoakCounts Soak(const std::string& table, long shots, int seed) {
    SoakCounts c;
    shottool::ShotScene scene;
    Random::InitState(seed);
    SetUpSoakLevel(scene, table);
    for (long shot = 0; shot < shots; ++shot) {
        Ball* cue = scene.cueBall();
        GameManager* game = GameManager::Instance();
        if (!game->IsRunning || !cue || cue->inHole || Registry()->balls.size() < 4) {
            c.potted += 16 - static_cast<long>(Registry()->balls.size());
            SetUpSoakLevel(scene, table);
            cue = scene.cueBall();
        }
        const float angle = Random::Range(0.0f, 360.0f);
        const Vector2 impact = Random::insideUnitCircle() * 0.9f;
        scene.Strike(Quaternion::Euler(0, angle, 0) * Vector3::forward, Random::Range(MinCueForce(), MaxCueForce()),
                     impact);
        ++c.shots;
        // Five fixed steps per frame: the physics is the same, the frames are fewer.
        bool stray = false;
        const auto offCloth = [&] {
            for (const Ref<Ball>& ball : Registry()->balls) {
                if (ball && !ball->inHole && !scene.OnCloth(ball->position(), ball->radius)) stray = true;
            }
        };
        if (!scene.PlayToRest(300.0f, offCloth, 0.1f)) ++c.notEnded;
        if (stray) ++c.strayShots;
        CheckTable(scene, c);
    }
    c.truncated = Registry()->truncatedSteps();
    return c;
}

void ReportSoak() {
    const char* env = std::getenv("BILLIARDS_SOAK_SHOTS");
    const long shots = env ? std::atol(env) : 10000;
    const std::vector<std::string> tables = shottool::ShippedTables();
    std::printf("Soak: %ld random shots per table with sixteen balls (speeds %.2f-%.2f on the cue, spin anywhere):\n",
                shots, MinCueForce(), MaxCueForce());
    std::fflush(stdout);
    for (size_t i = 0; i < tables.size(); ++i) {
        const Clock::time_point start = Clock::now();
        const SoakCounts c = Soak(tables[i], shots, 7 + static_cast<int>(i));
        std::printf("  %-13s shots %ld: NaN %ld, overlaps %ld, outside the table %ld (shots with a ball off the cloth "
                    "at some frame %ld), not ended %ld, steps cut short %ld; %ld balls potted; %.1f s\n",
                    tables[i].c_str(), c.shots, c.nan, c.overlaps, c.outside, c.strayShots, c.notEnded, c.truncated,
                    c.potted, Milliseconds(Clock::now() - start) / 1000.0);
        std::fflush(stdout);
    }
    std::printf("  (target: zero NaN, overlaps, balls outside and shots that do not end)\n");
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
