#pragma once
#include <functional>
#include <memory>
#include <utility>

class AsyncOperation;

// What a coroutine or task can wait for. Every wait except a finished operation or task lasts
// at least until the next frame; waits are checked once per frame, after Update (see
// engine/time/EngineLoop.h).
struct NextFrame {};
// The constructors let `Delay(500)` compile where parenthesised aggregate initialisation does not
// (clang before 16).
// Seconds of game time (scaled).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
// Seconds of real time (Time::realtimeSinceStartup).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
// Milliseconds of real time, for async tasks; 0 or less does not wait at all.
struct Delay {
    explicit Delay(int ms) : milliseconds(ms) {}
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
