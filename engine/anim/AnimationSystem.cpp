/*
 * Keeps one shared list of step callbacks and calls them once per frame with the scaled and
 * unscaled frame times. The first Add installs the frame hook, and the id it returns is what
 * Remove needs later.
 */
#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace {

struct Entry {
    int id;
    std::function<void(float, float)> step;
};

std::vector<Entry>& Clients() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

int AnimationSystem::Add(std::function<void(float, float)> step) {
    static const bool hooked [[maybe_unused]] = [] {
        EngineLoop::AddFrameHook(
            FramePhase::Async, [] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); }, 10);
        return true;
    }();
    // Ids start at 1, so 0 can stand for "not registered".
    static int next = 1;
    Clients().push_back({next, std::move(step)});
    return next++;
}

void AnimationSystem::Remove(int id) {
    std::erase_if(Clients(), [id](const Entry& e) { return e.id == id; });
}

void AnimationSystem::Step(float scaledDt, float unscaledDt) {
    // A snapshot: stepping may enable or disable animated objects.
    const std::vector<Entry> snapshot = Clients();
    for (const Entry& e : snapshot) {
        bool present = false;
        // The live list is checked again before each call, so a client removed by an earlier step
        // is skipped, while one added during the pass waits for the next. The copy also keeps a
        // callback alive if it removes itself.
        for (const Entry& c : Clients()) present = present || c.id == e.id;
        if (present) e.step(scaledDt, unscaledDt);
    }
}
