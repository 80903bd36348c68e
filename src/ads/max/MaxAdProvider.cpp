/*
 * Starts the mediation SDK and then the ad formats built on it. SetConsent stores the choices,
 * subscribes to the SDK's ready report, sends keywords, starts the optional partner and
 * initialises the SDK, then waits. The report leads to OnSdkInitialized, which applies the
 * consent, starts the format providers and completes that wait. Later consent changes go straight
 * to the SDK.
 */
#include "ads/max/MaxAdProvider.hpp"

#include <atomic>

#include <spdlog/spdlog.h>

#include "ads/max/ICustomMaxAdsAdapter.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "sdk/ads/MaxSdk.hpp"
#include "services/ads/IBannerAdProvider.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/ads/IRewardedAdProvider.hpp"
#include "services/logging/LogManager.hpp"

namespace corvane {

// The three format providers are held by reference and the dispatcher by plain pointer, so they
// must outlive this object. With a null dispatcher the ready report is handled on the thread that
// delivers it.
MaxAdProvider::MaxAdProvider(std::string maxSdkKey, IBannerAdProvider& banner, IInterstitialAdProvider& interstitial,
                             IRewardedAdProvider& rewarded, bool shouldForcePreloadInterstitialAds,
                             MainThreadDispatcher* dispatcher)
    : _logger(LogManager::GetLogger<MaxAdProvider>()),
      _maxSdkKey(std::move(maxSdkKey)),
      _bannerAdProvider(banner),
      _interstitialAdProvider(interstitial),
      _rewardedAdProvider(rewarded),
      _shouldForcePreloadInterstitialAds(shouldForcePreloadInterstitialAds),
      _dispatcher(dispatcher),
      _alive(std::make_shared<std::atomic<bool>>(true)) {}

// The subscription is not removed here; its callback holds the flag and does nothing once it is
// false.
MaxAdProvider::~MaxAdProvider() { *_alive = false; }

async::Task<void> MaxAdProvider::SetConsent(bool consent, bool isUserAffectedByCcpa, bool adsDisabled,
                                            IAggregatedAdRevenueService* aggregatedRevenueService,
                                            std::function<bool()> shouldForceInitialization) {
    _logger->info("{0} has consent: {1}", "MaxAdProvider", consent ? "True" : "False");
    _consentKnown = true;
    _consent = consent;
    _ccpa = isUserAffectedByCcpa;
    _adsDisabled = adsDisabled;
    _aggregatedRevenueService = aggregatedRevenueService;
    _force = std::move(shouldForceInitialization);
    _initialized = std::make_shared<async::CompletionSource<void>>();
    // The local copy keeps the completion source alive while this coroutine is suspended.
    auto initialized = _initialized;

    sdk::MaxSdk& max = sdk::MaxSdk::Instance();
    auto alive = _alive;
    MainThreadDispatcher* dispatcher = _dispatcher;
    // The SDK reports from any thread; the providers start on the main thread.
    max.SdkInitialized.Subscribe([this, alive, dispatcher] {
        if (!*alive) return;
        auto run = [this, alive] {
            if (*alive) OnSdkInitialized();
        };
        if (dispatcher)
            dispatcher->Enqueue(run);
        else
            run();
    });
    PushKeywords();
    if (_customAdsAdapter != nullptr) _customAdsAdapter->Initialize();
    max.SetSdkKey(_maxSdkKey);
    max.InitializeSdk();
    co_await initialized->Task();
}

void MaxAdProvider::OnSdkInitialized() {
    // Later reports are ignored, so the format providers are initialised once.
    if (_started) return;
    _started = true;
    _logger->debug("Initialize");
    sdk::MaxSdk& max = sdk::MaxSdk::Instance();
    max.SetIsAgeRestrictedUser(false);
    max.SetHasUserConsent(_consent);
    // The flag is the reverse of consent: a user covered by CCPA who declines gets true. For other
    // users it is not set.
    if (_ccpa) max.SetDoNotSell(!_consent);
    // With ads disabled, rewarded videos still start. The callback is asked at this moment, not in
    // SetConsent, and a true answer starts all three formats; an empty callback counts as no.
    if (_adsDisabled && (!_force || !_force())) {
        _logger->info("Initialize interstitials and banners - Ignore because ads are disabled");
        _logger->info("Initialize rewarded video");
        _rewardedAdProvider.InitializeRewardedAds(_aggregatedRevenueService);
    } else {
        _logger->info("Initialize interstitials");
        _interstitialAdProvider.InitializeInterstitialAds(_aggregatedRevenueService);
        _logger->info("Initialize banners");
        _bannerAdProvider.InitializeBannerAds(_aggregatedRevenueService);
        _logger->info("Initialize rewarded video");
        _rewardedAdProvider.InitializeRewardedAds(_aggregatedRevenueService);
    }
    if (_initialized) _initialized->TrySetResult();
}

void MaxAdProvider::PreloadAds(bool adsDisabled) {
    // Forced preloading overrides disabled ads for interstitials; the rewarded ad is loaded in
    // either case.
    if (_shouldForcePreloadInterstitialAds || !adsDisabled) _interstitialAdProvider.LoadInterstitial();
    _rewardedAdProvider.LoadRewardedAd();
}

void MaxAdProvider::SetTargetingKeywords(const TargetingKeywords& keywords) {
    _keywords = keywords;
    // Before consent the keywords are just stored, and SetConsent sends them.
    if (_consentKnown) PushKeywords();
}

void MaxAdProvider::PushKeywords() {
    if (_keywords.empty()) return;
    std::vector<std::string> list;
    list.reserve(_keywords.size());
    // Each pair becomes one string: keyword "level" with value "12" is sent as "level:12".
    for (const auto& [keyword, value] : _keywords) list.push_back(keyword + ":" + value);
    sdk::MaxSdk::Instance().SetTargetingKeywords(std::move(list));
}

void MaxAdProvider::UpdateConsent(bool consent, bool isUserAffectedByCcpa) {
    _consent = consent;
    _ccpa = isUserAffectedByCcpa;
    // The stored values are enough at this point, because OnSdkInitialized reads them when the SDK
    // reports.
    if (!_started) return;  // applied at the initialisation
    sdk::MaxSdk& max = sdk::MaxSdk::Instance();
    max.SetHasUserConsent(consent);
    if (isUserAffectedByCcpa) max.SetDoNotSell(!consent);
}

}  // namespace corvane
