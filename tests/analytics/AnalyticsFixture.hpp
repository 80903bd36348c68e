/*
 * Builds a tracking hub, with consent granted, over a configuration whose answers a test can
 * change, and gives helpers for comparing what the hub sent. The fake configuration hands out
 * references to its public fields, so a value assigned in a test is what the next getter call
 * returns. Shape reduces recorded parameters to names and kinds, and FirebaseEvent searches the
 * events held by the proxy.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "../tracking/TrackingFixture.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

// A service configuration with distinctive dummy tokens.
class FakeServiceConfig final : public corvane::IServiceConfig, public corvane::ITrackingServiceConfig {
public:
    // Nothing to fetch: the values are the fields below.
    void Update() override {}
    const std::string& AdjustAppToken() const override { return appToken; }
    bool AggregatedRevenueEventsEnabled() const override { return eventsEnabled; }
    const std::string& RevenueThresholdsRequestUrl() const override { return thresholdsUrl; }
    const std::string& MaxSdkKey() const override { return none; }
    const std::string& AdjustConversionValue() const override { return conversionToken; }
    const std::string& AdjustLevelComplete() const override { return levelToken; }
    const std::string& AdjustAggregatedRevenueFacebook() const override { return fbToken; }
    const std::string& AdjustAggregatedRevenueTikTok() const override { return ttToken; }
    const std::string& AdjustAggregatedRevenueSnapchat() const override { return spToken; }
    float IapStoreCommission() const override { return commission; }
    const std::vector<corvane::XpromoEntry>& XpromoEntries() const override { return xpromo; }

    std::string appToken = "testAppTok123";
    bool eventsEnabled = true;
    std::string thresholdsUrl;
    std::string none;
    std::string conversionToken = "tokConv01";
    std::string levelToken = "tokLevel1";
    std::string fbToken = "tokAggFb1";
    std::string ttToken = "tokAggTt1";
    std::string spToken = "tokAggSp1";
    float commission = 0.3f;
    std::vector<corvane::XpromoEntry> xpromo;
};

// Parameters as "name:kind" with kind s (text), i (integer) or d (double), joined by commas.
inline std::string Shape(const std::vector<sdk::Parameter>& parameters) {
    std::string text;
    for (const auto& p : parameters) {
        if (!text.empty()) text += ",";
        // A text id followed by an integer level gives "id:s,level:i"; whatever is neither text
        // nor integer counts as d.
        text += p.Name() + ":" + (p.IsString() ? "s" : p.IsLong() ? "i" : "d");
    }
    return text;
}

// Absent and empty parameters both give an empty text, so this form can't tell them apart. A value
// that isn't text shows as ?, which makes a comparison with an expected s fail.
inline std::string Shape(const std::optional<sdk::FacebookAppEvents::Parameters>& parameters) {
    std::string text;
    if (!parameters) return text;
    for (const auto& [name, value] : *parameters) {
        if (!text.empty()) text += ",";
        text += name + ":" + (std::holds_alternative<std::string>(value) ? "s" : "?");
    }
    return text;
}

// A hub with consent over the fake configuration, the SDK stand-ins cleared.
class AnalyticsFixture : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        hub = std::make_unique<corvane::Tracking>(&config, proxy);
        hub->SetGdprConsent(true);
    }

    // Gives the first event of that name, or null. The pointer leads into proxy->events and is
    // good for as long as that element stays there.
    const RecordingProxy::Event* FirebaseEvent(const std::string& name) const {
        for (const auto& e : proxy->events)
            if (e.name == name) return &e;
        return nullptr;
    }

    FakeServiceConfig config;
};
