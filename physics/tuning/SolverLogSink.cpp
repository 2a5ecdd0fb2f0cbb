// The solver knows nothing of the engine; in the game its log lines (the cue strike's inputs and
// results, a clamped spin point, the geometry's warnings) go to the engine log.
#include "engine/log/Debug.h"
#include "physics/solver/SolverLog.h"

namespace Billiard {

namespace {

void ToEngineLog(SolverLog::Level level, const std::string& message) {
    switch (level) {
        case SolverLog::Level::Info:
            Debug::Log(message);
            break;
        case SolverLog::Level::Warning:
            Debug::LogWarning(message);
            break;
        case SolverLog::Level::Error:
            Debug::LogError(message);
            break;
    }
}

const bool connected = (SolverLog::SetSink(&ToEngineLog), true);

}  // namespace

}  // namespace Billiard
