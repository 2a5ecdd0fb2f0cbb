#pragma once
#include <cstdint>
#include <optional>

// Calendar time as 100-nanosecond ticks since 0001-01-01 00:00 (proleptic Gregorian), the form
// the game saves dates in. Now() is local time, UtcNow() universal time.
struct DateTime {
    int64_t Ticks = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86400;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : Ticks(ticks) {}
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    // Seconds between local time and UTC now (positive east of Greenwich).
    static int64_t LocalOffsetSeconds();
    // Pins Now/UtcNow to a fixed UTC instant (tests of day roll-over and offline time); nullopt
    // returns to the system clock.
    static void SetUtcNowOverride(std::optional<int64_t> utcTicks);

    int Year() const;
    int Month() const;
    int Day() const;
    // 1 for 1 January, up to 366.
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(Ticks / (TicksPerSecond * 3600) % 24); }
    int Minute() const { return static_cast<int>(Ticks / (TicksPerSecond * 60) % 60); }
    int Second() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(Ticks - Ticks % TicksPerDay); }
    DateTime AddSeconds(double s) const { return DateTime(Ticks + static_cast<int64_t>(s * TicksPerSecond)); }
    DateTime AddDays(int d) const { return DateTime(Ticks + d * TicksPerDay); }
    double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(Ticks - earlier.Ticks) / TicksPerSecond;
    }

    auto operator<=>(const DateTime&) const = default;
};
