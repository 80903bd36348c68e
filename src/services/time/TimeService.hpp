#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.hpp"
#include "services/time/ITimeProvider.hpp"
#include "services/time/ITimeService.hpp"

namespace corvane {

// The system's clock: forwards to its provider and formats countdowns for display.
class TimeService : public ITimeService {
public:
    explicit TimeService(std::shared_ptr<ITimeProvider> provider);

    // The single instance, created on first use over a new StavoTimeProvider.
    static TimeService& Instance();
    // Replaces the single instance (a different clock source); nullptr forgets it.
    static void SetInstance(std::shared_ptr<TimeService> instance);
    // Static reset hook.
    static void StaticReload();

    engine::DateTime Now() const override;
    engine::DateTime UtcNow() const override;
    float DeltaTime() const override;
    float TimeScale() const;
    void SetTimeScale(float value);

    // The time from startDate to endDate as a short text: "2d 5h", "3h 7m", "12m 0s" or "45s" (whole days,
    // hours or minutes of the total, then the next component; "0s" for a zero or negative span).
    static std::string GetReadableTimeSpan(const engine::DateTime& startDate, const engine::DateTime& endDate);

    ITimeProvider& Provider() const { return *provider_; }

private:
    std::shared_ptr<ITimeProvider> provider_;
    static std::shared_ptr<TimeService> instance_;
};

}  // namespace corvane
