/*
 * Holds two values of one type, value-initialised by default and replaced together by SetPair.
 */
#pragma once

namespace Billiard {

template <typename T>
struct Pair {
    T first{};
    T second{};

    Pair() = default;
    Pair(T a, T b) : first(a), second(b) {}
    void SetPair(T a, T b) {
        first = a;
        second = b;
    }
};

}  // namespace Billiard
