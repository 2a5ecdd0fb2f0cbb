/*
 * Drives the game one frame at a time through a fixed order of phases. Run and Step both end in
 * Frame, which advances the state in Time, then calls Lifecycle, SceneManager, AsyncScheduler and
 * the registered hooks. Hooks and event handlers live in one LoopState and draw their ids from one
 * counter. While a phase runs, hooks added to it are parked and removed ones only marked, so its
 * list keeps its shape under the callbacks.
 */
#include "engine/time/EngineLoop.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "engine/async/AsyncScheduler.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Application.h"
#include "engine/time/FramePacer.h"
#include "engine/time/Time.h"

namespace {

// Must equal the number of FramePhase values, because the enum value indexes the phases array.
constexpr int kPhaseCount = 6;
// Safety net only: the deltaTime cap already bounds the fixed steps of a frame.
constexpr int kMaxFixedSteps = 64;

struct Hook {
    int id;
    int order;
    std::function<void()> fn;
    bool removed = false;
};

struct PhaseHooks {
    std::vector<Hook> hooks;  // sorted by order, then insertion
    std::vector<Hook> added;  // waiting while the phase runs
    bool running = false;
};

struct Handler {
    int id;
    std::function<void(const SDL_Event&)> fn;
};

struct LoopState {
    std::array<PhaseHooks, kPhaseCount> phases;
    std::vector<Handler> handlers;
    std::vector<std::function<void()>> resetHooks;
    int nextId = 1;
};

LoopState& L() {
    static LoopState s;
    return s;
}

void Insert(std::vector<Hook>& list, Hook h) {
    // upper_bound places a hook after those of equal order: order 0 added to 0, 0, 5 goes to index
    // 2, which keeps insertion order.
    auto it = std::upper_bound(list.begin(), list.end(), h.order, [](int o, const Hook& e) { return o < e.order; });
    list.insert(it, std::move(h));
}

void RunHooks(FramePhase phase) {
    PhaseHooks& p = L().phases[static_cast<size_t>(phase)];
    p.running = true;
    for (size_t i = 0; i < p.hooks.size(); ++i) {
        if (p.hooks[i].removed) continue;
        // Catching per hook lets the rest of the phase run and makes sure running is cleared
        // afterwards.
        try {
            p.hooks[i].fn();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Frame hook threw: ") + e.what());
        } catch (...) {
            Debug::LogException("Frame hook threw");
        }
    }
    p.running = false;
    std::erase_if(p.hooks, [](const Hook& h) { return h.removed; });
    // Parked hooks join only after the loop. One added during FixedUpdate therefore first runs at
    // the next fixed step, which may fall in the same frame.
    for (Hook& h : p.added) Insert(p.hooks, std::move(h));
    p.added.clear();
}

void PumpEvents() {
    // Without the SDL event subsystem, as in a headless run, there is no queue to poll.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) Application::Quit();
        // By index: a handler may add or remove handlers; those added now see the next event.
        const size_t n = L().handlers.size();
        for (size_t i = 0; i < n && i < L().handlers.size(); ++i) L().handlers[i].fn(ev);
    }
}

}  // namespace

EngineLoop::HookId EngineLoop::AddFrameHook(FramePhase phase, std::function<void()> hook, int order) {
    PhaseHooks& p = L().phases[static_cast<size_t>(phase)];
    Hook h{L().nextId++, order, std::move(hook)};
    const int id = h.id;
    // Inserting now could reallocate the vector and move the function that is being executed.
    if (p.running) p.added.push_back(std::move(h));
    else Insert(p.hooks, std::move(h));
    return id;
}

void EngineLoop::RemoveFrameHook(HookId id) {
    for (PhaseHooks& p : L().phases) {
        // Marks before erasing: a hook may remove itself or a later one during its own phase, and
        // RunHooks then skips it and erases it at the end.
        for (Hook& h : p.hooks)
            if (h.id == id) h.removed = true;
        std::erase_if(p.added, [id](const Hook& h) { return h.id == id; });
        if (!p.running) std::erase_if(p.hooks, [](const Hook& h) { return h.removed; });
    }
}

EngineLoop::HookId EngineLoop::AddEventHandler(std::function<void(const SDL_Event&)> handler) {
    const int id = L().nextId++;
    L().handlers.push_back({id, std::move(handler)});
    return id;
}

void EngineLoop::RemoveEventHandler(HookId id) {
    std::erase_if(L().handlers, [id](const Handler& h) { return h.id == id; });
}

void EngineLoop::Frame(float dt, double realNow, bool useRealClock) {
    Time::State& t = Time::S();
    // The negated test also turns NaN into 0, which dt < 0 would let through.
    if (!(dt >= 0.0f)) dt = 0.0f;

    // 1. Clock
    ++t.frameCount;
    t.unscaledDeltaTime = dt;
    t.unscaledTime += dt;
    t.realtime = useRealClock ? realNow : t.realtime + dt;
    // The cap applies after scaling: dt 0.5 at timeScale 2 gives 1.0, cut to the default cap of
    // 1/3.
    t.deltaTime = std::min(dt * t.timeScale, t.maximumDeltaTime);
    t.time += t.deltaTime;

    // 2. Input
    PumpEvents();
    RunHooks(FramePhase::Input);

    // 3. Start
    Lifecycle::RunStarts();

    // 4. Fixed steps
    int steps = 0;
    // Time left over carries to the next frame: from 0 to 0.05 s with steps of 0.02, two steps run
    // and 0.01 s remains. The tiny tolerance keeps rounding from delaying a step that is due.
    while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9) {
        // The default cap and step allow about 17 steps a frame; a step of 0.005 s could need 66
        // and would stop here after 64.
        if (++steps > kMaxFixedSteps) {
            t.fixedTime = t.time;  // drop the backlog rather than spiral
            break;
        }
        t.fixedTime += t.fixedDeltaTime;
        // While set, Time::deltaTime and Time::time return the fixed-step values to the callbacks
        // below.
        t.inFixedStep = true;
        Lifecycle::RunFixedUpdates();
        RunHooks(FramePhase::FixedUpdate);
        t.inFixedStep = false;
    }

    // 5. Update
    Lifecycle::RunUpdates();
    RunHooks(FramePhase::Update);

    // 6. Async: scene loads, coroutines and tasks, tweens
    SceneManager::Tick();
    AsyncScheduler::Tick();
    RunHooks(FramePhase::Async);

    // 7. LateUpdate
    Lifecycle::RunLateUpdates();
    RunHooks(FramePhase::LateUpdate);

    // 8. Deferred destroys
    Lifecycle::RunDeferredDestroys();

    // 9. Render
    RunHooks(FramePhase::Render);
}

// With useRealClock false the 0.0 is ignored and realtime grows by dt.
void EngineLoop::Step(float dt) { Frame(dt, 0.0, false); }

void EngineLoop::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void EngineLoop::Run(long maxFrames, bool pace) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    int pacedAt = Application::targetFrameRate();
    FramePacer pacer(pacedAt);
    for (long f = 0; (maxFrames < 0 || f < maxFrames) && !Application::isQuitRequested(); ++f) {
        const int fps = Application::targetFrameRate();
        // A pacer's period is fixed when it is built, so a changed target rate needs a new one.
        if (fps != pacedAt) {
            pacedAt = fps;
            pacer = FramePacer(fps);
        }
        const Clock::time_point now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        // Nothing has elapsed before the first frame, so it gets a nominal length: 1/30 s for a
        // target of 30, or 1/60 s without a target.
        if (f == 0) dt = fps > 0 ? 1.0f / static_cast<float>(fps) : 1.0f / 60.0f;
        // Taken before Frame, so the next dt covers this frame's work and its pacing sleep.
        last = now;
        Frame(dt, std::chrono::duration<double>(now - start).count(), true);
        if (pace && fps > 0) pacer.Wait();
    }
}

void EngineLoop::Shutdown() {
    // Goes first, while the objects that receive it still exist.
    Lifecycle::BroadcastApplicationQuit();
    Lifecycle::DestroyAll();
    AsyncScheduler::Reset();
}

void EngineLoop::AddResetHook(std::function<void()> hook) { L().resetHooks.push_back(std::move(hook)); }

void EngineLoop::Reset() {
    // Services drop their state before the objects and routines it may refer to are cleared.
    for (const auto& hook : L().resetHooks) hook();
    Lifecycle::DestroyAll();
    AsyncScheduler::Reset();
    SceneManager::Reset();
    // Replacing the whole state also returns timeScale, the fixed step and the cap to their
    // defaults.
    Time::S() = Time::State{};
    Application::ClearQuitRequest();
}
