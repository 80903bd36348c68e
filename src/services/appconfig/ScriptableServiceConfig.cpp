#include "services/appconfig/ScriptableServiceConfig.hpp"

#include <stdexcept>

#include "services/config/ConfigJson.hpp"
#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

void ScriptableServiceConfig::Read(ScriptableServiceConfig& config, const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the service configuration is not a JSON object");
    ConfigJson::Read(data, "AdjustAppToken", config._adjustAppToken);
    ConfigJson::Read(data, "RevenueThresholdsRequestUrl", config._revenueThresholdsRequestUrl);
    ConfigJson::Read(data, "MaxSdkKey", config._maxSdkKey);
    ConfigJson::Read(data, "AdProvider", config._adProvider);
    ConfigJson::Read(data, "BannerPosition", config._bannerPosition);
    ConfigJson::Read(data, "AndroidBannerAdUnitId", config._androidBannerAdUnitId);
    ConfigJson::Read(data, "AndroidInterstitialAdUnitId", config._androidInterstitialAdUnitId);
    ConfigJson::Read(data, "AndroidRewardedAdUnitId", config._androidRewardedAdUnitId);
    ConfigJson::Read(data, "AggregatedRevenueEventsEnabled", config._aggregatedRevenueEventsEnabled);
}

}  // namespace corvane

namespace corvane {

void ScriptableServiceConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Service_AggregatedRevenueEventsEnabled", "aggregatedRevenueEventsEnabled",
                _aggregatedRevenueEventsEnabled);
    remote.Read("Service_RevenueThresholdsRequestUrl", "revenueThresholdsRequestUrl", _revenueThresholdsRequestUrl);
}

}  // namespace corvane
