/*
 * Drives the single banner through creation, showing and destruction, and reports its SDK events.
 * Initialisation subscribes to the events and creates the banner; a loaded event is tracked and
 * then asks the ad service to show it. Showing creates a missing banner first, so the banner can
 * come back after being destroyed. The event handlers share the funnel id and the show time with
 * these calls, so revenue is reported under the latest creation and the latest show.
 */
#include "ads/max/MaxBannerAdProvider.hpp"

#include "ads/max/ICustomMaxBannerAdsAdapter.hpp"

#include <spdlog/spdlog.h>

#include "ads/ColorText.hpp"
#include "ads/max/MaxTrackingService.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

namespace {
const char* PositionName(sdk::MaxBannerPosition position) {
    return position == sdk::MaxBannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}
}  // namespace

MaxBannerAdProvider::MaxBannerAdProvider(IAdsTrackingParameters& adsTrackingParameters,
                                         MaxTrackingService& trackingService, std::string adUnitId,
                                         AppContext& appContext, int bannerPosition, MainThreadDispatcher* dispatcher,
                                         IRandomService& random)
    : MaxFormatProvider(LogManager::GetLogger<MaxBannerAdProvider>(), adsTrackingParameters, trackingService,
                        std::move(adUnitId), appContext, dispatcher, random),
      _bannerPosition(bannerPosition == 0 ? sdk::MaxBannerPosition::TopCenter : sdk::MaxBannerPosition::BottomCenter) {
    _parameters = AdCallParameters("", PositionName(_bannerPosition), "");
    // Until the first `ShowBanner`, events carry this construction time as their show time.
    _showTime = engine::DateTime::UtcNow();
}

// May be called again: the revenue service is replaced and the banner made anew, but the events
// are subscribed only once, otherwise each payment would be counted twice.
void MaxBannerAdProvider::InitializeBannerAds(IAggregatedAdRevenueService* aggregatedRevenueService) {
    _aggregatedRevenueService = aggregatedRevenueService;
    if (!_initialized) {
        _initialized = true;
        auto& events = sdk::MaxSdk::Instance().Banner;
        Subscribe(events.Loaded, [this](const std::string&, const sdk::MaxAdInfo& i) {
            AdTrackingEvent event = Event(i);
            event.LoadState = "AdLoaded";
            AdsTrackingExtension::TrackBannerState(event);
            AdService::Instance().ShowBanner();
        });
        Subscribe(events.LoadFailed, [this](const std::string&, const sdk::MaxErrorInfo& e) {
            AdTrackingEvent event = Event(e);
            event.LoadState = "FailedToLoad";
            AdsTrackingExtension::TrackBannerState(event);
        });
        Subscribe(events.Clicked, [this](const std::string&, const sdk::MaxAdInfo& i) {
            _logger->debug("{0} - {1}", "OnBannerAdClickedEvent", i.NetworkName);
            AdsTrackingExtension::TrackBannerClick(Event(i));
        });
        Subscribe(events.RevenuePaid, [this](const std::string&, const sdk::MaxAdInfo& i) {
            _logger->debug("{0} - {1}", "OnBannerAdRevenuePaidEvent", i.NetworkName);
            // An unusable revenue leaves both the totals and the tracking untouched.
            if (!IsUsableRevenue(i.Revenue)) return;
            AddRevenue(i.Revenue);
            _trackingService.TrackBannerRevenue(sdk::MaxSdk::Instance().CountryCode(), i.NetworkName,
                                                i.AdUnitIdentifier, i.CreativeIdentifier, i.Placement, _showTime,
                                                _lastFunnel, i.Revenue, i.WaterfallName, i.TestName, "banner");
        });
    }
    CreateAndLoad(true);
}

// Doesn't wait for the bid. With an adapter that answers later, one call with `preBid` true
// creates a banner at once, and the answer calls back with false, which destroys that banner and
// creates a second: two creations and two funnel ids. Passing false there keeps the answer from
// asking for yet another bid. The callback holds a bare `this`, so the adapter has to go before
// the provider, as it does in `MaxAds`.
void MaxBannerAdProvider::CreateAndLoad(bool preBid) {
    // The pre-bid's answer, whatever it is, makes the banner again with the answer attached.
    if (preBid && _customAdsAdapter != nullptr)
        _customAdsAdapter->LoadBannerAd(
            _adUnitId, [this](bool) { CreateAndLoad(false); }, false);
    // A banner that exists goes first, so only one is ever there.
    if (_isBannerCreated) {
        _logger->warn("Creating a banner while one exists: the old one is destroyed first");
        sdk::MaxSdk::Instance().DestroyBanner(_adUnitId);
    }
    // Renewed before the creation, so the new banner's events carry the new id.
    RenewFunnel();
    sdk::MaxSdk::Instance().CreateBanner(_adUnitId, _bannerPosition);
    _isBannerCreated = true;
}

void MaxBannerAdProvider::ShowBanner() {
    // Before the SDK has started (with the consent) nothing reaches it.
    if (!_initialized) return;
    // True after `DestroyBanner`, which leaves `_initialized` set.
    if (!_isBannerCreated) {
        _logger->warn("Called 'Show Banner' without a created Banner. Will create one first!");
        CreateAndLoad(true);
    }
    _logger->debug("{0} Banner Position: {1}", "ShowBanner", PositionName(_bannerPosition));
    sdk::MaxSdk::Instance().ShowBanner(_adUnitId);
    _bannerShown = true;
    // Taken anew at every show, also when the banner was already visible.
    _showTime = engine::DateTime::UtcNow();
}

void MaxBannerAdProvider::SetBannerBackgroundColor(engine::Color color) {
    // A colour given before the banner is shown is dropped, not kept for later.
    if (!_bannerShown) return;
    sdk::MaxSdk::Instance().SetBannerBackgroundColor(_adUnitId, ColorText(color));
}

void MaxBannerAdProvider::DestroyBanner() {
    if (!_initialized) return;
    _logger->debug("DestroyBanner");
    // Only a warning: the hide and destroy calls still go to the SDK and both flags end up false.
    if (!_isBannerCreated) _logger->warn("Called 'Destroy Banner' but no banner is yet created!");
    sdk::MaxSdk::Instance().HideBanner(_adUnitId);
    _bannerShown = false;
    sdk::MaxSdk::Instance().DestroyBanner(_adUnitId);
    _isBannerCreated = false;
}

}  // namespace corvane
