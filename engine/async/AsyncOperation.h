#pragma once
#include <functional>
#include <memory>
#include <vector>

// Progress of work that finishes over several frames (scene loads). Poll isDone each frame or
// co_await it from a coroutine or task. Held by shared_ptr so waiters never outlive it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    // 0..1; a scene load waits at 0.9 while allowSceneActivation is false.
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Runs at completion (at once when already complete).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Driver side.
    void SetProgress(float p) { progress_ = p; }
    void Complete();

private:
    bool done_ = false;
    bool allowSceneActivation_ = true;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};
