/*
 * Pins the order in which one engine frame runs hooks, component callbacks, coroutines, tasks and
 * destruction, and how the loop ends. Components and hooks append names to a shared trace,
 * EngineLoop::Step runs a single frame, and TakeTrace returns the names and empties the trace for
 * the next check.
 */
#include <SDL.h>

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineFixture.h"

namespace {

class Probe : public MonoBehaviour {
public:
    // Waits before it records, so starting the coroutine adds nothing and each frame adds one
    // entry. The loop never ends by itself; it stops with the destroyed probe.
    Coroutine Resumes() {
        for (;;) {
            co_await NextFrame();
            Trace().push_back("coroutine");
        }
    }

protected:
    void Start() override { Trace().push_back("Start"); }
    void FixedUpdate() override { Trace().push_back("FixedUpdate"); }
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
    void OnDestroy() override { Trace().push_back("OnDestroy"); }
};

// The delay is over within the first 0.02 s step, so "task" appears in that same frame.
Task<> AsyncSequence() {
    co_await Delay(1);
    Trace().push_back("task");
}

using FrameOrderTest = EngineTest;

TEST_F(FrameOrderTest, OneFrameRunsThePhasesInTheirFixedOrder) {
    std::vector<EngineLoop::HookId> hooks;
    // Listed in the reverse of the order in which they run, so a correct trace can't come from the
    // order of registration.
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Render, "render hook"},     {FramePhase::LateUpdate, "late hook"},
        {FramePhase::Async, "tween hook"},       {FramePhase::Update, "update hook"},
        {FramePhase::FixedUpdate, "fixed hook"}, {FramePhase::Input, "input hook"},
    };
    for (const auto& [phase, name] : phases)
        hooks.push_back(EngineLoop::AddFrameHook(phase, [n = std::string(name)] { Trace().push_back(n); }));
    // Hook order values run lower first within a phase.
    hooks.push_back(EngineLoop::AddFrameHook(FramePhase::Input, [] { Trace().push_back("early input hook"); }, -1));

    Probe* probe = GameObject::Create("probe")->AddComponent<Probe>();
    probe->StartCoroutine(probe->Resumes());
    AsyncSequence();
    // Destruction waits until the end of the frame. The probe therefore still gets Start through
    // LateUpdate, and OnDestroy falls between the late hook and the render hook.
    Object::Destroy(probe->gameObject());
    // Drops anything recorded during setup, so the next trace holds one frame only.
    TakeTrace();

    EngineLoop::Step(0.02f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"early input hook", "input hook", "Start", "FixedUpdate",
                                                     "fixed hook", "Update", "update hook", "coroutine", "task",
                                                     "tween hook", "LateUpdate", "late hook", "OnDestroy",
                                                     "render hook"}));
    for (auto id : hooks) EngineLoop::RemoveFrameHook(id);
    // With the probe destroyed, the task finished and the hooks removed, a second frame must
    // record nothing.
    EngineLoop::Step(0.02f);
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(FrameOrderTest, HookAddedOrRemovedDuringItsPhase) {
    EngineLoop::HookId second = 0;
    int secondRuns = 0, selfRuns = 0;
    EngineLoop::HookId self = 0;
    // Captures by reference because the hook needs its own id, which is assigned only after
    // AddFrameHook returns. It then removes itself while it is running.
    self = EngineLoop::AddFrameHook(FramePhase::Update, [&] {
        ++selfRuns;
        if (!second) second = EngineLoop::AddFrameHook(FramePhase::Update, [&] { ++secondRuns; });
        EngineLoop::RemoveFrameHook(self);
    });
    EngineLoop::Step(0.01f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(secondRuns, 0) << "added during its phase: first runs next frame";
    EngineLoop::Step(0.01f);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(secondRuns, 1);
    EngineLoop::RemoveFrameHook(second);
}

TEST_F(FrameOrderTest, WindowCloseEndsTheRealTimeLoop) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before the loop starts, so the very first frame sees it.
    SDL_PushEvent(&quit);
    int frames = 0;
    auto id = EngineLoop::AddFrameHook(FramePhase::Update, [&] { ++frames; });
    EngineLoop::Run(100, false);
    EXPECT_EQ(frames, 1) << "the frame that saw the close still completes";
    EXPECT_TRUE(Application::isQuitRequested());
    EngineLoop::RemoveFrameHook(id);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    class Quitter : public MonoBehaviour {
    protected:
        void OnApplicationQuit() override { Trace().push_back("quit"); }
        void OnDestroy() override { Trace().push_back("destroyed"); }
    };
    // No frame runs between this and Shutdown, so the quit and destroy callbacks must reach even
    // an object that was never updated, in that order.
    GameObject::Create("q")->AddComponent<Quitter>();
    EngineLoop::Shutdown();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"quit", "destroyed"}));
}

}  // namespace
