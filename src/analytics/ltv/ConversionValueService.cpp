/*
 * Gets a conversion value from the install day or from a prediction and sends both out by one
 * path, UpdateConversionValue. That path already runs inside the constructor in a first session,
 * so the time service and tracking must be ready by then.
 */
#include "analytics/ltv/ConversionValueService.hpp"

#include <utility>

#include "services/extensions/DateTimeExtensions.hpp"
#include "services/extensions/InvariantText.hpp"
#include "services/ltv/LtvService.hpp"
#include "services/time/ITimeService.hpp"
#include "services/tracking/PrivacyTrackingExtension.hpp"

namespace corvane {

ConversionValueService::ConversionValueService(Settings settings, ITimeService& timeService, LtvService& ltvService,
                                               ITracking& tracking)
    : _settings(std::move(settings)), _timeService(timeService), _ltvService(ltvService), _tracking(tracking) {
    if (_settings.IsFirstSession) {
        LtvPredictionResponse firstValue;
        firstValue.conversionValue = InstallDayConversionValue(_settings.AppInstallDateTime);
        UpdateConversionValue(firstValue);
    }
}

int32_t ConversionValueService::InstallDayConversionValue(const engine::DateTime& installDateTime) {
    const int64_t seconds = DateTimeExtensions::ToEpochUnixTimestamp(installDateTime);
    // Rounds down before 1970 too, where plain division rounds towards zero: -1 second gives
    // -86400 / 86400 = day -1.
    const int64_t day = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    // A C++ remainder keeps its sign, so 4 is added to stay within 0 to 3: day -1 gives 3, day 5
    // gives 1.
    return static_cast<int32_t>(((day % 4) + 4) % 4);
}

void ConversionValueService::OnLastInterstitialTimeChanged(int32_t totalInterstitials) {
    // The total leaves out the new ad, so an odd total means an even-numbered ad: 1 passes at the
    // second, 3 at the fourth.
    if (totalInterstitials % 2 == 0) return;
    _ltvService.SendLtvPredictionRequest([this](const std::optional<StavoWebResponse>& response) {
        // A missing, failed or empty response ends here, with no update sent.
        if (!response || !response->Success() || !response->Response()) return;
        _logger.Info(*response->Response());
        if (const auto prediction = LtvPredictionResponse::Parse(*response->Response(), _logger))
            UpdateConversionValue(*prediction);
    });
}

void ConversionValueService::UpdateConversionValue(const LtvPredictionResponse& prediction) {
    _logger.Info("conversionValue:" + InvariantText::Int(prediction.conversionValue) + ", conversionValueCoarse:" +
                 prediction.conversionValueCoarse + ", predictedLtv:" + InvariantText::Float(prediction.predictedLtv) +
                 ", segment:" + prediction.segment + ", modelVersion:" + prediction.modelVersion);
    const engine::TimeSpan sinceInstall = _timeService.UtcNow() - _settings.AppInstallDateTime;
    if (_settings.UpdateConversionValue) {
        _settings.UpdateConversionValue(prediction.conversionValue, prediction.conversionValueCoarse);
    } else {
        _logger.Info("conversionValue: " + InvariantText::Int(prediction.conversionValue) +
                     ", conversionValueCoarse: " + prediction.conversionValueCoarse);
    }
    // Without a Region callback the region is empty, and the value is still tracked.
    const std::string region = _settings.Region ? _settings.Region() : std::string();
    PrivacyTrackingExtension::TrackConversionValue(_tracking, prediction, sinceInstall, region,
                                                   _settings.LtvPredictionApiVersion);
}

}  // namespace corvane
