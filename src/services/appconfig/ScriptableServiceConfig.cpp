#include "services/appconfig/ScriptableServiceConfig.hpp"

#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

std::vector<std::string> ScriptableServiceConfig::Read(ScriptableServiceConfig& config, const nlohmann::json& data) {
    std::vector<std::string> errors;
    if (!data.is_object()) {
        errors.push_back("the service configuration is not a JSON object");
        return errors;
    }
    auto text = [&](const char* name, std::string& field) {
        if (!data.contains(name)) return;
        if (data[name].is_string()) field = data[name].get<std::string>();
        else errors.push_back(std::string(name) + " could not be read: a string expected");
    };
    text("AdjustAppToken", config._adjustAppToken);
    text("RevenueThresholdsRequestUrl", config._revenueThresholdsRequestUrl);
    text("MaxSdkKey", config._maxSdkKey);
    if (data.contains("AggregatedRevenueEventsEnabled")) {
        if (data["AggregatedRevenueEventsEnabled"].is_boolean())
            config._aggregatedRevenueEventsEnabled = data["AggregatedRevenueEventsEnabled"].get<bool>();
        else
            errors.push_back("AggregatedRevenueEventsEnabled could not be read: true or false expected");
    }
    return errors;
}

}  // namespace corvane

namespace corvane {

void ScriptableServiceConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Service_AggregatedRevenueEventsEnabled", "aggregatedRevenueEventsEnabled", _aggregatedRevenueEventsEnabled);
    remote.Read("Service_RevenueThresholdsRequestUrl", "revenueThresholdsRequestUrl", _revenueThresholdsRequestUrl);
}

}  // namespace corvane
