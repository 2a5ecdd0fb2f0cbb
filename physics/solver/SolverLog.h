#pragma once

#include <string>

namespace Billiard {

// The solver must not depend on the engine, so its few log lines go through a sink that the
// game connects to the engine log. Without a sink the lines are dropped (benchmarks stay quiet).
struct SolverLog {
    enum class Level { Info, Warning, Error };
    using Sink = void (*)(Level level, const std::string& message);

    static void SetSink(Sink sink);
    static void Log(const std::string& message) { Write(Level::Info, message); }
    static void LogWarning(const std::string& message) { Write(Level::Warning, message); }
    static void LogError(const std::string& message) { Write(Level::Error, message); }
    static void Write(Level level, const std::string& message);
};

}  // namespace Billiard
