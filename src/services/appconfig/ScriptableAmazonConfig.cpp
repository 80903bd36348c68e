#include "services/appconfig/ScriptableAmazonConfig.hpp"

namespace corvane {

std::vector<std::string> ScriptableAmazonConfig::Read(ScriptableAmazonConfig& config, const nlohmann::json& data) {
    std::vector<std::string> errors;
    if (!data.is_object()) {
        errors.push_back("the ad pre-bid configuration is not a JSON object");
        return errors;
    }
    if (data.contains("IsAmazonAdsEnabled")) {
        if (data["IsAmazonAdsEnabled"].is_boolean()) config._isAmazonAdsEnabled = data["IsAmazonAdsEnabled"].get<bool>();
        else errors.push_back("IsAmazonAdsEnabled could not be read: true or false expected");
    }
    auto number = [&](const char* name, int32_t& field) {
        if (!data.contains(name)) return;
        if (data[name].is_number_integer()) field = data[name].get<int32_t>();
        else errors.push_back(std::string(name) + " could not be read: a whole number expected");
    };
    number("BannerWidth", config._bannerWidth);
    number("BannerHeight", config._bannerHeight);
    return errors;
}

}  // namespace corvane
