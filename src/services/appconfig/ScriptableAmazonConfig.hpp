#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.hpp"
#include "services/config/IAmazonAdsDeviceConfigurations.hpp"
#include "services/config/IAmazonConfig.hpp"
#include "services/helpers/SearchableDataAsset.hpp"

namespace corvane {

// The ad pre-bid configuration data asset, read from its data file (missing members keep their defaults).
class ScriptableAmazonConfig : public engine::Cloneable<ScriptableAmazonConfig, engine::Component>,
                               public SearchableDataAsset,
                               public IAmazonConfig,
                               public IAmazonAdsDeviceConfigurations {
public:
    ScriptableAmazonConfig() = default;
    ScriptableAmazonConfig(const ScriptableAmazonConfig&) = default;

    bool IsAmazonAdsEnabled() const override { return _isAmazonAdsEnabled; }
    const AmazonAdsDeviceConfiguration& AndroidConfiguration() const override { return _androidConfiguration; }
    const AmazonAdsDeviceConfiguration& iOSConfiguration() const override { return _iOSConfiguration; }
    int32_t BannerWidth() const override { return _bannerWidth; }
    int32_t BannerHeight() const override { return _bannerHeight; }

    // Fills the configuration from its JSON object; a member of the wrong form throws std::runtime_error
    // naming it (a load error).
    static void Read(ScriptableAmazonConfig& config, const nlohmann::json& data);

private:
    bool _isAmazonAdsEnabled = false;
    AmazonAdsDeviceConfiguration _androidConfiguration;
    AmazonAdsDeviceConfiguration _iOSConfiguration;
    int32_t _bannerWidth = 320;
    int32_t _bannerHeight = 50;
};

}  // namespace corvane
