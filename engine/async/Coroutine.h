#pragma once
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"

class MonoBehaviour;
class CoroutineState;

// Frame-stepped routines owned by a MonoBehaviour:
//
//     Coroutine Blink() {
//         while (true) {
//             renderer->SetEnabled(!renderer->enabled());
//             co_await WaitForSeconds(0.5f);
//         }
//     }
//     ...
//     StartCoroutine(Blink());
//
// StartCoroutine runs the body at once up to its first wait. Afterwards the routine resumes in
// the frame's coroutine phase (after Update) once its wait is over. It ends when the body returns,
// when it is stopped (StopCoroutine / StopAllCoroutines), or when its owner is deactivated or
// destroyed; an exception ends it and is logged. Waits: NextFrame, WaitForSeconds,
// WaitForSecondsRealtime, WaitUntil, WaitWhile, Delay, a shared_ptr<AsyncOperation>, a Task, a
// CoroutineHandle, or another Coroutine (started on the same owner, waited for until it ends).
class Coroutine {
public:
    struct RoutineAwaiter {
        async_detail::Wait wait;
        CoroutineState* state;
        bool await_ready() const noexcept { return wait.immediate; }
        void await_suspend(std::coroutine_handle<>);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        CoroutineState* state = nullptr;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <async_detail::WaitDescriptor W>
        RoutineAwaiter await_transform(W w) {
            return {async_detail::Wait::Of(std::move(w)), state};
        }
        RoutineAwaiter await_transform(Coroutine nested);
        RoutineAwaiter await_transform(const class CoroutineHandle& handle);
        template <class T>
        RoutineAwaiter await_transform(Task<T> task) {
            async_detail::Wait w = async_detail::Wait::Until([task] { return task.IsCompleted(); });
            w.immediate = task.IsCompleted();
            return {std::move(w), state};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Coroutine& operator=(Coroutine&&) = delete;
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    // Hands the frame over (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Coroutine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Refers to a started routine; empty when the start was refused.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineState> s) : state_(std::move(s)) {}
    // False once it ended or was stopped.
    bool IsRunning() const;

private:
    friend class Coroutines;
    std::weak_ptr<CoroutineState> state_;
};

// The routines of all behaviours. MonoBehaviour::StartCoroutine and friends forward here.
class Coroutines {
public:
    static CoroutineHandle Start(MonoBehaviour* owner, Coroutine routine);
    static void Stop(const CoroutineHandle& handle);
    static void StopAll(MonoBehaviour* owner);
    static int RunningCount(const MonoBehaviour* owner);
};
