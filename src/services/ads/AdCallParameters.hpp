#pragma once

#include <string>

namespace corvane {

// Names who asks for an advertisement and where: the requesting feature, the placement and a free detail
// (an item id). Every field is a text, never null.
struct AdCallParameters {
    std::string Feature;
    std::string AdLocation;
    std::string Details;

    AdCallParameters() = default;
    AdCallParameters(const char* feature, const char* adLocation, const char* details = nullptr)
        : Feature(feature ? feature : ""), AdLocation(adLocation ? adLocation : ""), Details(details ? details : "") {}
    AdCallParameters(std::string feature, std::string adLocation, std::string details = {})
        : Feature(std::move(feature)), AdLocation(std::move(adLocation)), Details(std::move(details)) {}

    // The form of the log lines: Feature: "f", AdLocation: "l", Details: "d".
    std::string ToString() const {
        return "Feature: \"" + Feature + "\", AdLocation: \"" + AdLocation + "\", Details: \"" + Details + "\"";
    }

    bool operator==(const AdCallParameters&) const = default;
};

// The outcome of an interstitial request: true when an interstitial was shown to its end.
struct AdInterstitialResult {
    bool Success = false;
};

}  // namespace corvane
