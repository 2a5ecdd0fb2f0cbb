/*
 * Converts between 100-nanosecond ticks and calendar fields by way of a day count from 1970-01-01.
 * Readings of the current time all pass through UtcTicksNow, so one override pins UtcNow, Now and
 * the offset lookup together. Year, Month and Day each redo the conversion from Ticks; nothing is
 * cached.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <ctime>

namespace {

std::optional<int64_t>& Override() {
    static std::optional<int64_t> o;
    return o;
}

// Days since 1970-01-01 for a civil date, and back (Howard Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts January and February as the end of the previous year, so a leap day falls last and
    // month lengths fit one formula.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here: 1 April gives (153 * 1 + 2) / 5 + 1 - 1 = 31, the length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    // Rounds down for negative z, where plain division would round toward zero and give the wrong
    // era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) {
    // The epoch is a whole 719162 days, so the two divisions can be done apart: ticks 0 gives day
    // -719162, which is 1 January of year 1.
    return CivilFromDays(ticks / DateTime::TicksPerDay - DateTime::UnixEpochTicks / DateTime::TicksPerDay);
}

int64_t UtcTicksNow() {
    if (Override()) return *Override();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(UnixEpochTicks + days * TicksPerDay +
                    (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond);
}

int64_t DateTime::LocalOffsetSeconds() {
    // Takes the offset in force at the current or pinned instant, daylight saving included.
    const std::time_t now = static_cast<std::time_t>((UtcTicksNow() - UnixEpochTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

DateTime DateTime::UtcNow() { return DateTime(UtcTicksNow()); }
DateTime DateTime::Now() { return DateTime(UtcTicksNow() + LocalOffsetSeconds() * TicksPerSecond); }
void DateTime::SetUtcNowOverride(std::optional<int64_t> utcTicks) { Override() = utcTicks; }

int DateTime::Year() const { return CivilOf(Ticks).year; }
int DateTime::Month() const { return static_cast<int>(CivilOf(Ticks).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(Ticks).day); }
int DateTime::DayOfYear() const {
    return static_cast<int>((Date().Ticks - FromDate(Year(), 1, 1).Ticks) / TicksPerDay) + 1;
}
