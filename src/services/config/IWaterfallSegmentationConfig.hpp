#pragma once

#include <vector>

#include "services/ads/WaterfallSegmentationKeywords.hpp"
#include "services/config/IRemoteConfig.hpp"

namespace corvane {

// Whether the ad service sends the day, version and country keywords with its requests.
// Tunable through remote configuration (prefix "WaterfallSegmentation").
class IWaterfallSegmentationConfig : public virtual IRemoteConfig {
public:
    virtual bool WaterfallSegmentationEnabled() const = 0;
    // The keyword name to use for each keyword kind.
    virtual const std::vector<KeywordStringMatch>& KeywordStringMatches() const = 0;
};

}  // namespace corvane
