/*
 * Turns seconds into eased positions and brings a tween to its end. Step uses up the delay,
 * GotoElapsed runs Startup and on-start once, and Evaluate picks the loop and the time within it
 * and calls Apply. Every ending but Abandon goes through Finish, which runs the callbacks and then
 * resumes the waiting coroutines. Callbacks may end the tween they run in, so finished_ is checked
 * again after each move.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Debug.h"

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() {
    // Awaiters still registered belong to coroutine frames that outlive the tween only when the
    // tween was dropped unfinished (engine shutdown); they must not point at freed memory.
    for (Awaiter* w : waiters_) w->registered_ = false;
}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? Easing::kDefault : ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(TweenTarget target) {
    target_ = std::move(target);
    return shared_from_this();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(TweenCallback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return duration_ > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return duration_ * static_cast<float>(loops_);
}

float Tween::Step(float dt) {
    if (finished_ || paused_ || dt < 0.0f) return 0.0f;
    stepped_ = true;
    // A step can span the end of the delay: with 0.5 s left and dt 0.8, the remaining 0.3 s is
    // played at once.
    if (delayElapsed_ < delay_) {
        const float used = std::min(dt, delay_ - delayElapsed_);
        delayElapsed_ += used;
        dt -= used;
        if (delayElapsed_ < delay_) return 0.0f;
    }
    const float total = Duration(true);
    float next = elapsed_ + dt;
    float leftover = 0.0f;
    // With 0.9 of 1 s played and dt 0.25, the tween stops at 1 and 0.15 s is returned.
    if (next >= total) {
        leftover = next - total;
        next = total;
    }
    GotoElapsed(next);
    if (!finished_ && elapsed_ >= total) Finish(true);
    return leftover;
}

void Tween::GotoElapsed(float elapsed) {
    if (!started_) {
        // Set before Startup and on-start, so a callback that completes the tween does not start
        // it a second time.
        started_ = true;
        Startup();
        if (onStart_) onStart_();
    }
    Evaluate(std::clamp(elapsed, 0.0f, Duration(true)));
}

void Tween::Evaluate(float elapsed) {
    elapsed_ = elapsed;
    const int lastLoop = loops_ < 0 ? std::numeric_limits<int>::max() : loops_ - 1;
    int loop = 0;
    float local = 0.0f;
    if (duration_ <= 0.0f) {
        loop = loops_ < 0 ? 0 : lastLoop;
        local = 0.0f;
    } else if (elapsed >= Duration(true)) {
        loop = lastLoop;
        local = duration_;
    } else {
        // 2.5 s into 1 s cycles gives loop 2 at 0.5; exactly 2 s is the start of loop 2 unless the
        // run ends there.
        loop = std::min(lastLoop, static_cast<int>(std::floor(elapsed / duration_)));
        local = elapsed - static_cast<float>(loop) * duration_;
    }
    auto applyAt = [this](float localTime, int loopIndex) {
        float u = duration_ > 0.0f ? localTime / duration_ : 1.0f;
        // Flipped before easing, so the way back retraces the same curve: 0.25 into an odd cycle
        // eases 0.75.
        if (loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1) u = 1.0f - u;
        Apply(Easing::Evaluate(ease_, u), loopType_ == LoopType::Incremental ? loopIndex : 0);
        OnPositionChanged();
    };
    if (loop > loop_) {
        // A cycle ended inside this step: close it first so its end state and callbacks are seen.
        applyAt(duration_, loop_);
        // A Yoyo cycle goes on from where the last one ended, so there is nothing to rewind.
        if (loopType_ != LoopType::Yoyo) OnLoopRestart();
        loop_ = loop;
    }
    applyAt(local, loop);
    if (onUpdate_ && target_.IsAlive()) onUpdate_();
}

void Tween::Complete() {
    if (finished_) return;
    if (nested_) {
        Debug::LogWarning("Tween: a tween inside a sequence is controlled through its sequence");
        return;
    }
    const float end = loops_ < 0 ? duration_ * static_cast<float>(loop_ + 1) : Duration(true);
    // Skips what is left of the delay; GotoElapsed still runs Startup if the tween had not begun.
    delayElapsed_ = delay_;
    GotoElapsed(end);
    // An endless tween stops on the last frame of its cycle.
    if (!finished_) Finish(true);
}

void Tween::Kill(bool complete) {
    if (nested_) {
        Debug::LogWarning("Tween: a tween inside a sequence is controlled through its sequence");
        return;
    }
    if (complete) {
        Complete();
    } else if (!finished_) {
        Finish(false);
    }
}

void Tween::Finish(bool completed) {
    if (finished_) return;
    // Callbacks may drop the last outside reference (a queue of running sequences, say).
    TweenPtr self = shared_from_this();
    // Set before the callbacks, so a Kill or Complete called from them does not finish the tween
    // twice. On-kill runs after a completion too.
    finished_ = true;
    completed_ = completed;
    if (completed && onComplete_) onComplete_();
    if (onKill_) onKill_();
    OnFinished(completed);
    while (!waiters_.empty()) {
        Awaiter* w = waiters_.front();
        // Taken off the list before resuming, since the coroutine may destroy this awaiter or
        // others. The loop reads the list afresh each time for the same reason.
        waiters_.erase(waiters_.begin());
        w->registered_ = false;
        w->completed_ = completed;
        w->handle_.resume();
    }
}

void Tween::Abandon() {
    TweenPtr self = shared_from_this();
    finished_ = true;
    std::vector<Awaiter*> waiters;
    waiters.swap(waiters_);
    for (Awaiter* w : waiters) {
        // Cleared first, so the awaiter's destructor, run by destroy, does not try to unregister.
        w->registered_ = false;
        w->handle_.destroy();
    }
}

void Tween::RemoveWaiter(Awaiter* awaiter) {
    waiters_.erase(std::remove(waiters_.begin(), waiters_.end(), awaiter), waiters_.end());
}

Tween::Awaiter::Awaiter(Awaiter&& other) noexcept
    : tween_(std::move(other.tween_)), handle_(other.handle_), completed_(other.completed_) {
    // Only an awaiter that has not suspended yet is ever moved.
    other.registered_ = false;
}

Tween::Awaiter::~Awaiter() {
    // Still registered means the coroutine was destroyed while waiting; the tween must forget this
    // address.
    if (!registered_) return;
    if (auto t = tween_.lock()) t->RemoveWaiter(this);
}

bool Tween::Awaiter::await_ready() {
    auto t = tween_.lock();
    // A tween that no longer exists does not suspend the caller, and the await yields false.
    if (!t) return true;
    completed_ = t->IsComplete();
    return !t->IsActive();
}

void Tween::Awaiter::await_suspend(std::coroutine_handle<> handle) {
    handle_ = handle;
    registered_ = true;
    // The tween keeps a bare pointer, so the awaiter must stay in place until it is unregistered.
    tween_.lock()->waiters_.push_back(this);
}
