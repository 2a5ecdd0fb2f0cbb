/*
 * Formats numbers with std::to_chars, which ignores the locale, and joins them to tags.
 */
#include "physics/solver/SolverText.h"

#include <charconv>
#include <cmath>

namespace Billiard {

namespace {

template <typename T>
std::string Shortest(T x) {
    // The shortest form of a double takes at most 24 characters, so 48 is ample. to_chars writes
    // no terminator, hence the string built up to result.ptr.
    char buffer[48];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

float Decimal(float f) { return std::fabs(f) < 1e-5f ? 0.0f : f; }

}  // namespace

std::string SolverText::Float(float x) { return Shortest(x); }
std::string SolverText::Double(double x) { return Shortest(x); }

std::string SolverText::Labelled(const std::string& tag, float x) { return tag + ":" + Float(x); }

std::string SolverText::Labelled(const std::string& tag, Vector3 v) {
    return tag + ":" + Float(Decimal(v.x)) + " " + Float(Decimal(v.y)) + " " + Float(Decimal(v.z));
}

}  // namespace Billiard
