#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.hpp"
#include "services/ads/AdCallParameters.hpp"

namespace corvane {

class IAdsTrackingParameters;

// Everything an ad event can carry; each operation fills the fields it reports and leaves the rest empty.
struct AdTrackingEvent {
    const IAdsTrackingParameters* TrackingParameters = nullptr;
    AdCallParameters Parameters;
    std::string Funnel;
    std::string Country;
    std::string Network;
    std::string AdUnitId;
    std::string WaterfallName;
    std::string TestName;
    int64_t LatencyMillis = 0;
    std::string LoadState;  // "AdLoaded" or "FailedToLoad"
    engine::DateTime ShowTime{};
    std::string ErrorCode;
    std::string ErrorMessage;
    int32_t MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
    double Revenue = 0.0;
    std::string CreativeId;
    std::string Placement;
    std::string Format;
};

}  // namespace corvane
