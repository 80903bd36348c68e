#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/DateTime.hpp"
#include "services/logging/LibraryLogger.hpp"
#include "services/ltv/LtvPrediction.hpp"

namespace corvane {

class ITimeService;
class ITracking;
class LtvService;

// Turns lifetime-value predictions into the attribution conversion value: in the first session a value from
// the install day, then a prediction after every second interstitial (the ad service reports each change of
// its last-interstitial time, with its total before the new ad is counted).
class ConversionValueService {
public:
    struct Settings {
        std::string LtvPredictionApiVersion;
        bool IsFirstSession = false;
        engine::DateTime AppInstallDateTime;
        std::function<std::string()> Region;
        // The tracking-authorisation service's conversion-value update; on this platform it only logs.
        std::function<void(int32_t value, const std::string& coarse)> UpdateConversionValue;
    };

    ConversionValueService(Settings settings, ITimeService& timeService, LtvService& ltvService, ITracking& tracking);

    // The ad service's last-interstitial time changed while it counted `totalInterstitials`.
    void OnLastInterstitialTimeChanged(int32_t totalInterstitials);
    // Logs, hands the value to the tracking-authorisation service and reports it.
    void UpdateConversionValue(const LtvPredictionResponse& prediction);

    // The value given in the first session: the install day (whole days since 1970-01-01 UTC) modulo 4.
    static int32_t InstallDayConversionValue(const engine::DateTime& installDateTime);

private:
    Settings _settings;
    ITimeService& _timeService;
    LtvService& _ltvService;
    ITracking& _tracking;
    LibraryLogger _logger = LibraryLogger::For<ConversionValueService>();
};

}  // namespace corvane
