#pragma once

#include <cstdint>

#include "services/config/IRemoteConfig.hpp"

#include <string>

namespace corvane {

// Identifiers and switches of the outside services (attribution, ad mediation, revenue reporting).
// The values come from the authored asset; tunable through remote configuration (prefix "Service").
class IServiceConfig : public virtual IRemoteConfig {
    static const std::string& NoText() {
        static const std::string none;
        return none;
    }

public:
    // The attribution service's app token, given when the attribution SDK starts.
    virtual const std::string& AdjustAppToken() const = 0;
    // Switches the aggregated revenue events on ("Service_AggregatedRevenueEventsEnabled").
    virtual bool AggregatedRevenueEventsEnabled() const = 0;
    // Address of the revenue-thresholds request made at start ("Service_RevenueThresholdsRequestUrl").
    virtual const std::string& RevenueThresholdsRequestUrl() const = 0;
    // The ad mediation SDK key.
    virtual const std::string& MaxSdkKey() const = 0;
    // Which ad provider serves: "debug" (simulated ads) or "max" (the mediation SDK).
    virtual const std::string& AdProvider() const {
        static const std::string debug = "debug";
        return debug;
    }
    // Where the banner sits: 0 top, 1 bottom.
    virtual int32_t BannerPosition() const { return 1; }
    virtual const std::string& AndroidBannerAdUnitId() const { return NoText(); }
    virtual const std::string& AndroidInterstitialAdUnitId() const { return NoText(); }
    virtual const std::string& AndroidRewardedAdUnitId() const { return NoText(); }
};

}  // namespace corvane
