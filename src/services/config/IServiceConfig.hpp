#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <string>

namespace corvane {

// Identifiers and switches of the outside services (attribution, ad mediation, revenue reporting).
// The values come from the authored asset; tunable through remote configuration (prefix "Service").
class IServiceConfig : public virtual IRemoteConfig {
public:
    // The attribution service's app token, given when the attribution SDK starts.
    virtual const std::string& AdjustAppToken() const = 0;
    // Switches the aggregated revenue events on ("Service_AggregatedRevenueEventsEnabled").
    virtual bool AggregatedRevenueEventsEnabled() const = 0;
    // Address of the revenue-thresholds request made at start ("Service_RevenueThresholdsRequestUrl").
    virtual const std::string& RevenueThresholdsRequestUrl() const = 0;
    // The ad mediation SDK key.
    virtual const std::string& MaxSdkKey() const = 0;
};

}  // namespace corvane
