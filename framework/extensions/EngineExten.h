#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "framework/extensions/EnumText.h"
#include "physics/solver/BallState.h"

// Engine-side helpers the game shares: flat distances, logging of vectors, rounding, enum texts.
class EngineExten {
public:
    // Distance in the table plane (X and Z only).
    static float FlatDisWith(const Vector3& a, const Vector3& b);
    static Vector3 GetFlat(const Vector3& v) { return {v.x, 0.f, v.z}; }

    // Transpose of the 3 x 3 matrix whose rows are the three vectors.
    static std::array<Vector3, 3> T(const std::array<Vector3, 3>& m);

    static bool IsNontranslating(Billiard::BallState s) {
        return s == Billiard::BallState::Stationary || s == Billiard::BallState::Spinning ||
               s == Billiard::BallState::Pocketed;
    }

    // 0 for |f| < 1e-5, so logs do not show float dust.
    static float Decimal(float f) { return (f > -1e-5f && f < 1e-5f) ? 0.f : f; }
    static float Fixed(float f, int digits);

    static void Log(const Vector3& v, const std::string& tag);
    static void LogWarning(const Vector3& v, const std::string& tag);
    static void Log(float f, const std::string& tag);
    static void LogWarning(float f, const std::string& tag);
    // "(x,y,z)" with each component after Decimal.
    static std::string ToLog(const Vector3& v);
    // Shortest text that reads back as the same float ("2", "-3", "0.5").
    static std::string FloatText(float f);

    template <class T>
    static T RandomOne(const std::vector<T>& arr) {
        if (arr.empty()) return T{};
        size_t i = static_cast<size_t>(Random::value() * static_cast<float>(arr.size()));
        return arr[std::min(i, arr.size() - 1)];  // a draw of exactly 1 stays in range
    }

    template <class E>
    static std::string ToEnumStr(E e) {
        return ::ToEnumStr(e);
    }
};
