/*
 * Starts with the built-in keyword names and lets Update() read the on/off switch from the shared
 * remote values; no remote key is read for the names.
 */
#include "services/appconfig/ScriptableWaterfallSegmentationConfig.hpp"

#include "services/config/RemoteConfigReader.hpp"

namespace corvane {

// The switch is not set here, so its in-class default, true, applies.
ScriptableWaterfallSegmentationConfig::ScriptableWaterfallSegmentationConfig()
    : _keywordStringMatches{{WaterfallSegmentationKeywords::Dai, "dai"},
                            {WaterfallSegmentationKeywords::Country, "country"},
                            {WaterfallSegmentationKeywords::AppVersion, "app_version"}} {}

void ScriptableWaterfallSegmentationConfig::Update() {
    const RemoteConfigReader remote(RemoteConfigReader::SharedValues());
    remote.Read("WaterfallSegmentation_WaterfallSegmentationEnabled", "waterfallSegmentationEnabled",
                _waterfallSegmentationEnabled);
}

}  // namespace corvane
