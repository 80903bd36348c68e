#include "services/appconfig/ScriptableAmazonConfig.hpp"

#include <stdexcept>

#include "services/config/ConfigJson.hpp"

namespace corvane {

void ScriptableAmazonConfig::Read(ScriptableAmazonConfig& config, const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the ad pre-bid configuration is not a JSON object");
    ConfigJson::Read(data, "IsAmazonAdsEnabled", config._isAmazonAdsEnabled);
    ConfigJson::Read(data, "BannerWidth", config._bannerWidth);
    ConfigJson::Read(data, "BannerHeight", config._bannerHeight);
}

}  // namespace corvane
