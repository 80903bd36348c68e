#pragma once

#include <string>

namespace corvane {

// Who asked for an advertisement and where, as the ad events report it: feature, placement and a free detail.
struct AdPlacement {
    std::string Feature;
    std::string AdLocation;
    std::string Details;

    // The form of the log lines: Feature: "f", AdLocation: "l", Details: "d".
    std::string ToString() const {
        std::string text;
        AppendTo(text);
        return text;
    }
    // Appends the same form to `text` (in its memory, for lines built again and again).
    void AppendTo(std::string& text) const {
        text.append("Feature: \"").append(Feature).append("\", AdLocation: \"").append(AdLocation);
        text.append("\", Details: \"").append(Details).append("\"");
    }
};

// The ad service's pacing figures at the moment of an ad event.
struct AdsTrackingFigures {
    int32_t TotalInterstitials = 0;   // all-time, before the event's own ad is counted
    int32_t TotalRewardedVideos = 0;  // all-time, before the event's own ad is counted
    float RemainingAdFreeSeconds = 0.0f;
    int32_t RemainingAdFreeSkips = 0;
    std::string AdTrigger;
};

// What the mediation SDK reports about the ad that served.
struct AdServed {
    std::string Country;
    std::string Network;
    std::string AdUnitId;
    std::string WaterfallName;
    std::string TestName;
};

// A load or show failure as the mediation SDK reports it.
struct AdFailure {
    std::string ErrorCode;
    std::string ErrorMessage;
    int32_t NetworkErrorCode = 0;
    std::string NetworkErrorMessage;
};

}  // namespace corvane
