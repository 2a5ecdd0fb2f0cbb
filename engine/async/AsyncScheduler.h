#pragma once
#include <coroutine>
#include <cstddef>
#include <memory>

#include "engine/async/Wait.h"

class CoroutineState;

// Everything suspended on a polled wait: frame-stepped routines and async tasks. Ticked once per
// frame by the engine loop, after Update; waiters resume in the order they started waiting.
// A waiter that starts waiting during the tick is looked at in the next frame.
class AsyncScheduler {
public:
    static void Tick();
    // Drops every waiter and destroys the frames of the suspended routines and tasks (shutdown and
    // between tests).
    static void Reset();
    static size_t WaitingCount();

    static void SleepTask(async_detail::Wait wait, std::coroutine_handle<> handle);
    static void SleepRoutine(async_detail::Wait wait, std::shared_ptr<CoroutineState> routine);
};
