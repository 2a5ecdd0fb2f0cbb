#include "engine/time/FramePacer.h"

#include <thread>

FramePacer::FramePacer(int fps)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)))) {}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        deadline_ = now + period_;
        return deadline_;
    }
    deadline_ += period_;
    // More than a frame behind: go on from now rather than rush to make up the frames lost.
    if (deadline_ < now - period_) deadline_ = now;
    return deadline_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(Next(Clock::now())); }
