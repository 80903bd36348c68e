#include "services/extensions/DateTimeExtensions.hpp"

#include <cmath>
#include <stdexcept>

#include "services/time/TimeService.hpp"

namespace corvane {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Rounds to `digits` decimals with ties to even, as the decimal rounding of the runtime does: scale, round
// the scaled value to the nearest whole number (ties to even), scale back. Values too large to carry
// decimals stay as they are.
double RoundToEven(double value, int digits) {
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (std::abs(value) >= 1e16) {
        return value;
    }
    const double power = powers[digits];
    return std::nearbyint(value * power) / power;
}

}  // namespace

int64_t DateTimeExtensions::ToEpochUnixTimestamp(const engine::DateTime& time) {
    const engine::DateTime utc = time.Kind() == engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    return FloorDiv(utc.Ticks() - engine::DateTime::UnixEpochTicks, engine::TimeSpan::TicksPerSecond);
}

int64_t DateTimeExtensions::ToSeconds(const engine::DateTime& time) {
    return (time.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
}

double DateTimeExtensions::SecondsSince(const engine::DateTime& time, int precision) {
    if (precision > 15) {
        throw std::out_of_range("DateTimeExtensions::SecondsSince: rounding digits must be between 0 and 15");
    }
    const double seconds = (TimeService::Instance().UtcNow() - time).TotalSeconds();
    return precision < 0 ? seconds : RoundToEven(seconds, precision);
}

}  // namespace corvane
