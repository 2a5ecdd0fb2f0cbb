#pragma once
#include <chrono>

// Spaces frames 1/fps apart on the steady clock. Each frame's start follows the one before it by a
// period (not the moment the frame ended), so oversleeping does not drag the rate below the
// target and a slow frame is made up by the next; more than a frame behind, the count starts
// afresh instead of rushing. With vsync the present already waits and the sleep comes to nothing.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int fps);

    // When the next frame is due, for a frame that ended at `now`.
    Clock::time_point Next(Clock::time_point now);
    // Sleeps until the next frame is due.
    void Wait();

private:
    Clock::duration period_;
    Clock::time_point deadline_{};
    bool started_ = false;
};
