#pragma once
#include <functional>

union SDL_Event;

// The main loop. One frame, always in this order:
//
//   1. Clock      Time values advance (deltaTime capped and scaled, frameCount + 1).
//   2. Input      Platform events are pumped (window close requests quit), then Input hooks.
//   3. Start      Start of every behaviour that became active and enabled since the last frame.
//   4. Fixed      0..n fixed steps of fixedDeltaTime while fixedTime + fixedDeltaTime <= time
//                 (at most maximumDeltaTime worth per frame): FixedUpdate, then FixedUpdate hooks.
//   5. Update     Update of every live behaviour, then Update hooks.
//   6. Async      Scene loads in progress advance (and activate), waiting coroutines and tasks
//                 resume, then Async hooks (tween stepping).
//   7. LateUpdate LateUpdate, then LateUpdate hooks.
//   8. Destroy    Objects passed to Destroy whose time has come go (OnDisable, OnDestroy), then
//                 the memory of everything destroyed this frame is released.
//   9. Render     Render hooks.
//
// Within a phase, behaviours run by execution order, then in the order they became enabled;
// hooks run by their order value, then in the order they were added. Hooks may be added or
// removed at any time; a hook added during its own phase first runs in the next frame.
enum class FramePhase { Input, FixedUpdate, Update, Async, LateUpdate, Render };

class EngineLoop {
public:
    using HookId = int;
    static HookId AddFrameHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveFrameHook(HookId id);
    // Receives every SDL event pumped in the Input phase (input and UI attach here).
    static HookId AddEventHandler(std::function<void(const SDL_Event&)> handler);
    static void RemoveEventHandler(HookId id);

    // The headless stepper: one frame of `dt` seconds, deterministic (real time is taken to be
    // `dt` too).
    static void Step(float dt);
    static void RunFrames(int frames, float dt);

    // Runs frames on the real clock until a quit is requested, or for `maxFrames` frames when it
    // is >= 0. With pacing, frames are spaced by Application's target frame rate (FramePacer):
    // with vsync the present waits for the screen, otherwise the loop sleeps to each frame's
    // start. Still frames are not drawn again (RenderPipeline), so an idle game sleeps mostly.
    static void Run(long maxFrames, bool pace);

    // OnApplicationQuit on every live behaviour, then every object is destroyed.
    static void Shutdown();
    // Back to a fresh start for tests: the services that asked for it (tweens) drop their state,
    // then objects, routines, tasks, loaded scenes and time are cleared (hooks and registrations
    // stay). Nothing of the old run resumes afterwards.
    static void Reset();
    // Runs at the start of every Reset, in the order added; for services above this layer.
    static void AddResetHook(std::function<void()> hook);

private:
    static void Frame(float dt, double realNow, bool useRealClock);
};
