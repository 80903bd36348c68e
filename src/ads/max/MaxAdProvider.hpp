#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "async/CompletionSource.hpp"
#include "services/ads/IAdProvider.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class ICustomMaxAdsAdapter;
class IBannerAdProvider;
class IInterstitialAdProvider;
class IRewardedAdProvider;
class MainThreadDispatcher;

// The mediation SDK's start: consent flags, key and initialisation, then the format providers once the SDK
// reports it is ready (handled on the main thread), the first loads and the targeting keywords. Nothing
// reaches the SDK before the consent is known: keywords added earlier wait for it.
class MaxAdProvider : public IAdProvider {
public:
    MaxAdProvider(std::string maxSdkKey, IBannerAdProvider& banner, IInterstitialAdProvider& interstitial,
                  IRewardedAdProvider& rewarded, bool shouldForcePreloadInterstitialAds,
                  MainThreadDispatcher* dispatcher);
    ~MaxAdProvider() override;

    async::Task<void> SetConsent(bool consent, bool isUserAffectedByCcpa, bool adsDisabled,
                                 IAggregatedAdRevenueService* aggregatedRevenueService,
                                 std::function<bool()> shouldForceInitialization) override;
    void PreloadAds(bool adsDisabled) override;
    void OnApplicationPause(bool) override {}
    void SetTargetingKeywords(const TargetingKeywords& keywords) override;
    void UpdateConsent(bool consent, bool isUserAffectedByCcpa) override;

    bool IsStarted() const { return _started; }
    // The pre-bid partner started before the SDK (none by default).
    void CustomAdsAdapter(ICustomMaxAdsAdapter* adapter) { _customAdsAdapter = adapter; }

private:
    void OnSdkInitialized();
    void PushKeywords();

    std::shared_ptr<spdlog::logger> _logger;
    std::string _maxSdkKey;
    ICustomMaxAdsAdapter* _customAdsAdapter = nullptr;
    IBannerAdProvider& _bannerAdProvider;
    IInterstitialAdProvider& _interstitialAdProvider;
    IRewardedAdProvider& _rewardedAdProvider;
    bool _shouldForcePreloadInterstitialAds;
    MainThreadDispatcher* _dispatcher;

    bool _consentKnown = false;
    bool _consent = false;
    bool _ccpa = false;
    bool _adsDisabled = false;
    bool _started = false;
    IAggregatedAdRevenueService* _aggregatedRevenueService = nullptr;
    std::function<bool()> _force;
    TargetingKeywords _keywords;
    std::shared_ptr<async::CompletionSource<void>> _initialized;
    std::shared_ptr<std::atomic<bool>> _alive;
};

}  // namespace corvane
