/*
 * Implements calendar arithmetic on a single count of 100 ns ticks. Dates are turned into day
 * numbers and back by a pair of helpers, and the calendar getters, month arithmetic and ISO text
 * all go through them. The current time comes from the system clock, and local time from the
 * system's zone data, unless a test has fixed either one; those overrides sit in a shared state
 * behind a mutex. Results outside years 1 to 9999 throw, except in the conversions between UTC and
 * local time, which clamp.
 */
#include "engine/DateTime.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

// Entry m - 1 is the number of days before month m, and entry m the number up to its end. The
// thirteenth entry lets December be handled like the other months.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;

struct Clock {
    std::mutex mutex;
    std::optional<DateTime> utcNow;
    std::optional<TimeSpan> localOffset;
};

Clock& clock() {
    static Clock instance;
    return instance;
}

// Days since 0001-01-01, which is day 0. The full years before this one give 365 days each plus
// their leap days: for 1970-01-01 that is 1969 * 365 + 492 - 19 + 4 = 719162. Expects a valid
// date, since month indexes the table unchecked.
std::int64_t daysFromCivil(int year, int month, int day) {
    const int* table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Year, month and day of a day number (days since 0001-01-01).
void civilFromDays(std::int64_t n, int& year, int& month, int& day) {
    // Peels off whole cycles of 400, 100, 4 and 1 years, leaving in n the zero-based day within
    // the year.
    std::int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    std::int64_t y100 = n / DaysPer100Years;
    // The last century of a 400-year cycle is one day longer than the others, so its final day
    // divides to 4. Day 146096 is 0400-12-31 and must stay in the fourth century.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    std::int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    std::int64_t y1 = n / 365;
    // The same for the leap day that ends a four-year cycle: a remainder of 1460 gives 4, is held
    // at 3, and leaves n = 365, which is 31 December.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // Finds the first month that ends after n. In a leap year n = 59 passes 31 but not 60, giving
    // February, day 59 - 31 + 1 = 29.
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1] + 1);
}

std::int64_t systemUtcTicks() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // A ratio of one ten-millionth of a second is one tick; finer digits of the clock are cut off.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    return DateTime::UnixEpochTicks + ticks.count();
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < MinTicks || ticks > MaxTicks)
        throw std::out_of_range("DateTime: ticks outside the representable range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
    // The month is tested before DaysInMonth uses it. Second 60 is refused, so leap seconds cannot
    // be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: invalid date or time");
    ticks_ = daysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month outside 1-12");
    const int* table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime DateTime::UtcNow() {
    auto& c = clock();
    {
        std::lock_guard lock(c.mutex);
        // The replaced value counts as UTC whatever kind it was given. The lock ends before this
        // function returns, so Now can take it again through LocalOffset.
        if (c.utcNow) return DateTime(c.utcNow->Ticks(), DateTimeKind::Utc);
    }
    return DateTime(systemUtcTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

void DateTime::SetUtcNowForTests(std::optional<DateTime> utcNow) {
    auto& c = clock();
    std::lock_guard lock(c.mutex);
    c.utcNow = utcNow;
}

void DateTime::SetLocalOffsetForTests(std::optional<TimeSpan> offset) {
    auto& c = clock();
    std::lock_guard lock(c.mutex);
    c.localOffset = offset;
}

TimeSpan DateTime::LocalOffset(const DateTime& utc) {
    {
        auto& c = clock();
        std::lock_guard lock(c.mutex);
        if (c.localOffset) return *c.localOffset;
    }
    std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // When the system cannot convert the instant, a default TimeSpan is returned instead of an
    // error.
    if (!localtime_r(&t, &local)) return TimeSpan();
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, kind);
}

int DateTime::Year() const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    // Both day numbers count from zero, so 1 January gives a difference of 0 and day 1.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerDay - daysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t delta = span.Ticks();
    // Compares with the limit moved by delta instead of adding first, so a huge positive span
    // cannot overflow the sum.
    if ((delta > 0 && ticks_ > MaxTicks - delta) || (delta < 0 && ticks_ < MinTicks - delta))
        throw std::out_of_range("DateTime: result outside the representable range");
    return DateTime(ticks_ + delta, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    // Counts months from year 0 so that years carry by themselves. January 2024 minus one month is
    // 24287, which splits into year 2023 and remainder 11, December.
    std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    std::int64_t ny = total / 12;
    int nm = static_cast<int>(total % 12) + 1;
    // Must come before DaysInMonth, because a negative total also leaves an invalid month in nm.
    if (ny < 1 || ny > 9999) throw std::out_of_range("DateTime: result outside the representable range");
    // 31 January 2024 plus one month becomes 29 February.
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), nm));
    return DateTime(daysFromCivil(static_cast<int>(ny), nm, nd) * TimeSpan::TicksPerDay + TimeOfDay().Ticks(), kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // Local to UTC: the offset is looked up at the approximate instant.
    TimeSpan offset = LocalOffset(DateTime(ticks_, DateTimeKind::Utc));
    std::int64_t t = ticks_ - offset.Ticks();
    // Near the ends of the range the offset could push the ticks outside it; the result then stops
    // at the limit instead of throwing.
    t = std::clamp(t, MinTicks, MaxTicks);
    return DateTime(t, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    TimeSpan offset = LocalOffset(*this);
    std::int64_t t = std::clamp(ticks_ + offset.Ticks(), MinTicks, MaxTicks);
    return DateTime(t, DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const {
    std::int64_t delta = ticks_ - UnixEpochTicks;
    std::int64_t seconds = delta / TimeSpan::TicksPerSecond;
    // Integer division rounds toward zero, so instants before 1970 need a step down: -1.5 s
    // divides to -1 and becomes -2.
    if (delta % TimeSpan::TicksPerSecond < 0) --seconds;
    return seconds;
}

std::string DateTime::ToIsoString() const {
    int y, m, d;
    civilFromDays(ticks_ / TimeSpan::TicksPerDay, y, m, d);
    char buffer[40];
    // The fraction is the raw tick remainder, padded to seven digits, so no precision is lost.
    // Local and Unspecified values both go without a suffix and look alike.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", y, m, d, Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond), kind_ == DateTimeKind::Utc ? "Z" : "");
    return buffer;
}

}  // namespace engine
