#pragma once

#include <functional>
#include <memory>
#include <string>

#include "async/Task.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/ads/IBannerAdProvider.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/ads/IRewardedAdProvider.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class Contexts;
class DummyBannerAdProvider;
class DummyInterstitialProvider;
class DummyRewardedAdsProvider;
class IAdsTrackingParameters;

// Every format at once without the mediation SDK: logs each call, reports every ad ready and simulates a
// show with a fixed revenue and the usual show event. Headless (and by default) a show lasts one second and
// is watched to its end; in a window the ad overlay decides (closed early: no reward).
class DebugAdProvider : public IAdProvider,
                        public IBannerAdProvider,
                        public IInterstitialAdProvider,
                        public IRewardedAdProvider {
public:
    static constexpr double InterstitialRevenue = 0.01;
    static constexpr double RewardedRevenue = 0.1;

    // Presents one full-screen ad; completes with true when it was watched to its end.
    using Presenter = std::function<async::Task<bool>(const std::string& format, const AdCallParameters& parameters)>;

    DebugAdProvider(IAdsTrackingParameters& adsTrackingParameters, Contexts& contexts);
    ~DebugAdProvider() override;

    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }

    async::Task<void> SetConsent(bool consent, bool isUserAffectedByCcpa, bool adsDisabled,
                                 IAggregatedAdRevenueService* aggregatedRevenueService,
                                 std::function<bool()> shouldForceInitialization) override;
    void PreloadAds(bool adsDisabled) override;
    void OnApplicationPause(bool paused) override;
    void SetTargetingKeywords(const TargetingKeywords& keywords) override;
    void UpdateConsent(bool consent, bool isUserAffectedByCcpa) override;

    void InitializeBannerAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void ShowBanner() override;
    void SetBannerBackgroundColor(engine::Color color) override;
    void DestroyBanner() override;

    void InitializeInterstitialAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return true; }
    async::Task<bool> ShowInterstitial(const AdCallParameters& parameters) override;

    void InitializeRewardedAds(IAggregatedAdRevenueService* aggregatedRevenueService) override;
    void LoadRewardedAd() override;
    bool IsRewardedVideoReady() override { return true; }
    async::Task<bool> ShowRewardedVideo(const AdCallParameters& parameters) override;

    IBannerAdOperations& BannerProvider() const;
    IInterstitialOperations& InterstitialProvider() const;
    IRewardedAdsOperations& RewardedAdProvider() const;

    bool BannerShown() const { return _bannerShown; }
    int Loads() const { return _loads; }
    int Shows() const { return _shows; }

private:
    async::Task<bool> Present(const std::string& format, const AdCallParameters& parameters);
    void AddRevenue(double revenue);

    std::shared_ptr<spdlog::logger> _logger;
    IAdsTrackingParameters& _adsTrackingParameters;
    Contexts& _contexts;
    IAggregatedAdRevenueService* _aggregatedRevenueService = nullptr;
    std::unique_ptr<DummyBannerAdProvider> dummyBannerProvider;
    std::unique_ptr<DummyInterstitialProvider> _dummyInterstitialAdProvider;
    std::unique_ptr<DummyRewardedAdsProvider> dummyRewardedAdProvider;
    Presenter _presenter;
    bool _bannerShown = false;
    int _loads = 0;
    int _shows = 0;
    // Cleared at destruction, so a show still waiting does not touch the provider.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace corvane
