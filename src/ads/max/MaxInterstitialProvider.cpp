/*
 * Runs the life cycle of one interstitial ad unit on the MAX SDK. After a one-time subscription,
 * each load is answered through OnLoaded or OnLoadFailed, and a show hands back a task that
 * OnHidden or OnDisplayFailed completes. _pendingShow marks the show in progress: it blocks a
 * second one and lets close or failure events without a show be dropped. A closed ad is followed
 * by a new load at once, while failures wait for the growing delay kept in _reload, which OnLoaded
 * resets.
 */
#include "ads/max/MaxInterstitialProvider.hpp"

#include "ads/max/ICustomMaxInterstitialAdAdapter.hpp"

#include <spdlog/spdlog.h>

#include "ads/max/MaxTrackingService.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

MaxInterstitialProvider::MaxInterstitialProvider(IAdsTrackingParameters& adsTrackingParameters,
                                                 MaxTrackingService& trackingService, std::string adUnitId,
                                                 AppContext& appContext, MainThreadDispatcher* dispatcher,
                                                 IRandomService& random)
    : MaxFormatProvider(LogManager::GetLogger<MaxInterstitialProvider>(), adsTrackingParameters, trackingService,
                        std::move(adUnitId), appContext, dispatcher, random) {}

void MaxInterstitialProvider::InitializeInterstitialAds(IAggregatedAdRevenueService* aggregatedRevenueService) {
    // Stored ahead of the guard below, so a repeated call still replaces the revenue service but
    // does not subscribe again, which would report every event twice.
    _aggregatedRevenueService = aggregatedRevenueService;
    _logger->debug("InitializeInterstitialAds");
    if (_initialized) return;
    _initialized = true;
    auto& events = sdk::MaxSdk::Instance().Interstitial;
    Subscribe(events.Loaded, [this](const std::string&, const sdk::MaxAdInfo& i) { OnLoaded(i); });
    Subscribe(events.Displayed, [this](const std::string&, const sdk::MaxAdInfo& i) { OnDisplayed(i); });
    Subscribe(events.Clicked, [this](const std::string&, const sdk::MaxAdInfo& i) { OnClicked(i); });
    Subscribe(events.Hidden, [this](const std::string&, const sdk::MaxAdInfo& i) { OnHidden(i); });
    Subscribe(events.LoadFailed, [this](const std::string&, const sdk::MaxErrorInfo& e) { OnLoadFailed(e); });
    Subscribe(events.DisplayFailed, [this](const std::string&, const sdk::MaxErrorInfo& e, const sdk::MaxAdInfo& i) {
        OnDisplayFailed(e, i);
    });
    Subscribe(events.RevenuePaid, [this](const std::string&, const sdk::MaxAdInfo& i) { OnRevenuePaid(i); });
}

void MaxInterstitialProvider::LoadInterstitial() {
    // Renewed before either request goes out, so both the pre-bid and the SDK load belong to the
    // new funnel.
    RenewFunnel();
    _logger->debug("LoadInterstitial");
    if (_customAdsAdapter != nullptr) _customAdsAdapter->LoadInterstitial(_adUnitId);
    sdk::MaxSdk::Instance().LoadInterstitial(_adUnitId);
}

bool MaxInterstitialProvider::IsInterstitialReady() { return sdk::MaxSdk::Instance().IsInterstitialReady(_adUnitId); }

async::Task<bool> MaxInterstitialProvider::ShowInterstitial(const AdCallParameters& parameters) {
    if (!IsInterstitialReady()) {
        _logger->debug("ShowInterstitial - not loaded yet");
        co_return false;
    }
    // Readiness alone does not rule out a show in progress. Overwriting _pendingShow here would
    // leave the first caller waiting on a source that no event completes.
    if (_pendingShow) {
        _logger->warn("ShowInterstitial - an interstitial is already showing");
        co_return false;
    }
    _logger->debug("ShowInterstitial");
    // Parameters, pending source and show time are all set before the SDK call because the event
    // handlers read them. A display failure raised from inside that call would otherwise find no
    // pending show and be ignored, leaving the await unfinished.
    _parameters = parameters;
    // The local handle keeps the source alive across the await, since the handlers move the member
    // away before completing it.
    auto pending = std::make_shared<async::CompletionSource<bool>>();
    _pendingShow = pending;
    _showTime = engine::DateTime::UtcNow();
    sdk::MaxSdk::Instance().ShowInterstitial(_adUnitId);
    co_return co_await pending->Task();
}

void MaxInterstitialProvider::OnLoaded(const sdk::MaxAdInfo& info) {
    _logger->debug("{0} {1}", "OnInterstitialLoadedEvent", info.NetworkName);
    // The next failure starts again at the shortest delay, 4 seconds, however many failures came
    // before.
    _reload.Reset();
    AdTrackingEvent event = Event(info);
    event.LoadState = "AdLoaded";
    AdsTrackingExtension::TrackInterstitialState(event);
}

void MaxInterstitialProvider::OnDisplayed(const sdk::MaxAdInfo& info) {
    _logger->debug("OnInterstitialDisplayedEvent");
    AdsTrackingExtension::TrackInterstitialShow(Event(info));
}

void MaxInterstitialProvider::OnClicked(const sdk::MaxAdInfo& info) {
    _logger->debug("OnInterstitialClickedEvent");
    AdsTrackingExtension::TrackInterstitialClick(Event(info));
}

void MaxInterstitialProvider::OnHidden(const sdk::MaxAdInfo& info) {
    _logger->debug("OnInterstitialHiddenEvent");
    if (!_pendingShow) {
        _logger->warn("OnInterstitialHiddenEvent without a show: ignored");
        return;
    }
    AdsTrackingExtension::TrackInterstitialComplete(Event(info));
    // The member is emptied before the result is set, so a caller that resumes at once does not
    // run into the "already showing" check.
    auto pending = std::move(_pendingShow);
    pending->TrySetResult(true);
    LoadInterstitial();
}

void MaxInterstitialProvider::OnLoadFailed(const sdk::MaxErrorInfo& error) {
    _logger->debug("{0}, error: {1}", "OnInterstitialLoadFailedEvent", error.CodeName);
    AdTrackingEvent event = Event(error);
    event.LoadState = "FailedToLoad";
    AdsTrackingExtension::TrackInterstitialState(event);
    // Takes a fresh event, so the LoadState set on the first one stays out of the failure report.
    AdsTrackingExtension::TrackInterstitialFail(Event(error));
    ScheduleReload();
}

void MaxInterstitialProvider::OnDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info) {
    _logger->debug("{0}, error: {1} - {2}", "OnInterstitialAdFailedToDisplayEvent", error.CodeName, info.NetworkName);
    if (!_pendingShow) {
        _logger->warn("OnInterstitialAdFailedToDisplayEvent without a show: ignored");
        return;
    }
    AdsTrackingExtension::TrackInterstitialFail(Event(error));
    // Completes the caller with false instead of an exception, then retries with a delay rather
    // than at once as after a normal close.
    auto pending = std::move(_pendingShow);
    pending->TrySetResult(false);
    ScheduleReload();
}

void MaxInterstitialProvider::OnRevenuePaid(const sdk::MaxAdInfo& info) {
    _logger->debug("{0} - {1}", "OnInterstitialAdRevenuePaidEvent", info.NetworkName);
    // Revenue that fails this check is neither added to the total nor reported.
    if (!IsUsableRevenue(info.Revenue)) return;
    AddRevenue(info.Revenue);
    _trackingService.TrackInterstitialRevenue(_parameters, _lastFunnel, sdk::MaxSdk::Instance().CountryCode(),
                                              info.NetworkName, info.AdUnitIdentifier, info.CreativeIdentifier,
                                              info.Placement, info.Revenue, _showTime, info.WaterfallName,
                                              info.TestName, "interstitial");
}

void MaxInterstitialProvider::ScheduleReload() {
    _reload.Schedule([this] { LoadInterstitial(); });
}

}  // namespace corvane
