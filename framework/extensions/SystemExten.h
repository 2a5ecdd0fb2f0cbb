#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"

// Shared list, random-pick and time helpers. Every draw comes from the engine's global
// generator, so a caller that seeds it (the level loader) gets repeatable picks.
class SystemExten {
public:
    template <class T> using sortDelegateI = std::function<int(const T&)>;
    template <class T> using sortDelegateF = std::function<float(const T&)>;
    template <class T> using ActionHER = std::function<bool(const T&)>;

    // --- random picks -------------------------------------------------------------------------

    template <class T>
    static T GetRandomOne(const std::vector<T>& t) {
        if (t.empty()) return T{};
        return t[static_cast<size_t>(Random::Range(0, static_cast<int>(t.size())))];
    }

    // Picks `count` elements. Without enough elements: all of `t` in order, then (when repeats are
    // allowed) random extra picks. Otherwise each pick is removed from the caller's list.
    template <class T>
    static std::vector<T> GetRandomItems(std::vector<T>& t, int count, bool canReapet) {
        std::vector<T> out;
        if (t.empty()) return out;
        if (static_cast<int>(t.size()) < count) {
            out = t;
            if (canReapet) {
                for (int i = static_cast<int>(t.size()); i < count; ++i) out.push_back(GetRandomOne(t));
            }
            return out;
        }
        for (int i = 0; i < count; ++i) {
            int k = Random::Range(0, static_cast<int>(t.size()));
            out.push_back(t[static_cast<size_t>(k)]);
            t.erase(t.begin() + k);
        }
        return out;
    }

    // The first `count` entries of a random permutation (Fisher-Yates from the back).
    template <class T>
    static std::vector<T> GetRandomArrayInArray(const std::vector<T>& arr, int count) {
        std::vector<T> out;
        if (count <= 0) return out;
        std::vector<size_t> idx(arr.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        for (int k = static_cast<int>(idx.size()) - 1; k >= 0; --k) {
            int j = Random::Range(0, k + 1);
            std::swap(idx[static_cast<size_t>(k)], idx[static_cast<size_t>(j)]);
        }
        size_t n = std::min(static_cast<size_t>(count), arr.size());
        for (size_t i = 0; i < n; ++i) out.push_back(arr[idx[i]]);
        if (static_cast<size_t>(count) > arr.size()) {
            Debug::LogError("随机数量超过数组长度");
            while (out.size() < static_cast<size_t>(count) && !arr.empty()) out.push_back(GetRandomOne(arr));
        }
        return out;
    }

    // Index drawn with probability proportional to its integer weight; -1 when there is nothing
    // to draw. A weight of 0 is never drawn.
    static int GetRandmIndexForWeightArray(const std::vector<int>& weights);
    // Index drawn by float weights (r in [0, total]); -1 when none.
    static int GetRandmIndexAsWeightArray(const std::vector<float>& weights);

    // --- lists --------------------------------------------------------------------------------

    template <class T>
    static std::vector<T>& Contact(std::vector<T>& t, const std::vector<T>& value) {
        t.insert(t.end(), value.begin(), value.end());
        return t;
    }

    template <class T>
    static std::vector<T>& FillAll(std::vector<T>& t, int Count, const T& value) {
        t.assign(static_cast<size_t>(std::max(Count, 0)), value);
        return t;
    }

    template <class T, class Pred>
    static int FindIndex(const std::vector<T>& t, Pred match) {
        for (size_t i = 0; i < t.size(); ++i)
            if (match(t[i])) return static_cast<int>(i);
        return -1;
    }

    // Element at min(index, last); an empty array gives a default value instead of a crash.
    template <class T>
    static T GetAtSafe(const std::vector<T>& t, int index) {
        if (t.empty()) return T{};
        size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(t.size()) - 1));
        return t[i];
    }

    template <class T>
    static T GetLast(const std::vector<T>& t) {
        return t.empty() ? T{} : t.back();
    }

    template <class T, class F>
    static void HandleEach(const std::vector<T>& t, F action) {
        if constexpr (std::is_invocable_v<F, const T&, int>) {
            for (size_t i = 0; i < t.size(); ++i) action(t[i], static_cast<int>(i));
        } else {
            for (const T& e : t) action(e);
        }
    }

    template <class T>
    static int HandleRemoveEach(std::vector<T>& t, const ActionHER<T>& action) {
        size_t before = t.size();
        std::erase_if(t, [&](const T& e) { return action(e); });
        return static_cast<int>(before - t.size());
    }

    template <class T>
    static int IndexOf(const std::vector<T>& t, const T& item) {
        auto it = std::find(t.begin(), t.end(), item);
        return it == t.end() ? -1 : static_cast<int>(it - t.begin());
    }

    template <class T>
    static void Merge(std::vector<T>& t, const std::vector<T>& other) {
        for (const T& e : other)
            if (std::find(t.begin(), t.end(), e) == t.end()) t.push_back(e);
    }

    // Sorts by descending key; with useDic every key is computed once beforehand.
    template <class T, class Key>
    static std::vector<T>& SortWith(std::vector<T>& t, const std::function<Key(const T&)>& sortFunc, bool useDic) {
        if (!useDic) {
            std::sort(t.begin(), t.end(), [&](const T& a, const T& b) { return sortFunc(a) > sortFunc(b); });
            return t;
        }
        std::vector<std::pair<Key, size_t>> keys;
        keys.reserve(t.size());
        for (size_t i = 0; i < t.size(); ++i) keys.emplace_back(sortFunc(t[i]), i);
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<T> sorted;
        sorted.reserve(t.size());
        for (const auto& k : keys) sorted.push_back(t[k.second]);
        t = std::move(sorted);
        return t;
    }
    template <class T>
    static std::vector<T>& SortWith(std::vector<T>& t, const sortDelegateI<T>& f, bool useDic) {
        return SortWith<T, int>(t, f, useDic);
    }
    template <class T>
    static std::vector<T>& SortWith(std::vector<T>& t, const sortDelegateF<T>& f, bool useDic) {
        return SortWith<T, float>(t, f, useDic);
    }

    // Removes and returns the first element (default value when empty).
    template <class T>
    static T UnShift(std::vector<T>& t) {
        if (t.empty()) return T{};
        T first = t.front();
        t.erase(t.begin());
        return first;
    }

    // Scanning from the back: index + 1 of the first element <= v; 0 when v is below all.
    static int GetReachedIndexAtMin2MaxArray(const std::vector<int>& array, int v);

    // --- numbers and time ---------------------------------------------------------------------

    // Ticks are 100 ns intervals since 1 January 0001.
    static double GetTotalTimeSec(int64_t ticks) { return static_cast<double>(ticks) * 1e-7; }
    static double GetTotalTimeMillSec(int64_t ticks) { return static_cast<double>(ticks) * 1e-4; }
    // "mm:ss" of the whole seconds of `time`.
    static std::string ToTimeFormat(float time);
    static bool IsZero(float f) { return f > -1e-5f && f < 1e-5f; }
};
