#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Wait.h"

// Async sequences on the main thread, C# style:
//
//     Task<int> CountDown(Ref<Ball> ball) {
//         co_await Delay(500);          // real-time milliseconds
//         if (!ball) co_return 0;       // the ball may be gone by now: reach it only through a Ref
//         ball->Stop();
//         int n = co_await Other();     // awaiting another task
//         co_return n + 1;
//     }
//
// Calling the function starts it at once and runs it up to its first wait. The returned Task may
// be kept (to await it or read its result) or dropped: the sequence runs on either way and is
// never cancelled because an object went away. An exception ends only that sequence; it passes to
// a task that awaits it, and is logged (Debug::LogException) where nobody awaits it. Waits are
// those of engine/async/Wait.h plus any awaitable (tasks, TaskCompletionSource, tween awaiters).
namespace async_detail {

struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    // The awaiting coroutine is itself a task. A task destroyed where it waits (an engine reset)
    // destroys such a waiter too: nothing else would ever resume or free it.
    bool continuationIsTask = false;
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

void ReportUnobserved(const std::exception_ptr& error);
void SleepTask(Wait wait, std::coroutine_handle<> handle);

struct TaskWaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return wait.immediate; }
    void await_suspend(std::coroutine_handle<> h) { SleepTask(std::move(wait), h); }
    void await_resume() const noexcept {}
};

// Marks completion and hands control to the awaiting task, if any.
inline std::coroutine_handle<> Finish(TaskStateBase& s) {
    s.done = true;
    std::coroutine_handle<> next = s.continuation;
    s.continuation = {};
    if (s.error && !next) ReportUnobserved(s.error);
    return next ? next : std::noop_coroutine();
}

template <class Promise>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        auto state = h.promise().state;  // keep it alive past the frame
        // Done before the frame goes, so that its destruction reads as a finish, not a cancel.
        std::coroutine_handle<> next = Finish(*state);
        h.destroy();
        return next;
    }
    void await_resume() const noexcept {}
};

struct TaskPromiseTag {};

template <class T, class Derived>
struct TaskPromiseBase : TaskPromiseTag {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() {
        if (state->done || !state->continuationIsTask || !state->continuation) return;
        std::coroutine_handle<> waiting = state->continuation;
        state->continuation = {};
        waiting.destroy();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<Derived> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    template <WaitDescriptor W>
    TaskWaitAwaiter await_transform(W w) {
        return {Wait::Of(std::move(w))};
    }
    template <class A>
        requires(!WaitDescriptor<std::remove_cvref_t<A>>)
    A&& await_transform(A&& a) noexcept {
        return std::forward<A>(a);
    }
};

}  // namespace async_detail

template <class T = void>
class Task {
public:
    struct promise_type : async_detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<async_detail::TaskState<T>> s) : state_(std::move(s)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }
    // The result of a completed task that did not throw; empty otherwise.
    const std::optional<T>& Result() const { return state_->value; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        state_->continuation = h;
        state_->continuationIsTask = std::is_base_of_v<async_detail::TaskPromiseTag, P>;
    }
    T await_resume() {
        if (!state_) return T{};
        if (state_->error) std::rethrow_exception(state_->error);
        return state_->value ? std::move(*state_->value) : T{};
    }

private:
    std::shared_ptr<async_detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : async_detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task(this->state); }
        void return_void() noexcept {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<async_detail::TaskState<void>> s) : state_(std::move(s)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
        state_->continuation = h;
        state_->continuationIsTask = std::is_base_of_v<async_detail::TaskPromiseTag, P>;
    }
    void await_resume() {
        if (state_ && state_->error) std::rethrow_exception(state_->error);
    }

private:
    std::shared_ptr<async_detail::TaskState<void>> state_;
};

// A task completed by hand (a tween's end, a callback): awaiting task() suspends until
// SetResult, which resumes the awaiting task inside the call. Completing twice is ignored.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> task() const { return Task<T>(state_); }
    template <class U = T>
    void SetResult(U&& v) {
        if (state_->done) return;
        state_->value.emplace(std::forward<U>(v));
        async_detail::Finish(*state_).resume();
    }

private:
    std::shared_ptr<async_detail::TaskState<T>> state_ = std::make_shared<async_detail::TaskState<T>>();
};

template <>
class TaskCompletionSource<void> {
public:
    Task<void> task() const { return Task<void>(state_); }
    void SetResult() {
        if (state_->done) return;
        async_detail::Finish(*state_).resume();
    }

private:
    std::shared_ptr<async_detail::TaskState<void>> state_ = std::make_shared<async_detail::TaskState<void>>();
};
