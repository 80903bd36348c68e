#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/helpers/SearchableDataAsset.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

namespace corvane {

// The service configuration data asset: identifiers and switches of the outside services, read from its
// data file (members named like the properties; missing ones keep their defaults).
class ScriptableServiceConfig : public engine::Cloneable<ScriptableServiceConfig, engine::Component>,
                                public SearchableDataAsset,
                                public IServiceConfig,
                                public ITrackingServiceConfig {
public:
    ScriptableServiceConfig() = default;
    ScriptableServiceConfig(const ScriptableServiceConfig&) = default;

    // Remote configuration is not wired yet: every value stays as authored.
    // Re-reads "Service_AggregatedRevenueEventsEnabled", "Service_RevenueThresholdsRequestUrl" and
    // "Service_IapStoreCommission".
    void Update() override;

    const std::string& AdjustAppToken() const override { return _adjustAppToken; }
    bool AggregatedRevenueEventsEnabled() const override { return _aggregatedRevenueEventsEnabled; }
    const std::string& RevenueThresholdsRequestUrl() const override { return _revenueThresholdsRequestUrl; }
    const std::string& MaxSdkKey() const override { return _maxSdkKey; }

    int64_t AdjustSecretId() const override { return _adjustSecretId; }
    int64_t AdjustSecretInfo1() const override { return _adjustSecretInfo[0]; }
    int64_t AdjustSecretInfo2() const override { return _adjustSecretInfo[1]; }
    int64_t AdjustSecretInfo3() const override { return _adjustSecretInfo[2]; }
    int64_t AdjustSecretInfo4() const override { return _adjustSecretInfo[3]; }
    int32_t AdjustLogLevel() const override { return _adjustLogLevel; }
    const std::string& AdjustLevelComplete() const override { return _adjustLevelComplete; }
    const std::string& AdjustConversionValue() const override { return _adjustConversionValue; }
    const std::string& AdjustAggregatedRevenueFacebook() const override { return _adjustAggregatedRevenueFacebook; }
    const std::string& AdjustAggregatedRevenueTikTok() const override { return _adjustAggregatedRevenueTikTok; }
    const std::string& AdjustAggregatedRevenueSnapchat() const override { return _adjustAggregatedRevenueSnapchat; }
    float IapStoreCommission() const override { return _iapStoreCommission; }
    const std::vector<XpromoEntry>& XpromoEntries() const override { return _xpromoEntries; }

    // Fills the configuration from its JSON object; a member of the wrong form throws std::runtime_error
    // naming it (a load error).
    static void Read(ScriptableServiceConfig& config, const nlohmann::json& data);

private:
    std::string _adjustAppToken;
    bool _aggregatedRevenueEventsEnabled = false;
    std::string _revenueThresholdsRequestUrl;
    std::string _maxSdkKey;
    int64_t _adjustSecretId = 0;
    int64_t _adjustSecretInfo[4] = {0, 0, 0, 0};
    int32_t _adjustLogLevel = 0;
    std::string _adjustLevelComplete;
    std::string _adjustConversionValue;
    std::string _adjustAggregatedRevenueFacebook;
    std::string _adjustAggregatedRevenueTikTok;
    std::string _adjustAggregatedRevenueSnapchat;
    float _iapStoreCommission = 0.0f;
    std::vector<XpromoEntry> _xpromoEntries;
};

}  // namespace corvane
