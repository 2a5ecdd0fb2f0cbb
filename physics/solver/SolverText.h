#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace Billiard {

// Shortest round-trip text of numbers, and the labelled forms of the solver's log lines.
struct SolverText {
    static std::string Float(float x);
    static std::string Double(double x);
    // tag + ":" + x.
    static std::string Labelled(const std::string& tag, float x);
    // tag + ":" + x + " " + y + " " + z, components below 1e-5 in size written as 0.
    static std::string Labelled(const std::string& tag, Vector3 v);
};

}  // namespace Billiard
