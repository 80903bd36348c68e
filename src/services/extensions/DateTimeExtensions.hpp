#pragma once

#include <cstdint>

#include "engine/DateTime.hpp"

namespace corvane {

class DateTimeExtensions {
public:
    // Whole seconds since 1970-01-01 00:00 UTC of the instant, rounded down; a UTC time is taken as it is, a
    // local or unspecified one is converted with the device's time zone first.
    static int64_t ToEpochUnixTimestamp(const engine::DateTime& time);
    // Seconds from 1970-01-01 00:00 to the time, fractions cut towards zero, with no conversion of its kind.
    static int64_t ToSeconds(const engine::DateTime& time);
    // The time service's UTC now minus the time, in seconds, rounded to `precision` decimal digits (ties to
    // the even digit) when precision is 0 or more, unrounded when negative. More than 15 digits is an error.
    static double SecondsSince(const engine::DateTime& time, int precision);
};

}  // namespace corvane
