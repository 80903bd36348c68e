#pragma once

#include "engine/DateTime.hpp"

namespace corvane {

// The one clock of the system: game logic asks it, never the engine or the operating system.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual engine::DateTime Now() const = 0;     // local time
    virtual engine::DateTime UtcNow() const = 0;  // UTC time
    virtual float DeltaTime() const = 0;          // seconds since the previous frame
};

}  // namespace corvane
