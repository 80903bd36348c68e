/*
 * Fetches a JSON document of revenue thresholds and turns it into per-channel data for the revenue
 * service. Download fills the address pattern through BuildUrl, checks the filled address, polls a
 * GET request until it is done and hands the body to Parse, which reads the three channels with
 * ReadChannel and their numbers with ReadFloat. No failure shown here is thrown by these steps:
 * each ends in an empty optional, and the log tells which stage was reached.
 */
#include "analytics/revenue/AggregatedRevenueData.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "async/Waits.hpp"
#include "engine/web/DownloadHandler.hpp"
#include "engine/web/WebRequest.hpp"
#include "services/deeplinks/HttpUtility.hpp"
#include "services/logging/ILogger.hpp"
#include "services/networking/StavoWebResponse.hpp"

namespace corvane {

namespace {

using Json = nlohmann::json;

// An absent or null key leaves the field untouched without a log line, so the caller's initial
// value acts as the default. Only a present value of another type is worth a warning.
void ReadFloat(const Json& object, const char* key, float& field, ILogger& logger) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (it->is_number()) {
        field = it->get<float>();
    } else {
        logger.Warn(std::string("Revenue thresholds: \"") + key + "\" is not a number; it keeps its default.");
    }
}

// An empty result means the channel is not configured, and the service then never sends an event
// for it. A channel without a threshold object is still returned, but it sends nothing either.
std::optional<AggregatedRevenueChannelData> ReadChannel(const Json& channels, const char* key, ILogger& logger) {
    const auto it = channels.find(key);
    if (it == channels.end() || it->is_null()) return std::nullopt;
    if (!it->is_object()) {
        logger.Warn(std::string("Revenue thresholds: channel \"") + key + "\" is not an object; it is left out.");
        return std::nullopt;
    }
    AggregatedRevenueChannelData channel;
    if (const auto type = it->find("type"); type != it->end() && type->is_string())
        channel.Type = type->get<std::string>();
    if (const auto threshold = it->find("threshold"); threshold != it->end() && threshold->is_object()) {
        AggregatedRevenueChannelThresholdData data;
        ReadFloat(*threshold, "minRevenuePercentile", data.Percentile, logger);
        ReadFloat(*threshold, "ltvMinRevenueThreshold", data.MinRevenueEventThreshold, logger);
        ReadFloat(*threshold, "ltvIntervalThreshold", data.RevenueEventIntervalThreshold, logger);
        channel.Threshold = data;
    }
    return channel;
}

void Fill(std::string& text, const std::string& placeholder, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

std::optional<AggregatedRevenueData> AggregatedRevenueData::Parse(std::string_view text, ILogger& logger) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests, instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    AggregatedRevenueData data;
    if (const auto channels = json.find("channels"); channels != json.end() && channels->is_object()) {
        AggregatedRevenueChannels read;
        read.Facebook = ReadChannel(*channels, "fb", logger);
        read.TikTok = ReadChannel(*channels, "tt", logger);
        read.Snapchat = ReadChannel(*channels, "sp", logger);
        data.Channels = read;
    }
    return data;
}

std::string AggregatedRevenueData::BuildUrl(const std::string& urlPattern, const std::string& bundleId,
                                            const std::string& region) {
    std::string url = urlPattern;
    Fill(url, "{0}", HttpUtility::UrlEncode(bundleId));
    Fill(url, "{1}", "android");
    Fill(url, "{2}", HttpUtility::UrlEncode(region));
    return url;
}

// The strings are taken by value because the coroutine goes on after its caller's arguments may be
// gone. The logger is only referenced and must outlive the task.
async::Task<std::optional<AggregatedRevenueData>> AggregatedRevenueData::Download(std::string urlPattern,
                                                                                  std::string bundleId,
                                                                                  std::string region, ILogger& logger) {
    if (urlPattern.empty()) {
        logger.Info("No revenue thresholds address is configured.");
        co_return std::nullopt;
    }
    const std::string url = BuildUrl(urlPattern, bundleId, region);
    // The check runs on the filled address, not on the pattern, so what is tested is exactly what
    // is requested.
    if (!HttpUtility::IsAllowedServiceUrl(url)) {
        logger.Error("The revenue thresholds address is not an https address; no request is made: " +
                     HttpUtility::WithoutQuery(url));
        co_return std::nullopt;
    }
    auto request = std::make_unique<engine::WebRequest>(url, "GET");
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerBuffer>());
    request->SetTimeout(3);
    logger.Info("SendWebRequest");
    request->SendWebRequest();
    while (!request->isDone()) co_await async::Delay(0.033);
    // The response is built while the request still exists; Dispose comes after it.
    const StavoWebResponse response(*request);
    request->Dispose();
    std::optional<AggregatedRevenueData> data;
    if (response.Success() && response.Response()) {
        logger.Info("Success: " + *response.Response());
        data = Parse(*response.Response(), logger);
    }
    // Covers both a failed request and a body that is not a JSON object; in the second case the
    // "Success" line with the body comes first.
    if (!data) logger.Info("Failed!");
    co_return data;
}

}  // namespace corvane
