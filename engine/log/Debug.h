#pragma once
#include <functional>
#include <string>
#include <string_view>

// The engine log. Lines go to stderr and to every registered callback; the game's start-up
// switches it on or off and sets the filter from its tuning asset.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
public:
    // Receives the message, the stack text (one frame per line) and the type.
    using LogCallback = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // When off (the shipped game's developer switch), ordinary lines and warnings are dropped;
    // errors, asserts and exceptions still print and reach the callbacks, which report them.
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // Lines less severe than the filter are dropped (Error < Assert < Warning < Log);
    // exceptions always pass.
    static void SetFilter(LogType filter);
    static LogType Filter();

    // Returns an id for RemoveLogCallback. Callbacks added or removed while a line is being
    // delivered take effect from the next line.
    static int AddLogCallback(LogCallback cb);
    static void RemoveLogCallback(int id);

    // Keeps stderr quiet (tests that provoke errors on purpose); callbacks still run.
    static void SetEchoToStderr(bool on);

    static std::string_view TypeName(LogType type);
};
