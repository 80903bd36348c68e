/*
 * Stands in for the ad SDK by logging calls and simulating shows for the three formats. A show is
 * tracked and counted first, then presented, and revenue is added after the presentation ends. The
 * revenue service arrives through SetConsent, so shows before that call add to the LTV revenue
 * alone. Because a show suspends while it is presented, the coroutines hold a share of a liveness
 * flag that the destructor clears, and check it before touching the provider again.
 */
#include "ads/DebugAdProvider.hpp"

#include <spdlog/spdlog.h>

#include "ads/ColorText.hpp"
#include "ads/DummyAdProviders.hpp"
#include "async/FireAndForget.hpp"
#include "async/Waits.hpp"
#include "sdk/ads/AdPresenter.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/IAggregatedAdRevenueService.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

namespace {
constexpr double ShowSeconds = 1.0;
// Counted from the start of a show, not its end: after a show of one second, the rewarded video
// becomes available about two seconds later.
constexpr double RewardedAvailableAgainSeconds = 3.0;

// Fills the event with fixed debug markers; just the parameters, the tracking source and the
// region come from the running game. The tracking source is stored as a pointer, not a snapshot.
AdTrackingEvent DebugShowEvent(const IAdsTrackingParameters& tracking, const AdCallParameters& parameters) {
    AdTrackingEvent event;
    event.TrackingParameters = &tracking;
    event.Parameters = parameters;
    event.Funnel = "debug";
    event.Country = AdService::Instance().Region();
    event.Network = "debug";
    event.AdUnitId = "test";
    event.WaterfallName = "debug";
    event.TestName = "debug";
    return event;
}
}  // namespace

DebugAdProvider::DebugAdProvider(IAdsTrackingParameters& adsTrackingParameters, Contexts& contexts)
    : _logger(LogManager::GetLogger<DebugAdProvider>()),
      _adsTrackingParameters(adsTrackingParameters),
      _contexts(contexts),
      dummyBannerProvider(std::make_unique<DummyBannerAdProvider>()),
      _dummyInterstitialAdProvider(std::make_unique<DummyInterstitialProvider>()),
      dummyRewardedAdProvider(std::make_unique<DummyRewardedAdsProvider>()) {
    // Rewarded videos are offered from construction on, without waiting for a load.
    _contexts.app->isRewardedVideoAvailable(true);
}

// The flag itself outlives the provider, since waiting coroutines share it; clearing it tells them
// to stop.
DebugAdProvider::~DebugAdProvider() { *_alive = false; }

IBannerAdOperations& DebugAdProvider::BannerProvider() const { return *dummyBannerProvider; }
IInterstitialOperations& DebugAdProvider::InterstitialProvider() const { return *_dummyInterstitialAdProvider; }
IRewardedAdsOperations& DebugAdProvider::RewardedAdProvider() const { return *dummyRewardedAdProvider; }

async::Task<void> DebugAdProvider::SetConsent(bool consent, bool /*isUserAffectedByCcpa*/, bool /*adsDisabled*/,
                                              IAggregatedAdRevenueService* aggregatedRevenueService,
                                              std::function<bool()> /*shouldForceInitialization*/) {
    // Kept for AddRevenue and not owned. This is the one place that sets it: the Initialize
    // methods ignore the service they are given.
    _aggregatedRevenueService = aggregatedRevenueService;
    _logger->info("DebugAdProvider has consent: {0}", consent ? "True" : "False");
    co_return;
}

void DebugAdProvider::PreloadAds(bool /*adsDisabled*/) { _logger->info("PreloadAds"); }

void DebugAdProvider::OnApplicationPause(bool paused) {
    _logger->debug("OnApplicationPause: {0}", paused ? "True" : "False");
}

void DebugAdProvider::SetTargetingKeywords(const TargetingKeywords& keywords) {
    _logger->info("Waterfall segmentation keywords are:");
    for (const auto& [keyword, value] : keywords) _logger->info("\t{0}: {1}", keyword, value);
}

void DebugAdProvider::UpdateConsent(bool consent, bool /*isUserAffectedByCcpa*/) {
    _logger->info("DebugAdProvider has consent: {0}", consent ? "True" : "False");
}

void DebugAdProvider::InitializeBannerAds(IAggregatedAdRevenueService*) { _logger->debug("InitializeBannerAds"); }

void DebugAdProvider::ShowBanner() {
    _logger->debug("ShowBanner");
    _bannerShown = true;
}

void DebugAdProvider::SetBannerBackgroundColor(engine::Color color) {
    _logger->debug("SetBannerBackgroundColor {0}", ColorText(color));
}

void DebugAdProvider::DestroyBanner() {
    _logger->debug("DestroyBanner");
    _bannerShown = false;
}

void DebugAdProvider::InitializeInterstitialAds(IAggregatedAdRevenueService*) {
    _logger->debug("InitializeInterstitialAds");
}

// Raises the shared load counter and nothing else, as the format is reported ready regardless of
// loads.
void DebugAdProvider::LoadInterstitial() {
    _logger->debug("LoadInterstitial");
    ++_loads;
}

void DebugAdProvider::InitializeRewardedAds(IAggregatedAdRevenueService*) { _logger->debug("InitializeRewardedAds"); }

void DebugAdProvider::LoadRewardedAd() {
    _logger->debug("LoadRewardedAd");
    ++_loads;
}

// A presenter set through SetPresenter replaces the default one completely, including its show
// length.
async::Task<bool> DebugAdProvider::Present(const std::string& format, const AdCallParameters& parameters) {
    if (_presenter) co_return co_await _presenter(format, parameters);
    co_return co_await sdk::AdPresenter::Present(format, parameters.ToString(), ShowSeconds);
}

// The aggregated total is skipped while no service is set, but the LTV revenue is added either
// way. An interstitial adds 0.01 and a rewarded video watched to its end adds 0.1.
void DebugAdProvider::AddRevenue(double revenue) {
    if (_aggregatedRevenueService) _aggregatedRevenueService->AddAggregatedAdRevenue(static_cast<float>(revenue));
    AdsTrackingExtension::AddLtvRevenue(static_cast<float>(revenue));
}

async::Task<bool> DebugAdProvider::ShowInterstitial(const AdCallParameters& parameters) {
    _logger->debug("{0} parameters: {1}", "ShowInterstitial", parameters.ToString());
    AdsTrackingExtension::TrackInterstitialShow(DebugShowEvent(_adsTrackingParameters, parameters));
    // Counted before the presentation, so a show that is closed early or outlives the provider
    // still counts.
    ++_shows;
    // The local copy keeps the flag readable after the provider is destroyed; reading the member
    // after the wait would touch freed memory.
    std::shared_ptr<bool> alive = _alive;
    co_await Present("interstitial", parameters);
    // From here on the provider may be gone, so this check has to come before AddRevenue.
    if (!*alive) co_return false;
    // An interstitial closed early was still shown.
    AddRevenue(InterstitialRevenue);
    co_return true;
}

async::Task<bool> DebugAdProvider::ShowRewardedVideo(const AdCallParameters& parameters) {
    _logger->debug("ShowRewardedVideo {0}", parameters.ToString());
    AdsTrackingExtension::TrackRewardedVideoShow(DebugShowEvent(_adsTrackingParameters, parameters));
    ++_shows;
    _contexts.app->isRewardedVideoAvailable(false);
    std::shared_ptr<bool> alive = _alive;
    Contexts* contexts = &_contexts;
    // Runs alongside the presentation, so availability returns after the delay even if the ad is
    // still showing. The flag and the contexts are passed as parameters because the temporary
    // closure is destroyed at the end of this statement, while the coroutine is still waiting.
    async::FireAndForget([](std::shared_ptr<bool> alive, Contexts* contexts) -> async::Task<void> {
        co_await async::Delay(RewardedAvailableAgainSeconds);
        // The contexts are used only while the provider lives; once it is destroyed the
        // availability flag is left as it was.
        if (*alive) contexts->app->isRewardedVideoAvailable(true);
    }(alive, contexts));
    const bool watched = co_await Present("rewarded", parameters);
    if (!*alive) co_return false;
    // Closing the ad early gives no revenue, and the false result tells the caller that it was not
    // watched to its end.
    if (watched) AddRevenue(RewardedRevenue);
    co_return watched;
}

}  // namespace corvane
