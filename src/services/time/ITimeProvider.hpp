#pragma once

#include "services/time/ITimeService.hpp"

namespace corvane {

// The exchangeable clock source behind the time service.
class ITimeProvider : public ITimeService {
public:
    float DeltaTime() const override = 0;
    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float value) = 0;
};

}  // namespace corvane
