#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace {

struct State {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> arriving;  // registered during Update; they join on the next frame
    bool updating = false;
};

State& S() {
    static State s;
    return s;
}

bool Matches(const TweenPtr& t, const void* key) {
    return key != nullptr && t->IsActive() && !t->IsNested() && t->target().key == key &&
           t->target().IsAlive();
}

// Snapshot so that callbacks run by Kill/Complete may create or kill tweens freely.
std::vector<TweenPtr> Snapshot() {
    std::vector<TweenPtr> all = S().active;
    all.insert(all.end(), S().arriving.begin(), S().arriving.end());
    return all;
}

}  // namespace

void TweenManager::Register(const TweenPtr& tween) {
    // Tweens step in the engine's async phase, after Update; the hook is placed with the first tween.
    static const bool hooked [[maybe_unused]] = [] {
        EngineLoop::AddFrameHook(FramePhase::Async,
                                 [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
        EngineLoop::AddResetHook(&TweenManager::Clear);
        return true;
    }();
    (S().updating ? S().arriving : S().active).push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    State& s = S();
    s.updating = true;
    // Index loop: the vector does not grow while updating (new tweens go to `arriving`).
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenPtr t = s.active[i];
        if (!t->IsActive() || t->IsNested()) continue;
        t->Step(t->ignoresTimeScale() ? unscaledDeltaTime : deltaTime);
    }
    s.updating = false;
    std::erase_if(s.active, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
    s.active.insert(s.active.end(), s.arriving.begin(), s.arriving.end());
    s.arriving.clear();
}

int TweenManager::Kill(const void* key, bool complete) {
    int n = 0;
    for (const TweenPtr& t : Snapshot()) {
        if (!Matches(t, key)) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::Complete(const void* key) {
    int n = 0;
    for (const TweenPtr& t : Snapshot()) {
        if (!Matches(t, key)) continue;
        t->Complete();
        ++n;
    }
    return n;
}

bool TweenManager::IsTweening(const void* key) {
    for (const TweenPtr& t : Snapshot())
        if (Matches(t, key) && t->IsPlaying()) return true;
    return false;
}

void TweenManager::KillAll(bool complete) {
    // Ending a tween wakes what waits on it, which may start the next one (a coroutine's next
    // await): those go too, or they would sit unowned once the lists are cleared.
    constexpr int kMaxRounds = 64;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool any = false;
        for (const TweenPtr& t : Snapshot()) {
            if (!t->IsActive() || t->IsNested()) continue;
            t->Kill(complete);
            any = true;
        }
        if (!any) break;
    }
    if (!S().updating) {
        S().active.clear();
        S().arriving.clear();
    }
}

void TweenManager::Clear() {
    std::vector<TweenPtr> all = Snapshot();
    S().active.clear();
    S().arriving.clear();
    for (const TweenPtr& t : all) t->Abandon();
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (const TweenPtr& t : Snapshot())
        if (t->IsActive() && !t->IsNested()) ++n;
    return n;
}
