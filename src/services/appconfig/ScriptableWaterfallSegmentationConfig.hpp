#pragma once

#include <vector>

#include "services/config/IWaterfallSegmentationConfig.hpp"

namespace corvane {

// Whether the ad service sends the day, version and country keywords, and their names. The switch is tunable
// through the remote key "WaterfallSegmentation_WaterfallSegmentationEnabled".
class ScriptableWaterfallSegmentationConfig : public IWaterfallSegmentationConfig {
public:
    // The shipped settings: on, with the names "dai", "country" and "app_version".
    ScriptableWaterfallSegmentationConfig();
    ScriptableWaterfallSegmentationConfig(bool enabled, std::vector<KeywordStringMatch> matches)
        : _waterfallSegmentationEnabled(enabled), _keywordStringMatches(std::move(matches)) {}

    void Update() override;
    bool WaterfallSegmentationEnabled() const override { return _waterfallSegmentationEnabled; }
    const std::vector<KeywordStringMatch>& KeywordStringMatches() const override { return _keywordStringMatches; }

private:
    bool _waterfallSegmentationEnabled = true;
    std::vector<KeywordStringMatch> _keywordStringMatches;
};

}  // namespace corvane
