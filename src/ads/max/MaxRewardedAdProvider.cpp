/*
 * Runs the life cycle of one rewarded ad unit on the MAX SDK and keeps the app's availability flag
 * in step with loading. A show sets _pendingShow and clears _receivedReward; the reward event sets
 * that flag, and OnHidden turns it into the task's result. A show that cannot start or fails to
 * display ends in RewardedVideoFailedException, so false means only that the ad closed without a
 * reward. Closing loads the next ad at once, while failures retry through _reload.
 */
#include "ads/max/MaxRewardedAdProvider.hpp"

#include "ads/max/ICustomMaxRewardedAdAdapter.hpp"

#include <spdlog/spdlog.h>

#include "ads/max/MaxTrackingService.hpp"
#include "model/app/AppContext.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/RewardedVideoFailedException.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

MaxRewardedAdProvider::MaxRewardedAdProvider(IAdsTrackingParameters& adsTrackingParameters,
                                             MaxTrackingService& trackingService, std::string adUnitId,
                                             AppContext& appContext, MainThreadDispatcher* dispatcher,
                                             IRandomService& random)
    : MaxFormatProvider(LogManager::GetLogger<MaxRewardedAdProvider>(), adsTrackingParameters, trackingService,
                        std::move(adUnitId), appContext, dispatcher, random) {}

void MaxRewardedAdProvider::InitializeRewardedAds(IAggregatedAdRevenueService* aggregatedRevenueService) {
    // Replaced on every call, while the guard below keeps the handlers from being subscribed
    // twice.
    _aggregatedRevenueService = aggregatedRevenueService;
    _logger->debug("InitializeRewardedAds");
    if (_initialized) return;
    _initialized = true;
    auto& events = sdk::MaxSdk::Instance().Rewarded;
    Subscribe(events.Loaded, [this](const std::string&, const sdk::MaxAdInfo& i) { OnLoaded(i); });
    Subscribe(events.Displayed, [this](const std::string&, const sdk::MaxAdInfo& i) {
        _logger->debug("OnRewardedAdDisplayedEvent");
        AdsTrackingExtension::TrackRewardedVideoShow(Event(i));
    });
    Subscribe(events.Clicked, [this](const std::string&, const sdk::MaxAdInfo& i) {
        _logger->debug("OnRewardedAdClickedEvent");
        AdsTrackingExtension::TrackRewardedVideoClick(Event(i));
    });
    Subscribe(events.ReceivedReward, [this](const std::string&, const std::string& label, int amount,
                                            const sdk::MaxAdInfo& i) {
        _logger->debug("{0}, reward: {1} {2} - {3}", "OnRewardedAdReceivedRewardEvent", amount, label, i.NetworkName);
        // A reward counts only while a show is pending, so a stray event cannot mark a later show
        // as earned. The result waits for Hidden, because the ad is still on screen at this point.
        if (_pendingShow) _receivedReward = true;
    });
    Subscribe(events.Hidden, [this](const std::string&, const sdk::MaxAdInfo& i) { OnHidden(i); });
    Subscribe(events.LoadFailed, [this](const std::string&, const sdk::MaxErrorInfo& e) { OnLoadFailed(e); });
    Subscribe(events.DisplayFailed, [this](const std::string&, const sdk::MaxErrorInfo& e, const sdk::MaxAdInfo& i) {
        OnDisplayFailed(e, i);
    });
    Subscribe(events.RevenuePaid, [this](const std::string&, const sdk::MaxAdInfo& i) { OnRevenuePaid(i); });
}

void MaxRewardedAdProvider::LoadRewardedAd() {
    _logger->debug("LoadRewardedAd");
    RenewFunnel();
    // Lowered before the request and raised again only in OnLoaded, so the flag stays false for as
    // long as the load runs or keeps failing.
    _appContext.isRewardedVideoAvailable(false);
    if (_customAdsAdapter != nullptr) _customAdsAdapter->LoadRewardedVideoAd(_adUnitId);
    sdk::MaxSdk::Instance().LoadRewardedAd(_adUnitId);
}

bool MaxRewardedAdProvider::IsRewardedVideoReady() { return sdk::MaxSdk::Instance().IsRewardedAdReady(_adUnitId); }

async::Task<bool> MaxRewardedAdProvider::ShowRewardedVideo(const AdCallParameters& parameters) {
    if (!IsRewardedVideoReady()) {
        _logger->debug("ShowRewardedVideo - not loaded yet");
        // Inside a coroutine the throw is handed to the task's promise, so the caller meets it
        // through the task like a display failure.
        throw RewardedVideoFailedException();
    }
    if (_pendingShow) {
        _logger->warn("ShowRewardedVideo - a rewarded video is already showing");
        throw RewardedVideoFailedException();
    }
    _logger->debug("ShowRewardedVideo");
    _parameters = parameters;
    // Held locally as well, because the handlers move _pendingShow away before they complete it.
    auto pending = std::make_shared<async::CompletionSource<bool>>();
    _pendingShow = pending;
    // Everything the handlers read is reset before the SDK call, since events may arrive from
    // within it. A leftover true here would pay out for an ad that was not watched to its reward.
    _receivedReward = false;
    _showTime = engine::DateTime::UtcNow();
    sdk::MaxSdk::Instance().ShowRewardedAd(_adUnitId);
    co_return co_await pending->Task();
}

void MaxRewardedAdProvider::OnLoaded(const sdk::MaxAdInfo& info) {
    _logger->debug("{0} - {1}", "OnRewardedAdLoadedEvent", info.NetworkName);
    // Puts the retry delay back to its first step of 4 seconds.
    _reload.Reset();
    _appContext.isRewardedVideoAvailable(true);
    AdTrackingEvent event = Event(info);
    event.LoadState = "AdLoaded";
    AdsTrackingExtension::TrackRewardedVideoState(event);
}

void MaxRewardedAdProvider::OnHidden(const sdk::MaxAdInfo& info) {
    _logger->debug("{0} - {1}", "OnRewardedAdHiddenEvent", info.NetworkName);
    if (!_pendingShow) {
        _logger->warn("OnRewardedAdHiddenEvent without a show: ignored");
        return;
    }
    // Completion is reported only for an earned reward, unlike interstitials, where each close of
    // a pending show counts.
    if (_receivedReward) AdsTrackingExtension::TrackRewardedVideoComplete(Event(info));
    auto pending = std::move(_pendingShow);
    // The outcome is copied and the shared state cleared before the caller is completed, so code
    // that resumes at once sees no show in progress and cannot disturb this result.
    const bool earned = _receivedReward;
    _receivedReward = false;
    pending->TrySetResult(earned);
    LoadRewardedAd();
}

void MaxRewardedAdProvider::OnLoadFailed(const sdk::MaxErrorInfo& error) {
    _logger->debug("{0}, error: {1}", "OnRewardedAdLoadFailedEvent", error.CodeName);
    AdTrackingEvent event = Event(error);
    event.LoadState = "FailedToLoad";
    AdsTrackingExtension::TrackRewardedVideoState(event);
    // Built anew from the error, so the LoadState of the event above is not carried into the
    // failure report.
    AdsTrackingExtension::TrackRewardedVideoFail(Event(error));
    _reload.Schedule([this] { LoadRewardedAd(); });
}

void MaxRewardedAdProvider::OnDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info) {
    _logger->debug("{0}, error: {1} - {2}", "OnRewardedAdFailedToDisplayEvent", error.CodeName, info.NetworkName);
    if (!_pendingShow) {
        _logger->warn("OnRewardedAdFailedToDisplayEvent without a show: ignored");
        return;
    }
    AdsTrackingExtension::TrackRewardedVideoFail(Event(error));
    auto pending = std::move(_pendingShow);
    _receivedReward = false;
    // Ends the await with an exception, which lets the caller tell a broken show from a video
    // closed early. The reload is then delayed, not immediate.
    pending->TrySetException(std::make_exception_ptr(RewardedVideoFailedException()));
    _reload.Schedule([this] { LoadRewardedAd(); });
}

void MaxRewardedAdProvider::OnRevenuePaid(const sdk::MaxAdInfo& info) {
    _logger->debug("{0} - {1}", "OnRewardedAdRevenuePaidEvent", info.NetworkName);
    // Unusable amounts are left out of both the running total and the revenue events.
    if (!IsUsableRevenue(info.Revenue)) return;
    AddRevenue(info.Revenue);
    _trackingService.TrackRewardedVideoRevenue(_parameters, _lastFunnel, sdk::MaxSdk::Instance().CountryCode(),
                                               info.NetworkName, info.AdUnitIdentifier, info.CreativeIdentifier,
                                               info.Placement, info.Revenue, _showTime, info.WaterfallName,
                                               info.TestName, "rewarded");
}

}  // namespace corvane
