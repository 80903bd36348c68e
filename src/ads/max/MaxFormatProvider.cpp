/*
 * Holds the plumbing the format providers build on: handing work to the main thread, checking and
 * booking revenue, and filling tracking events. Events are built in layers, with the provider's
 * own state first and the details of the ad or the error on top. A provider checks a revenue
 * before adding it, since the adding itself does no check.
 */
#include "ads/max/MaxFormatProvider.hpp"

#include <cmath>

#include <spdlog/spdlog.h>

#include "app/MainThreadDispatcher.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/IAggregatedAdRevenueService.hpp"
#include "services/random/IRandomService.hpp"

namespace corvane {

MaxFormatProvider::MaxFormatProvider(std::shared_ptr<spdlog::logger> logger,
                                     IAdsTrackingParameters& adsTrackingParameters, MaxTrackingService& trackingService,
                                     std::string adUnitId, AppContext& appContext, MainThreadDispatcher* dispatcher,
                                     IRandomService& random)
    : _logger(std::move(logger)),
      _appContext(appContext),
      _mainThreadDispatcher(dispatcher),
      _adsTrackingParameters(adsTrackingParameters),
      _trackingService(trackingService),
      _adUnitId(std::move(adUnitId)),
      _random(random) {}

// The flag goes down first, so SDK events still queued do nothing; then a show still pending is
// answered with false, so its waiter isn't left hanging.
MaxFormatProvider::~MaxFormatProvider() {
    *_alive = false;
    if (_pendingShow) _pendingShow->TrySetResult(false);
}

// Without a dispatcher the action runs right here, on the caller's thread, before this returns.
void MaxFormatProvider::Dispatch(MainThreadDispatcher* dispatcher, std::function<void()> action) {
    if (dispatcher)
        dispatcher->Enqueue(std::move(action));
    else
        action();
}

void MaxFormatProvider::RenewFunnel() { _lastFunnel = _random.String(16); }

bool MaxFormatProvider::IsUsableRevenue(double revenue) const {
    // For example 0.0 and 0.002 pass, while -0.01, NaN and infinity are refused.
    if (std::isfinite(revenue) && revenue >= 0.0) return true;
    _logger->warn("Ignored an ad revenue that is not a sum of money: {0}", revenue);
    return false;
}

void MaxFormatProvider::AddRevenue(double revenue) {
    // The service is null until a provider sets it; the lifetime value is added to regardless.
    if (_aggregatedRevenueService) _aggregatedRevenueService->AddAggregatedAdRevenue(static_cast<float>(revenue));
    AdsTrackingExtension::AddLtvRevenue(static_cast<float>(revenue));
}

AdTrackingEvent MaxFormatProvider::Event() const {
    AdTrackingEvent event;
    // Only a pointer, so the event must not outlive the tracking parameters.
    event.TrackingParameters = &_adsTrackingParameters;
    event.Parameters = _parameters;
    event.Funnel = _lastFunnel;
    // Read from the SDK for each event, not remembered from an earlier one.
    event.Country = sdk::MaxSdk::Instance().CountryCode();
    event.AdUnitId = _adUnitId;
    event.ShowTime = _showTime;
    return event;
}

// The ad unit stays the provider's own; the one in `info` isn't copied.
AdTrackingEvent MaxFormatProvider::Event(const sdk::MaxAdInfo& info) const {
    AdTrackingEvent event = Event();
    event.Network = info.NetworkName;
    event.WaterfallName = info.WaterfallName;
    event.TestName = info.TestName;
    event.LatencyMillis = info.LatencyMillis;
    event.Revenue = info.Revenue;
    event.CreativeId = info.CreativeIdentifier;
    event.Placement = info.Placement;
    return event;
}

// Network, revenue, creative and placement keep their defaults, as no ad was delivered to take
// them from.
AdTrackingEvent MaxFormatProvider::Event(const sdk::MaxErrorInfo& error) const {
    AdTrackingEvent event = Event();
    event.ErrorCode = error.CodeName;
    event.ErrorMessage = error.Message;
    event.MediatedNetworkErrorCode = error.MediatedNetworkErrorCode;
    event.MediatedNetworkErrorMessage = error.MediatedNetworkErrorMessage;
    event.WaterfallName = error.WaterfallName;
    event.TestName = error.TestName;
    event.LatencyMillis = error.LatencyMillis;
    return event;
}

}  // namespace corvane
