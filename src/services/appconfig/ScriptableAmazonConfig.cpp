/*
 * Fills the ad pre-bid configuration from its JSON object: Read takes the switch and banner size
 * itself and hands each platform's object of ids to ReadDevice, so both platforms follow the same
 * rules.
 */
#include "services/appconfig/ScriptableAmazonConfig.hpp"

#include <stdexcept>

#include "services/config/ConfigJson.hpp"

namespace corvane {

namespace {
void ReadDevice(const nlohmann::json& data, const char* name, AmazonAdsDeviceConfiguration& device) {
    // Indexing a const JSON object with an absent key is undefined in nlohmann::json, so this test
    // must come first; a missing platform keeps its current ids.
    if (!data.contains(name)) return;
    const nlohmann::json& value = data[name];
    if (!value.is_object()) ConfigJson::Fail(name, "an object of ids", value);
    try {
        ConfigJson::Read(value, "AppID", device.AppID);
        ConfigJson::Read(value, "BannerSlotUuid", device.BannerSlotUuid);
        ConfigJson::Read(value, "VideoInterstitialSlotUuid", device.VideoInterstitialSlotUuid);
        ConfigJson::Read(value, "RewardedVideoSlotUuid", device.RewardedVideoSlotUuid);
    } catch (const std::exception& error) {
        // Adds the platform to the error, since "AppID" alone would fit both.
        ConfigJson::Within(name, error);
    }
}
}  // namespace

void ScriptableAmazonConfig::Read(ScriptableAmazonConfig& config, const nlohmann::json& data) {
    if (!data.is_object()) throw std::runtime_error("the ad pre-bid configuration is not a JSON object");
    ConfigJson::Read(data, "IsAmazonAdsEnabled", config._isAmazonAdsEnabled);
    ConfigJson::Read(data, "BannerWidth", config._bannerWidth);
    ConfigJson::Read(data, "BannerHeight", config._bannerHeight);
    ReadDevice(data, "AndroidConfiguration", config._androidConfiguration);
    ReadDevice(data, "iOSConfiguration", config._iOSConfiguration);
}

}  // namespace corvane
