#pragma once
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/time/DateTime.h"

// A value that holds for one day: read on another day it gives the value it was made with.
// Only the day of the year is compared, so the same date a year later still counts as today.
template <class T>
class DailyData {
public:
    int64_t date = 0;  // local ticks of the last store
    T _data{};
    T _default{};

    DailyData() = default;
    explicit DailyData(T value) : _default(value) { SetData(std::move(value)); }

    const T& data() const { return DateTime(date).DayOfYear() == DateTime::Now().DayOfYear() ? _data : _default; }
    void SetData(T value) {
        _data = std::move(value);
        date = DateTime::Now().Ticks;
    }
};

template <class T>
void to_json(nlohmann::json& j, const DailyData<T>& d) {
    j = nlohmann::json{{"date", d.date}, {"_data", d._data}, {"_default", d._default}};
}

template <class T>
void from_json(const nlohmann::json& j, DailyData<T>& d) {
    d.date = j.value("date", int64_t{0});
    if (auto it = j.find("_data"); it != j.end()) it->get_to(d._data);
    if (auto it = j.find("_default"); it != j.end()) it->get_to(d._default);
}
