#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/FramePacer.h"

namespace {

using Clock = FramePacer::Clock;

// Milliseconds since `t0` of a deadline.
double Ms(Clock::time_point t0, Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - t0).count(); }

}  // namespace

TEST(FramePacer, FramesStartOnePeriodApartWhateverTheyCost) {
    FramePacer pacer(50);  // 20 ms
    const Clock::time_point t0 = Clock::now();
    // Frames of varied cost end at these times (ms); each next frame is due at a multiple of 20.
    struct Step {
        double endsAt, dueAt;
    } steps[] = {
        {0, 20},     // the first frame sets the beat
        {23, 40},    // a short frame, woken late by 3 ms: the next is still due on the beat
        {41, 60},
        {75, 80},    // a slow frame (34 ms) is made up by the next one
        {80.5, 100},
        {170, 170},  // more than a frame behind: go on at once, no rush to catch up
        {175, 190},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.endsAt);
        const auto end = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(s.endsAt));
        EXPECT_NEAR(Ms(t0, pacer.Next(end)), s.dueAt, 1e-3);
    }
}
