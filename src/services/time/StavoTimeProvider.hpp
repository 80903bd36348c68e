#pragma once

#include "services/time/ITimeProvider.hpp"

namespace corvane {

// The clock over the engine and the operating system: local and UTC system time, the engine's scaled frame
// delta and its global time scale (setting it changes the speed of all scaled engine time).
class StavoTimeProvider : public ITimeProvider {
public:
    engine::DateTime Now() const override;
    engine::DateTime UtcNow() const override;
    float DeltaTime() const override;
    float TimeScale() const override;
    void SetTimeScale(float value) override;
};

}  // namespace corvane
