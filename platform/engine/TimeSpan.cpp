/*
 * Turns fractional amounts of a unit into whole ticks, with one shared range check for all the
 * From* helpers.
 */
#include "engine/TimeSpan.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// FromSeconds(1.5) gives 15,000,000 ticks. NaN is tested first because it would pass both range
// comparisons and reach the cast, which is undefined for it.
TimeSpan fromUnits(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: value is not a number");
    double ticks = std::round(value * ticksPerUnit);
    // The upper bound is 2^63, one more than the largest tick count, hence >=; -2^63 itself still
    // fits. Infinities end here too.
    if (ticks >= 9.2233720368547758e18 || ticks < -9.2233720368547758e18)
        throw std::overflow_error("TimeSpan: value is too large");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return fromUnits(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return fromUnits(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return fromUnits(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return fromUnits(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return fromUnits(value, static_cast<double>(TicksPerMillisecond)); }

}  // namespace engine
