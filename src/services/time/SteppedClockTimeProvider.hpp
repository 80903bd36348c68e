#pragma once

#include <cstdint>

#include "engine/DateTime.hpp"
#include "services/time/StavoTimeProvider.hpp"

namespace corvane {

// The clock of a run: the system time moved by an offset and, where frames are stepped (headless), following
// the frames' game time from the real time at start, so that a headless run's seconds are its clock's
// seconds (cooldowns and recharges then agree with the frames however fast they compute). Local time is
// the UTC time with the device's offset. Times are held in the date range.
class SteppedClockTimeProvider : public StavoTimeProvider {
public:
    // `followFrames`: UTC = the UTC time at construction + offset + the engine's unscaled game time.
    SteppedClockTimeProvider(double offsetSeconds, bool followFrames);

    engine::DateTime Now() const override;
    engine::DateTime UtcNow() const override;

private:
    int64_t _offsetTicks;
    bool _followFrames;
    int64_t _startTicks;
    double _startGameTime;
};

}  // namespace corvane
