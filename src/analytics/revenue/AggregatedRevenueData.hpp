#pragma once

#include <cfloat>
#include <optional>
#include <string>
#include <string_view>

#include "async/Task.hpp"

namespace corvane {

class ILogger;

// A channel's thresholds in US dollars. A missing threshold keeps the largest float, so its event never comes.
struct AggregatedRevenueChannelThresholdData {
    float Percentile = 0.0f;                        // "minRevenuePercentile": reported only
    float MinRevenueEventThreshold = FLT_MAX;       // "ltvMinRevenueThreshold": the first event
    float RevenueEventIntervalThreshold = FLT_MAX;  // "ltvIntervalThreshold": every later event
};

struct AggregatedRevenueChannelData {
    std::string Type;  // "type": sent with every event as "threshold_source"
    std::optional<AggregatedRevenueChannelThresholdData> Threshold;
};

struct AggregatedRevenueChannels {
    std::optional<AggregatedRevenueChannelData> Facebook;  // "fb"
    std::optional<AggregatedRevenueChannelData> TikTok;    // "tt"
    std::optional<AggregatedRevenueChannelData> Snapchat;  // "sp"
};

// The downloaded threshold document.
struct AggregatedRevenueData {
    std::optional<AggregatedRevenueChannels> Channels;

    // Reads a document; none when the text is not a JSON object. Unknown keys are ignored; a member of the
    // wrong type keeps its default and is logged.
    static std::optional<AggregatedRevenueData> Parse(std::string_view text, ILogger& logger);

    // Downloads the document: the pattern's {0}, {1} and {2} become the bundle identifier, "android" and the
    // region (each percent-encoded); a GET with a 3 s time-out, checked every 33 ms. Not an https address
    // (plain http only to a loopback host), a failed request or a body that is no document: none.
    static async::Task<std::optional<AggregatedRevenueData>> Download(std::string urlPattern, std::string bundleId,
                                                                      std::string region, ILogger& logger);
    // The filled address.
    static std::string BuildUrl(const std::string& urlPattern, const std::string& bundleId, const std::string& region);
};

}  // namespace corvane
