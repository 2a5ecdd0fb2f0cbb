/*
 * Measures flat distance, rounds floats and turns numbers and vectors into log text. Vector
 * components pass through Decimal and then FloatText, while a single float is logged without
 * Decimal, so tiny values still show there. Nothing here keeps state.
 */
#include "framework/extensions/EngineExten.h"

#include <charconv>
#include <cmath>

#include "engine/log/Debug.h"
#include "physics/solver/Utils.h"

float EngineExten::FlatDisWith(const Vector3& a, const Vector3& b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

std::array<Vector3, 3> EngineExten::T(const std::array<Vector3, 3>& m) { return Billiard::Utils::transpose(m); }

// Scales by 10^digits, rounds halves away from zero and scales back: 1.236 with 2 digits goes
// through 123.6 and 124 to about 1.24. Negative digits round left of the point.
float EngineExten::Fixed(float f, int digits) {
    return std::round(f * std::pow(10.f, static_cast<float>(digits))) * std::pow(0.1f, static_cast<float>(digits));
}

std::string EngineExten::FloatText(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return "0";
    // to_chars writes no terminating zero, so the string must be built from the written range.
    return std::string(buf, end);
}

namespace {
std::string VectorLine(const Vector3& v, const std::string& tag) {
    return tag + ":" + EngineExten::FloatText(EngineExten::Decimal(v.x)) + " " +
           EngineExten::FloatText(EngineExten::Decimal(v.y)) + " " + EngineExten::FloatText(EngineExten::Decimal(v.z));
}
}  // namespace

void EngineExten::Log(const Vector3& v, const std::string& tag) { Debug::Log(VectorLine(v, tag)); }
void EngineExten::LogWarning(const Vector3& v, const std::string& tag) { Debug::LogWarning(VectorLine(v, tag)); }
void EngineExten::Log(float f, const std::string& tag) { Debug::Log(tag + ":" + FloatText(f)); }
void EngineExten::LogWarning(float f, const std::string& tag) { Debug::LogWarning(tag + ":" + FloatText(f)); }

std::string EngineExten::ToLog(const Vector3& v) {
    return "(" + FloatText(Decimal(v.x)) + "," + FloatText(Decimal(v.y)) + "," + FloatText(Decimal(v.z)) + ")";
}
