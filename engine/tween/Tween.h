#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// What a loop does when it starts over: jump back, run backwards, or continue from the end value.
enum class LoopType { Restart, Yoyo, Incremental };

// What a tween animates. `key` identifies the target for kill/complete by target; `alive` tells
// whether the target still exists. A tween whose target is gone keeps its timing, skips its property
// writes and its on-update callbacks (they are about the target), and still runs its on-complete
// and on-kill callbacks, so rewards granted at the end of a flight are not lost when a screen closes.
struct TweenTarget {
    const void* key = nullptr;
    std::function<bool()> alive;

    bool IsAlive() const { return !alive || alive(); }
};

// A tween on normalised time: the engine steps it with seconds, the tween turns them into a
// position in [0, duration] per loop, eases that to [0, 1] and hands it to `Apply`.
//
// Lifetime: the tween manager owns every playing tween; a tween appended to a sequence is owned by
// it instead. A finished (completed or killed) tween is dropped by the manager but stays a valid
// object for anyone who keeps its pointer: it just reports !IsActive().
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease);
    TweenPtr SetDelay(float seconds);
    // `loops` cycles in all; -1 loops for ever (inside a sequence, -1 counts as 1).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: driven by unscaled time, so it keeps running while the game's time scale is 0.
    TweenPtr SetUpdate(bool ignoreTimeScale);
    TweenPtr SetTarget(TweenTarget target);
    TweenPtr OnStart(TweenCallback callback);
    TweenPtr OnUpdate(TweenCallback callback);
    TweenPtr OnComplete(TweenCallback callback);
    TweenPtr OnKill(TweenCallback callback);

    // Stops the tween where it is. With `complete`, it first jumps to its end (see Complete).
    void Kill(bool complete = false);
    // Ends it without a callback or a resumed waiter: coroutines awaiting it are destroyed where
    // they wait (engine reset: nothing of the old run may go on in the next).
    void Abandon();
    // Jumps to the end: end values written, pending sequence callbacks fired in time order,
    // on-complete run, then the tween is finished. An endless loop ends at the end of one cycle.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !finished_; }
    bool IsPlaying() const { return !finished_ && !paused_; }
    bool IsComplete() const { return completed_; }
    bool IsNested() const { return nested_; }
    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    const TweenTarget& target() const { return target_; }

    // One cycle, or the whole run including every loop (infinite for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay ran out.
    float Elapsed() const { return elapsed_; }

    // Advances by `dt` seconds. Returns the part of `dt` left over after the tween finished, so a
    // chain can hand it on without drifting.
    float Step(float dt);

    // Awaiting a tween resumes the coroutine when it completes or is killed; `co_await` yields true
    // for a completion, false for a kill. Works with any coroutine type.
    class Awaiter {
    public:
        explicit Awaiter(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        Awaiter(Awaiter&& other) noexcept;
        ~Awaiter();
        bool await_ready();
        void await_suspend(std::coroutine_handle<> handle);
        bool await_resume() const { return completed_; }

    private:
        friend class Tween;
        std::weak_ptr<Tween> tween_;
        std::coroutine_handle<> handle_;
        bool registered_ = false;
        bool completed_ = false;
    };
    Awaiter WaitForCompletion() { return Awaiter(weak_from_this()); }

protected:
    explicit Tween(float duration);

    // Called once, when the delay has run out and the tween first moves: read start values here.
    virtual void Startup() {}
    // Writes the state at `easedT` (0..1, may overshoot) of loop `loopIndex` (for incremental loops).
    virtual void Apply(float easedT, int loopIndex) = 0;
    // Hooks for sequences: after each write, when a Restart/Incremental cycle starts over, and when
    // the tween finishes (completed or killed).
    virtual void OnPositionChanged() {}
    virtual void OnLoopRestart() {}
    virtual void OnFinished(bool /*completed*/) {}

    // Moves to `elapsed` seconds (clamped to the whole run) and writes the state there.
    void GotoElapsed(float elapsed);
    void SetDuration(float duration) { duration_ = duration; }
    void Finish(bool completed);

    float duration_;

private:
    friend class Sequence;
    friend class TweenManager;
    void Evaluate(float elapsed);
    void RemoveWaiter(Awaiter* awaiter);

    Ease ease_ = Easing::kDefault;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    bool ignoreTimeScale_ = false;
    bool paused_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool completed_ = false;
    bool nested_ = false;
    bool stepped_ = false;
    TweenTarget target_;
    TweenCallback onStart_, onUpdate_, onComplete_, onKill_;
    std::vector<Awaiter*> waiters_;
};

// co_await on a tween pointer, for async sequences.
inline Tween::Awaiter operator co_await(const TweenPtr& tween) { return tween->WaitForCompletion(); }
