#pragma once

#include "services/config/IRemoteConfig.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "services/config/XpromoEntry.hpp"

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

    // The attribution SDK's app secret (its id and four parts) and log level. Secrets: never logged.
    virtual int64_t AdjustSecretId() const { return 0; }
    virtual int64_t AdjustSecretInfo1() const { return 0; }
    virtual int64_t AdjustSecretInfo2() const { return 0; }
    virtual int64_t AdjustSecretInfo3() const { return 0; }
    virtual int64_t AdjustSecretInfo4() const { return 0; }
    virtual int32_t AdjustLogLevel() const { return 0; }
    // Attribution event tokens: the level-complete event and the three aggregated-revenue channel events.
    virtual const std::string& AdjustLevelComplete() const { return Empty(); }
    virtual const std::string& AdjustAggregatedRevenueFacebook() const { return Empty(); }
    virtual const std::string& AdjustAggregatedRevenueTikTok() const { return Empty(); }
    virtual const std::string& AdjustAggregatedRevenueSnapchat() const { return Empty(); }
    // Share of a purchase kept by the store, as a fraction ("Service_IapStoreCommission").
    virtual float IapStoreCommission() const { return 0.0f; }
    // The games the cross-promotion tile advertises, in configuration order.
    virtual const std::vector<XpromoEntry>& XpromoEntries() const {
        static const std::vector<XpromoEntry> none;
        return none;
    }

private:
    static const std::string& Empty() {
        static const std::string none;
        return none;
    }
};

}  // namespace corvane
