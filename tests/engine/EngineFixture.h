#pragma once
// Shared set-up of the engine tests: a clean engine before and after each test, and the log
// captured instead of printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/time/EngineLoop.h"

// A global trace the test behaviours write into.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

// Entries added to the trace since the previous call.
inline std::vector<std::string> TakeTrace() {
    std::vector<std::string> out;
    out.swap(Trace());
    return out;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        Trace().clear();
        Debug::SetEchoToStderr(false);
        logId_ = Debug::AddLogCallback([this](const std::string& m, const std::string&, LogType t) {
            if (t != LogType::Log) errors.push_back(m);
        });
    }
    void TearDown() override {
        for (EngineLoop::HookId id : hooks_) EngineLoop::RemoveFrameHook(id);
        EngineLoop::Reset();
        Debug::RemoveLogCallback(logId_);
        Debug::SetEchoToStderr(true);
    }
    // A frame hook that goes away with the test (EngineLoop::Reset keeps hooks).
    EngineLoop::HookId Hook(FramePhase phase, std::function<void()> fn, int order = 0) {
        hooks_.push_back(EngineLoop::AddFrameHook(phase, std::move(fn), order));
        return hooks_.back();
    }
    // Warnings, errors and exceptions logged during the test.
    std::vector<std::string> errors;

private:
    int logId_ = 0;
    std::vector<EngineLoop::HookId> hooks_;
};

