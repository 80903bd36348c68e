#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/helpers/SearchableDataAsset.hpp"

namespace corvane {

// The service configuration data asset: identifiers and switches of the outside services, read from its
// data file (members named like the properties; missing ones keep their defaults).
class ScriptableServiceConfig : public engine::Cloneable<ScriptableServiceConfig, engine::Component>,
                                public SearchableDataAsset,
                                public IServiceConfig {
public:
    ScriptableServiceConfig() = default;
    ScriptableServiceConfig(const ScriptableServiceConfig&) = default;

    // Remote configuration is not wired yet: every value stays as authored.
    // Re-reads "Service_AggregatedRevenueEventsEnabled" and "Service_RevenueThresholdsRequestUrl".
    void Update() override;

    const std::string& AdjustAppToken() const override { return _adjustAppToken; }
    bool AggregatedRevenueEventsEnabled() const override { return _aggregatedRevenueEventsEnabled; }
    const std::string& RevenueThresholdsRequestUrl() const override { return _revenueThresholdsRequestUrl; }
    const std::string& MaxSdkKey() const override { return _maxSdkKey; }
    const std::string& AdProvider() const override { return _adProvider; }
    int32_t BannerPosition() const override { return _bannerPosition; }
    const std::string& AndroidBannerAdUnitId() const override { return _androidBannerAdUnitId; }
    const std::string& AndroidInterstitialAdUnitId() const override { return _androidInterstitialAdUnitId; }
    const std::string& AndroidRewardedAdUnitId() const override { return _androidRewardedAdUnitId; }

    // Fills the configuration from its JSON object; a member of the wrong form throws std::runtime_error
    // naming it (a load error).
    static void Read(ScriptableServiceConfig& config, const nlohmann::json& data);

private:
    std::string _adjustAppToken;
    bool _aggregatedRevenueEventsEnabled = false;
    std::string _revenueThresholdsRequestUrl;
    std::string _maxSdkKey;
    std::string _adProvider = "debug";
    int32_t _bannerPosition = 1;
    std::string _androidBannerAdUnitId;
    std::string _androidInterstitialAdUnitId;
    std::string _androidRewardedAdUnitId;
};

}  // namespace corvane
