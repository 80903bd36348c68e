/*
 * Derives UTC from a base time plus a fixed offset, and local time from that UTC. The base is
 * either the live system clock or the start time advanced by the engine's game time. Sums are made
 * in double and pass through Clamp before they become ticks again.
 */
#include "services/time/SteppedClockTimeProvider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"

namespace corvane {

namespace {

// Bounds are tested before the cast because converting an out-of-range double to an integer is
// undefined. The negated first test also sends NaN to MinTicks.
int64_t Clamp(double ticks) {
    if (!(ticks > static_cast<double>(engine::DateTime::MinTicks))) return engine::DateTime::MinTicks;
    if (ticks >= static_cast<double>(engine::DateTime::MaxTicks)) return engine::DateTime::MaxTicks;
    return static_cast<int64_t>(ticks);
}

}  // namespace

SteppedClockTimeProvider::SteppedClockTimeProvider(double offsetSeconds, bool followFrames)
    : _offsetTicks(Clamp(std::round(offsetSeconds * engine::TimeSpan::TicksPerSecond))),
      _followFrames(followFrames),
      _startTicks(engine::DateTime::UtcNow().Ticks()),
      _startGameTime(engine::Time::unscaledTime()) {
    // Clamp cuts off at MinTicks, so a negative offset is clamped by its size and negated after:
    // -2 seconds becomes minus 2 * TicksPerSecond.
    if (offsetSeconds < 0) _offsetTicks = -Clamp(std::round(-offsetSeconds * engine::TimeSpan::TicksPerSecond));
}

engine::DateTime SteppedClockTimeProvider::UtcNow() const {
    // With a game time of 1.5 at construction and 4.0 now, the followed clock stands 2.5 seconds
    // after its start, plus the offset.
    const double base = _followFrames
                            ? static_cast<double>(_startTicks) +
                                  (engine::Time::unscaledTime() - _startGameTime) * engine::TimeSpan::TicksPerSecond
                            : static_cast<double>(engine::DateTime::UtcNow().Ticks());
    return engine::DateTime(Clamp(base + static_cast<double>(_offsetTicks)), engine::DateTimeKind::Utc);
}

engine::DateTime SteppedClockTimeProvider::Now() const {
    const engine::DateTime utc = UtcNow();
    // Adding the device's offset can leave the date range near its ends, so the sum is clamped
    // again.
    const int64_t local = Clamp(static_cast<double>(utc.Ticks()) + engine::DateTime::LocalOffset(utc).Ticks());
    return engine::DateTime(local, engine::DateTimeKind::Local);
}

}  // namespace corvane
