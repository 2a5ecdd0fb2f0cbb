// The road a player takes, timed on SDL's software renderer at 1280 x 720:
// - boot to the home screen's first drawn frame (target: at most 300 ms),
// - a level's start from the target dialog's play button to its first drawn frame (at most
//   50 ms; the button's authored pause before the start is left out and printed),
// - a frame of a running level with and without its head-up display (the display's share at most
//   4 ms),
// - the resident memory while a level runs (at most 150 MB).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/GameObject.h"
#include "engine/query/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/text/TextRunCache.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/boot/BootScene.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "screens/game/GamePanel.h"
#include "screens/home/HomePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// The resident set of this process in MB, from the kernel's status file.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void Draw(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    RenderPipeline::DrawCameras(r);
    SDL_RenderFlush(r);
}

// A new process on a device whose player has finished the tutorials.
class Session {
public:
    Session() {
        Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR);
        EngineLoop::Reset();
        ApplicationInit::ResetForTests();
        GlobalValue::PreLevelID = 0;
        GlobalValue::IsFirstPass = false;
        display = Display::OpenOffscreen(1280, 720);
        Physics::AttachToEngineLoop();
        SceneAsset::Install();
        PlayerPrefs::SetInt("clearVersion", 1);
        PlayerPrefs::Save();
        auto& record = *PlayerDataManager::Instance()->PlayerDataAccess()->saveData();
        record.guide1Step = 7;
        record.guide2Step = 10;
        record.guide3Step = 7;
        PlayerDataManager::Instance()->PlayerDataAccess()->SaveToStorage();
        EngineLoop::Reset();  // nothing of the set-up stays in memory
    }
    ~Session() {
        ApplicationInit::ResetForTests();
        EngineLoop::Reset();
        if (display) TextRunCache::ForgetRenderer(display->renderer());
        display.reset();
        Resources::SetRootPath("");
    }
    template <class T>
    static T* StepUntil(int frames = 600) {
        for (int i = 0; i < frames && !UIManager::Instance()->GetPanel<T>(); ++i) EngineLoop::Step(kFrame);
        return UIManager::Instance()->GetPanel<T>();
    }
    // Boots and waits for the home screen.
    HomePanel* Boot() {
        GameObject::Create("Boot")->AddComponent<BootScene>();
        return StepUntil<HomePanel>();
    }
    // From the home screen to the first level's target dialog, its clips played.
    LevelTargetPanel* ToTargetDialog() {
        UIManager::Instance()->Close<HomePanel>(false, false);
        UIManager::Instance()->Open<LevelMapPanel>();
        GlobalValue::SetCurLevelID("1");
        UIManager::Instance()->Open<LevelTargetPanel>();
        LevelTargetPanel* target = StepUntil<LevelTargetPanel>();
        for (int i = 0; i < 60; ++i) EngineLoop::Step(kFrame);
        return target;
    }

    ScratchDataFolder data;
    std::unique_ptr<Display> display;
};

void BM_BootToHomeFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!s.display) {
            state.SkipWithError("no renderer");
            return;
        }
        const Clock::time_point start = Clock::now();
        if (!s.Boot()) {
            state.SkipWithError("the home screen did not open");
            return;
        }
        Draw(s.display->renderer());
        state.SetIterationTime(Ms(start) / 1000.0);
    }
}
BENCHMARK(BM_BootToHomeFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_LevelStartToFirstFrame(benchmark::State& state) {
    Session s;
    if (!s.display || !s.Boot()) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    float authoredPause = 0.0f;
    for (auto _ : state) {
        LevelTargetPanel* target = s.ToTargetDialog();
        if (!target) {
            state.SkipWithError("the target dialog did not open");
            return;
        }
        authoredPause = target->delayTime;
        target->delayTime = 0.0f;
        const Clock::time_point start = Clock::now();
        target->OnPlayBtnClick();
        if (!Session::StepUntil<GamePanel>(5)) {
            state.SkipWithError("the level did not start");
            return;
        }
        Draw(s.display->renderer());
        state.SetIterationTime(Ms(start) / 1000.0);
        GameSceneManager::Instance()->GameToHomeScene();
        for (int i = 0; i < 30; ++i) EngineLoop::Step(kFrame);
    }
    state.counters["playButtonPause_ms"] = authoredPause * 1000.0f;
}
BENCHMARK(BM_LevelStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A frame of level 1 while it waits for the shot: the engine frame and the drawing of the table
// with the head-up display (arg 1), of the table alone with the screens' canvas switched off
// (arg 0), or of the head-up display alone (arg 2).
void BM_LevelFrame(benchmark::State& state) {
    const bool hud = state.range(0) != 0;
    const bool hudAlone = state.range(0) == 2;
    Session s;
    if (!s.display || !s.Boot()) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    LevelTargetPanel* target = s.ToTargetDialog();
    if (!target) {
        state.SkipWithError("the target dialog did not open");
        return;
    }
    target->delayTime = 0.0f;
    target->OnPlayBtnClick();
    if (!Session::StepUntil<GamePanel>(5)) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (int i = 0; i < 60; ++i) EngineLoop::Step(kFrame);  // the screen's clips have played
    if (GameObject* root = UIManager::Instance()->canvasRoot()) root->SetActive(hud);
    SDL_Renderer* r = s.display->renderer();
    double stepMs = 0.0, drawMs = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        EngineLoop::Step(kFrame);
        const Clock::time_point drawn = Clock::now();
        if (hudAlone) {
            SDL_RenderClear(r);
            UIRenderer::Render(r);
            SDL_RenderFlush(r);
        } else {
            Draw(r);
        }
        stepMs += std::chrono::duration<double, std::milli>(drawn - start).count();
        drawMs += Ms(drawn);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engineFrame_ms"] = stepMs / n;
    state.counters["drawing_ms"] = drawMs / n;
    state.counters["residentMB"] = ResidentMb();
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
