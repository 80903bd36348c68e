/*
 * Stores a duration as one signed 64-bit tick count, from which all else is derived. Constructors
 * and the From* helpers turn units into ticks; components and totals divide them back. The
 * arithmetic works on the raw count and does no overflow check.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in 100 ns ticks.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer is not taken for a duration by accident.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Parts need not stay within their usual range: (0, 90, 0) equals (1, 30, 0). The unit
    // constants are 64-bit, so each product is computed in 64 bits.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // With four or five numbers the first one is days, while with three it is hours.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    // The From* helpers round to the nearest tick.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // Components: whole days, then hours 0-23, minutes 0-59, seconds 0-59, milliseconds 0-999 (all carry the
    // span's sign).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Integer division and remainder both round toward zero, which gives each part the sign of the
    // span: -90 minutes reads as Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    // Ticks below a whole millisecond are dropped: 19,999 ticks read as 1.
    constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

    // Totals: the whole span in one unit, with fractions.
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Converting to double before dividing keeps the fraction: 90 minutes give 1.5.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The length without its sign: -5 s becomes 5 s.
    constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) {
        ticks_ += other.ticks_;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan other) {
        ticks_ -= other.ticks_;
        return *this;
    }
    // Compares the tick counts, so a negative span sorts before zero. The defaulted operator also
    // supplies == and !=.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
