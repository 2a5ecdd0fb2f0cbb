/*
 * Keeps one sink pointer for the whole program; Write passes lines straight to it.
 */
#include "physics/solver/SolverLog.h"

namespace Billiard {

namespace {
SolverLog::Sink g_sink = nullptr;
}

void SolverLog::SetSink(Sink sink) { g_sink = sink; }

void SolverLog::Write(Level level, const std::string& message) {
    if (g_sink) g_sink(level, message);
}

}  // namespace Billiard
