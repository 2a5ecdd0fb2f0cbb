#pragma once
#include <functional>
#include <memory>

class AsyncOperation;

// What a coroutine or task can wait for. Every wait except a finished operation or task lasts
// at least until the next frame; waits are checked once per frame, after Update (see
// engine/time/EngineLoop.h).
struct NextFrame {};
// Seconds of game time (scaled).
struct WaitForSeconds {
    float seconds;
};
// Seconds of real time (Time::realtimeSinceStartup).
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// Milliseconds of real time, for async tasks; 0 or less does not wait at all.
struct Delay {
    int milliseconds;
};

namespace async_detail {

// A polled condition.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Until, While, Operation, Predicate } kind = Kind::Frame;
    int startFrame = 0;
    double due = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    // Already satisfied when made (a finished operation, Delay(0)): no suspension at all.
    bool immediate = false;

    bool Ready() const;

    static Wait Of(NextFrame);
    static Wait Of(const WaitForSeconds& w);
    static Wait Of(const WaitForSecondsRealtime& w);
    static Wait Of(const Delay& d);
    static Wait Of(WaitUntil w);
    static Wait Of(WaitWhile w);
    static Wait Of(std::shared_ptr<AsyncOperation> op);
    static Wait Until(std::function<bool()> done);
};

template <class W>
concept WaitDescriptor = requires(W w) { Wait::Of(std::move(w)); };

}  // namespace async_detail
