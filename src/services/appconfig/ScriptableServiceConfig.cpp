/*
 * Loads the settings of the outside services from JSON and refreshes three of them from remote
 * values. Read stores each member directly in its field and rebuilds the list of XpromoEntries
 * when the file has one. Update then writes over some of the same fields, so it belongs after
 * Read.
 */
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
    ConfigJson::Read(data, "AggregatedRevenueEventsEnabled", config._aggregatedRevenueEventsEnabled);
    ConfigJson::Read(data, "AdjustSecretId", config._adjustSecretId);
    // The names count from 1 and the array from 0; the getters in the header use the same shift,
    // so both must change together.
    ConfigJson::Read(data, "AdjustSecretInfo1", config._adjustSecretInfo[0]);
    ConfigJson::Read(data, "AdjustSecretInfo2", config._adjustSecretInfo[1]);
    ConfigJson::Read(data, "AdjustSecretInfo3", config._adjustSecretInfo[2]);
    ConfigJson::Read(data, "AdjustSecretInfo4", config._adjustSecretInfo[3]);
    ConfigJson::Read(data, "AdjustLogLevel", config._adjustLogLevel);
    ConfigJson::Read(data, "AdjustLevelComplete", config._adjustLevelComplete);
    ConfigJson::Read(data, "AdjustConversionValue", config._adjustConversionValue);
    ConfigJson::Read(data, "AdjustAggregatedRevenueFacebook", config._adjustAggregatedRevenueFacebook);
    ConfigJson::Read(data, "AdjustAggregatedRevenueTikTok", config._adjustAggregatedRevenueTikTok);
    ConfigJson::Read(data, "AdjustAggregatedRevenueSnapchat", config._adjustAggregatedRevenueSnapchat);
    ConfigJson::Read(data, "IapStoreCommission", config._iapStoreCommission);
    if (data.contains("XpromoEntries")) {
        const nlohmann::json& entries = data["XpromoEntries"];
        if (!entries.is_array()) ConfigJson::Fail("XpromoEntries", "a list of entries", entries);
        // A list in the file replaces the old one, and an empty list clears it; a missing member
        // keeps it. Clearing waits until the value is known to be a list.
        config._xpromoEntries.clear();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const nlohmann::json& item = entries[i];
            if (!item.is_object()) ConfigJson::Fail(ConfigJson::Item("XpromoEntries", i), "an object", item);
            // Created for each item, so a member missing from one entry cannot take over the
            // previous entry's value.
            XpromoEntry entry;
            try {
                ConfigJson::Read(item, "Name", entry.Name);
                ConfigJson::Read(item, "AppStoreAppId", entry.AppStoreAppId);
                ConfigJson::Read(item, "GooglePlayAppId", entry.GooglePlayAppId);
                ConfigJson::Read(item, "AndroidTracker", entry.AndroidTracker);
                ConfigJson::Read(item, "iOSTracker", entry.iOSTracker);
                ConfigJson::Read(item, "VideoClip", entry.VideoClip);
            } catch (const std::exception& error) {
                // Adds the position, so a bad clip in the third entry is reported under
                // "XpromoEntries[2]". The two entries before it are already stored by then.
                ConfigJson::Within(ConfigJson::Item("XpromoEntries", i), error);
            }
            config._xpromoEntries.push_back(std::move(entry));
        }
    }
}

}  // namespace corvane

namespace corvane {

// The other settings, such as tokens and keys, have no remote key and stay as loaded.
void ScriptableServiceConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("Service_AggregatedRevenueEventsEnabled", "aggregatedRevenueEventsEnabled",
                _aggregatedRevenueEventsEnabled);
    remote.Read("Service_RevenueThresholdsRequestUrl", "revenueThresholdsRequestUrl", _revenueThresholdsRequestUrl);
    remote.Read("Service_IapStoreCommission", "iapStoreCommission", _iapStoreCommission);
}

}  // namespace corvane
