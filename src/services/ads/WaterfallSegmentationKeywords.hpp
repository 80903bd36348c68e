#pragma once

#include <string>
#include <utility>
#include <vector>

namespace corvane {

// The kinds of targeting keyword the ad service sends with the mediation waterfall.
enum class WaterfallSegmentationKeywords : int {
    Dai = 0,  // whole days since install
    Country = 1,
    AppVersion = 2,
};

// The keyword name configured for one kind.
struct KeywordStringMatch {
    WaterfallSegmentationKeywords Keyword = WaterfallSegmentationKeywords::Dai;
    std::string KeywordString;
};

// Targeting keywords in insertion order: (keyword, value).
using TargetingKeywords = std::vector<std::pair<std::string, std::string>>;

}  // namespace corvane
