/*
 * Filters each log line, echoes it to stderr and passes it with a stack text to the registered
 * callbacks. The log calls differ only in their type and meet in Write, which reads one shared
 * state holding the switches, the filter and the callback list. The stack is captured only when
 * there is a callback to receive it.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <utility>
#include <vector>

#include <execinfo.h>

namespace {

struct Sink {
    int id;
    Debug::LogCallback cb;
};

struct LogState {
    bool enabled = true;
    bool echo = true;
    LogType filter = LogType::Log;
    int nextId = 1;
    std::vector<Sink> sinks;
};

LogState& State() {
    static LogState s;
    return s;
}

// A few raw frames of the caller; good enough for "first three stack lines" in analytics.
std::string CaptureStack() {
    // With at most 12 frames captured and 3 skipped, up to 9 lines remain.
    void* frames[12];
    int n = backtrace(frames, 12);
    char** names = backtrace_symbols(frames, n);
    std::string out;
    // Skip CaptureStack, Write and the public entry point.
    for (int i = 3; i < n && names; ++i) {
        out += names[i];
        out += '\n';
    }
    // backtrace_symbols allocates one block for the array and its strings, so only the array is
    // freed. It returns null on failure, which the loop checks and free accepts.
    std::free(names);
    return out;
}

bool Passes(LogType type, LogType filter) {
    // Exception has the highest number, 4, and would fail the comparison below. With filter
    // Warning (2), Assert (1) passes and Log (3) does not.
    if (type == LogType::Exception) return true;
    return static_cast<int>(type) <= static_cast<int>(filter);
}

}  // namespace

void Debug::Log(std::string_view m) { Write(LogType::Log, m); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m); }
void Debug::LogException(std::string_view m) { Write(LogType::Exception, m); }

void Debug::Write(LogType type, std::string_view message) {
    LogState& s = State();
    if (!Passes(type, s.filter)) return;
    if (!s.enabled && (type == LogType::Log || type == LogType::Warning)) return;
    if (s.echo) {
        // A string_view need not end in a null character, so the lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(TypeName(type).size()), TypeName(type).data(),
                     static_cast<int>(message.size()), message.data());
    }
    if (s.sinks.empty()) return;
    const std::string msg(message);
    const std::string stack = CaptureStack();
    // Deliver over a copy: a callback may add or remove callbacks.
    std::vector<Sink> sinks = s.sinks;
    // A callback that logs enters Write again before the remaining callbacks get this line.
    for (const Sink& sink : sinks) sink.cb(msg, stack, type);
}

void Debug::SetEnabled(bool on) { State().enabled = on; }
bool Debug::IsEnabled() { return State().enabled; }
void Debug::SetFilter(LogType filter) { State().filter = filter; }
LogType Debug::Filter() { return State().filter; }
void Debug::SetEchoToStderr(bool on) { State().echo = on; }

int Debug::AddLogCallback(LogCallback cb) {
    LogState& s = State();
    // Ids count up from 1 and are not handed out again on removal, so a stale id does not hit a
    // newer callback.
    s.sinks.push_back({s.nextId, std::move(cb)});
    return s.nextId++;
}

void Debug::RemoveLogCallback(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const Sink& k) { return k.id == id; });
}

std::string_view Debug::TypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}
