/*
 * Runs coroutines and tasks from two lists: Sleepers() holds the waits to poll, Routines() owns
 * each started coroutine until Discard destroys its frame. A co_await on a wait descriptor becomes
 * a Wait through Wait::Of and, unless immediate, is filed in Sleepers() with the routine or task
 * to continue. Tick polls Ready() and continues those whose wait is over; routines go through
 * Resume, which notices when the body has ended. Completing an AsyncOperation runs its callbacks
 * at once, but coroutines waiting on it notice at a later Tick. Nothing here locks, so everything
 * must stay on one thread.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/async/AsyncScheduler.h"
#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

// Must be held by a shared_ptr, since await_suspend calls shared_from_this. `running` is true only
// while the body executes; `stopped` is final and also covers a normal end.
class CoroutineState : public std::enable_shared_from_this<CoroutineState> {
public:
    Coroutine::Handle handle;
    MonoBehaviour* owner = nullptr;
    bool running = false;
    bool stopped = false;
};

namespace {

// Has either `task` or `routine` set, which decides how Tick continues it and who destroys the
// frame on Reset.
struct Sleeper {
    async_detail::Wait wait;
    std::coroutine_handle<> task;
    std::shared_ptr<CoroutineState> routine;
    bool consumed = false;
};

std::vector<Sleeper>& Sleepers() {
    static std::vector<Sleeper> s;
    return s;
}

std::vector<std::shared_ptr<CoroutineState>>& Routines() {
    static std::vector<std::shared_ptr<CoroutineState>> r;
    return r;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// `s` must be the caller's own copy, not an element of Routines(), because the erase shifts those.
// `stopped` is set first so that a destructor in the frame that calls Stop on this routine returns
// early.
void Discard(const std::shared_ptr<CoroutineState>& s) {
    s->stopped = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    std::erase(Routines(), s);
}

void Resume(const std::shared_ptr<CoroutineState>& s) {
    if (s->stopped || !s->handle) return;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The frame stays suspended at its end, so done() and the stored error can still be read
    // before Discard destroys it.
    if (s->handle.done()) {
        if (std::exception_ptr error = s->handle.promise().error) {
            Debug::LogException("Coroutine of " + s->owner->type().name + " on '" + s->owner->name() +
                                "': " + Describe(error));
        }
        Discard(s);
    } else if (s->stopped) {
        // The routine was stopped during its own run; Stop only set the flag then, and the frame
        // can go now that it is suspended.
        Discard(s);
    }
}

}  // namespace

// ---- AsyncOperation ----

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_) callback(*this);
    else completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    // Set before the callbacks run, so one that calls Complete again changes nothing and one that
    // adds a callback has it run at once.
    done_ = true;
    progress_ = 1.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks;
    callbacks.swap(completed_);
    for (auto& cb : callbacks) cb(*this);
}

// ---- waits ----

namespace async_detail {

bool Wait::Ready() const {
    // No wait ends in the frame it began, so WaitForSeconds(0) still takes until the next frame.
    if (Time::frameCount() <= startFrame) return false;
    // Sums of float frame times drift by ~1e-9 s a frame; the slack keeps a wait on its frame.
    constexpr double kSlack = 1e-5;
    switch (kind) {
        case Kind::Frame: return true;
        case Kind::GameTime: return Time::timeAsDouble() + kSlack >= due;
        case Kind::RealTime: return Time::realtimeSinceStartupAsDouble() + kSlack >= due;
        case Kind::Until: return predicate();
        case Kind::While: return !predicate();
        case Kind::Operation: return !operation || operation->isDone();
        case Kind::Predicate: return predicate();
    }
    return true;
}

static Wait Make(Wait::Kind kind) {
    Wait w;
    w.kind = kind;
    w.startFrame = Time::frameCount();
    return w;
}

Wait Wait::Of(NextFrame) { return Make(Kind::Frame); }
Wait Wait::Of(const WaitForSeconds& s) {
    Wait w = Make(Kind::GameTime);
    w.due = Time::timeAsDouble() + s.seconds;
    return w;
}
Wait Wait::Of(const WaitForSecondsRealtime& s) {
    Wait w = Make(Kind::RealTime);
    w.due = Time::realtimeSinceStartupAsDouble() + s.seconds;
    return w;
}
Wait Wait::Of(const Delay& d) {
    Wait w = Make(Kind::RealTime);
    w.due = Time::realtimeSinceStartupAsDouble() + d.milliseconds / 1000.0;
    // An immediate wait never suspends: Delay(0) carries straight on without losing a frame.
    w.immediate = d.milliseconds <= 0;
    return w;
}
Wait Wait::Of(WaitUntil u) {
    Wait w = Make(Kind::Until);
    w.predicate = std::move(u.predicate);
    return w;
}
Wait Wait::Of(WaitWhile u) {
    Wait w = Make(Kind::While);
    w.predicate = std::move(u.predicate);
    return w;
}
Wait Wait::Of(std::shared_ptr<AsyncOperation> op) {
    Wait w = Make(Kind::Operation);
    // Read before `op` is moved from on the next line. A null operation counts as done.
    w.immediate = !op || op->isDone();
    w.operation = std::move(op);
    return w;
}
Wait Wait::Until(std::function<bool()> done) {
    Wait w = Make(Kind::Predicate);
    w.predicate = std::move(done);
    return w;
}

void ReportUnobserved(const std::exception_ptr& error) {
    Debug::LogException("Unhandled exception in async task: " + Describe(error));
}

void SleepTask(Wait wait, std::coroutine_handle<> handle) { AsyncScheduler::SleepTask(std::move(wait), handle); }

}  // namespace async_detail

// ---- scheduler ----

void AsyncScheduler::SleepTask(async_detail::Wait wait, std::coroutine_handle<> handle) {
    Sleepers().push_back({std::move(wait), handle, nullptr});
}

void AsyncScheduler::SleepRoutine(async_detail::Wait wait, std::shared_ptr<CoroutineState> routine) {
    Sleepers().push_back({std::move(wait), {}, std::move(routine)});
}

size_t AsyncScheduler::WaitingCount() {
    size_t n = 0;
    for (const Sleeper& s : Sleepers())
        if (!s.consumed && !(s.routine && s.routine->stopped)) ++n;
    return n;
}

void AsyncScheduler::Tick() {
    auto& sleepers = Sleepers();
    // Fixed before the loop, so waits added by resumed code are left for the next Tick.
    const size_t n = sleepers.size();
    for (size_t i = 0; i < n; ++i) {
        if (sleepers[i].consumed) continue;
        if (sleepers[i].routine && sleepers[i].routine->stopped) {
            sleepers[i].consumed = true;
            continue;
        }
        // Stays true when the condition throws, so the waiter is resumed after the log instead of
        // throwing again every frame.
        bool ready = true;
        try {
            ready = sleepers[i].wait.Ready();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Wait condition threw: ") + e.what());
        } catch (...) {
            Debug::LogException("Wait condition threw");
        }
        if (!ready) continue;
        // Resuming may append to the list, so nothing refers into it past this point.
        sleepers[i].consumed = true;
        std::coroutine_handle<> task = sleepers[i].task;
        std::shared_ptr<CoroutineState> routine = std::move(sleepers[i].routine);
        sleepers[i].wait = {};
        if (routine) Resume(routine);
        else task.resume();
    }
    // Removal waits until the loop is over to keep its indices valid, and leaves the others in
    // waiting order.
    std::erase_if(sleepers, [](const Sleeper& s) { return s.consumed; });
}

void AsyncScheduler::Reset() {
    std::vector<Sleeper> sleepers;
    sleepers.swap(Sleepers());
    for (Sleeper& s : sleepers)
        if (!s.consumed && s.task) s.task.destroy();
    // A copy, because Discard erases from Routines() as the loop goes.
    std::vector<std::shared_ptr<CoroutineState>> routines = Routines();
    for (auto& r : routines) Discard(r);
}

// ---- coroutines ----

void Coroutine::RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    AsyncScheduler::SleepRoutine(std::move(wait), state->shared_from_this());
}

Coroutine::RoutineAwaiter Coroutine::promise_type::await_transform(Coroutine nested) {
    // Start runs the nested body up to its first wait; if it ends there or is refused, the outer
    // routine continues without suspending. The nested one is a routine of its own, so stopping
    // the outer does not stop it.
    return await_transform(Coroutines::Start(state->owner, std::move(nested)));
}

Coroutine::RoutineAwaiter Coroutine::promise_type::await_transform(const CoroutineHandle& handle) {
    async_detail::Wait w = async_detail::Wait::Until([handle] { return !handle.IsRunning(); });
    w.immediate = !handle.IsRunning();
    return {std::move(w), state};
}

bool CoroutineHandle::IsRunning() const {
    auto s = state_.lock();
    // A Sleeper can hold a stopped state until the next Tick, so a live pointer alone does not
    // mean running.
    return s && !s->stopped;
}

CoroutineHandle Coroutines::Start(MonoBehaviour* owner, Coroutine routine) {
    // On refusal the body never runs, and `routine` destroys its unstarted frame on return.
    if (!owner || owner->IsDestroyed()) return {};
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + owner->name() +
                        "' is inactive!");
        return {};
    }
    auto s = std::make_shared<CoroutineState>();
    s->handle = routine.Release();
    // The state and the list entry must be in place before Resume, since the body's first co_await
    // copies this pointer and the body may stop itself.
    s->handle.promise().state = s.get();
    s->owner = owner;
    Routines().push_back(s);
    Resume(s);
    return CoroutineHandle(s);
}

void Coroutines::Stop(const CoroutineHandle& handle) {
    auto s = handle.state_.lock();
    if (!s || s->stopped) return;
    s->stopped = true;
    // A frame may be destroyed only while suspended, so a running routine is left for Resume to
    // discard.
    if (!s->running) Discard(s);
}

void Coroutines::StopAll(MonoBehaviour* owner) {
    // Collected first, because Stop can erase from Routines() during the walk.
    std::vector<std::shared_ptr<CoroutineState>> mine;
    for (auto& r : Routines())
        if (r->owner == owner) mine.push_back(r);
    for (auto& r : mine) Stop(CoroutineHandle(r));
}

int Coroutines::RunningCount(const MonoBehaviour* owner) {
    int n = 0;
    for (auto& r : Routines())
        if (r->owner == owner && !r->stopped) ++n;
    return n;
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) { return Coroutines::Start(this, std::move(routine)); }
void MonoBehaviour::StopCoroutine(const CoroutineHandle& handle) { Coroutines::Stop(handle); }
void MonoBehaviour::StopAllCoroutines() { Coroutines::StopAll(this); }
