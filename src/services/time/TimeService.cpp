/*
 * Passes clock calls to a provider that is fixed at construction, and holds one replaceable shared
 * instance. Instance builds a default one when the slot is empty, while SetInstance puts in
 * another. Both register the same reset hook, which empties the slot. The countdown text depends
 * only on its two dates and uses no provider.
 */
#include "services/time/TimeService.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/StaticReset.hpp"
#include "services/time/StavoTimeProvider.hpp"

namespace corvane {

std::shared_ptr<TimeService> TimeService::instance_;

// Rejecting null here lets the forwarding methods use the provider without a check.
TimeService::TimeService(std::shared_ptr<ITimeProvider> provider) : provider_(std::move(provider)) {
    if (!provider_) {
        throw std::invalid_argument("TimeService: a time provider is required");
    }
}

TimeService& TimeService::Instance() {
    if (!instance_) {
        engine::StaticReset::Register("TimeService", [] { StaticReload(); });
        instance_ = std::make_shared<TimeService>(std::make_shared<StavoTimeProvider>());
    }
    return *instance_;
}

// The slot gives up its share of the old instance, so a reference obtained earlier from Instance
// stays valid only while someone else owns that object. After nullptr the next Instance call
// builds the default again.
void TimeService::SetInstance(std::shared_ptr<TimeService> instance) {
    engine::StaticReset::Register("TimeService", [] { StaticReload(); });
    instance_ = std::move(instance);
}

void TimeService::StaticReload() { instance_.reset(); }

engine::DateTime TimeService::Now() const { return provider_->Now(); }
engine::DateTime TimeService::UtcNow() const { return provider_->UtcNow(); }
float TimeService::DeltaTime() const { return provider_->DeltaTime(); }
float TimeService::TimeScale() const { return provider_->TimeScale(); }
void TimeService::SetTimeScale(float value) { provider_->SetTimeScale(value); }

std::string TimeService::GetReadableTimeSpan(const engine::DateTime& startDate, const engine::DateTime& endDate) {
    const engine::TimeSpan span = endDate - startDate;
    const int64_t ticks = span.Ticks();
    // Whole totals in exact tick arithmetic; the bounds are included (exactly one day gives "1d 0h").
    if (ticks >= engine::TimeSpan::TicksPerDay) {
        // The total is divided for the first number and the leftover component gives the second:
        // 53 hours are 2 whole days and 5 hours, "2d 5h".
        return std::to_string(ticks / engine::TimeSpan::TicksPerDay) + "d " + std::to_string(span.Hours()) + "h";
    }
    // Units are tested from the largest down, so a span that gets here is shorter than a day.
    if (ticks >= engine::TimeSpan::TicksPerHour) {
        return std::to_string(ticks / engine::TimeSpan::TicksPerHour) + "h " + std::to_string(span.Minutes()) + "m";
    }
    if (ticks >= engine::TimeSpan::TicksPerMinute) {
        return std::to_string(ticks / engine::TimeSpan::TicksPerMinute) + "m " + std::to_string(span.Seconds()) + "s";
    }
    // A negative span fails the tests above and ends here; -5 seconds has a seconds component of
    // -5, which is raised to 0.
    return std::to_string(std::max(span.Seconds(), 0)) + "s";
}

}  // namespace corvane
