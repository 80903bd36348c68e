#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/TimeSpan.hpp"

namespace engine {

enum class DateTimeKind {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

// A calendar date and time in 100 ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian), with a kind.
// Ticks round-trip exactly; comparison and subtraction look at the ticks only (not the kind).
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks of 1970-01-01 00:00:00.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside [MinTicks, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for an invalid date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The current time. Tests may replace the source (ticks of UTC); Now converts it with the local offset,
    // which tests may also fix.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static void SetUtcNowForTests(std::optional<DateTime> utcNow);
    static void SetLocalOffsetForTests(std::optional<TimeSpan> offset);
    // Offset of local time from UTC at the given UTC instant.
    static TimeSpan LocalOffset(const DateTime& utc);

    static DateTime MinValue() { return DateTime(MinTicks); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromUnixSeconds(std::int64_t seconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime FromBinaryTicks(std::int64_t ticks, DateTimeKind kind) { return DateTime(ticks, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Arithmetic keeps the kind; each throws std::out_of_range past the representable range.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
    DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
    DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
    DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
    DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
    DateTime AddMonths(int months) const;  // clamps the day to the target month
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // Conversions: a Utc value stays, Unspecified counts as local for ToUniversalTime and as UTC for
    // ToLocalTime; SpecifyKind changes only the kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    static DateTime SpecifyKind(const DateTime& value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

    // Seconds since 1970-01-01 of the ticks as they are (no kind conversion), truncated toward negative infinity.
    std::int64_t ToUnixSeconds() const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff", with "Z" for Utc.
    std::string ToIsoString() const;

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
