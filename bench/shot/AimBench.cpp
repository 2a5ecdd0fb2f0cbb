// The aiming line's update while the player drags: each frame the cue turns a little and both
// lines are drawn again (the cue ball's cast, the ghost ball, the object-ball line and its wall
// cast). Straight on a racked table, curved on the same table, and curved with nothing in reach
// so that the sweep takes all of its 1,000 samples. Target: 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include "balls/cue/PoolCue.h"
#include "balls/lines/WhiteLine.h"
#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/state/GlobalValue.h"
#include "physics/table/Table.h"
#include "setups/ShotScene.h"

using namespace Billiard;

namespace {

// The classic table with a full rack and the cue aiming into it, the first round on.
PoolCue* RackedTable(shottool::ShotScene& scene) {
    EngineLoop::Reset();
    scene.LoadTable("ClassicTable");
    scene.AddBall(0, Vector3(-0.6f, 0, 0));
    scene.AddRack(Vector3(0.5f, 0, 0), Vector3(1, 0, 0));
    PoolCue* cue = scene.AddCue();
    cue->transform()->SetRotation(Quaternion::LookRotation(Vector3::right));
    scene.Start();
    return SceneObjectManager::Instance()->poolCue.get();
}

// A drag that sweeps the aim across the rack and back, one small step per frame.
void DragFrames(benchmark::State& state, PoolCue* cue) {
    float step = 0.05f, turned = 0.0f;
    for (auto _ : state) {
        if (std::fabs(turned) > 6.0f) step = -step;
        turned += step;
        cue->UpdateDirectionByAngle(step);
        benchmark::DoNotOptimize(cue->lineCollisionInfo);
    }
}

PoolCueLevelConfigsData& SpinCue() {
    static PoolCueLevelConfigsData row = [] {
        PoolCueLevelConfigsData r;
        r.rot = 60;
        return r;
    }();
    return row;
}

void Straight(benchmark::State& state) {
    shottool::ShotScene scene;
    PoolCue* cue = RackedTable(scene);
    DragFrames(state, cue);
    state.counters["samples"] = 1;
}

void CurvedOnTheTable(benchmark::State& state) {
    shottool::ShotScene scene;
    PoolCue* cue = RackedTable(scene);
    GlobalValue::EnableCurveKick = true;
    GlobalValue::BallKickPoint = Vector2(0.6f, 0);
    GlobalValue::CurPoolCueData = &SpinCue();
    DragFrames(state, cue);
    WhiteLine* line = SceneObjectManager::Instance()->table->whiteLine->GetComponent<WhiteLine>();
    state.counters["samples"] = static_cast<double>(line->lineCenterPoints.size());
    GlobalValue::EnableCurveKick = false;
}

// Nothing within the curve's reach: every one of its 1,000 samples is swept.
void CurvedThousandSamples(benchmark::State& state) {
    shottool::ShotScene scene;
    PoolCue* cue = RackedTable(scene);
    GlobalValue::EnableCurveKick = true;
    GlobalValue::BallKickPoint = Vector2(0, 0);
    GlobalValue::CurPoolCueData = &SpinCue();
    WhiteLine* line = SceneObjectManager::Instance()->table->whiteLine->GetComponent<WhiteLine>();
    // Far off the table, heading away from it.
    const Vector3 origin(0, 0, 40.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(line->SetCurveView(origin, Vector3(0, 0, 1)));
    }
    state.counters["samples"] = static_cast<double>(line->lineCenterPoints.size());
    GlobalValue::EnableCurveKick = false;
    (void)cue;
}

}  // namespace

BENCHMARK(Straight)->Unit(benchmark::kMicrosecond);
BENCHMARK(CurvedOnTheTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(CurvedThousandSamples)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    Debug::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EngineLoop::Shutdown();
    return 0;
}
