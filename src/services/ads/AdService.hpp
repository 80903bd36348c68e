#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "async/Task.hpp"
#include "engine/DateTime.hpp"
#include "engine/Math.hpp"
#include "events/Event.hpp"
#include "events/app/IAnyGameReadyListener.hpp"
#include "events/app/IAnyGdprConsentUpdatedListener.hpp"
#include "events/config/IAnyThemeConfigListener.hpp"
#include "services/ads/AdCallParameters.hpp"
#include "services/ads/WaterfallSegmentationKeywords.hpp"
#include "services/consent/GdprStatus.hpp"

namespace spdlog {
class logger;
}

namespace corvane {

class AppEntity;
class BannerAdsService;
class ConfigEntity;
class Contexts;
class IAdProvider;
class IAdsConsentService;
class IAdsDisabledStrategy;
class IAggregatedAdRevenueService;
class IAppConfig;
class IBackendUserData;
class IFirstSessionService;
class IInterstitialAdsService;
class IPlayerPrefs;
class IRandomService;
class IRewardedVideoAdsService;
class ITimeService;
class ITracking;
class IWaterfallSegmentationConfig;

// The one entry point for advertisements. Features ask for interstitials and rewarded videos with an
// AdCallParameters; the banner follows the active game. The service keeps the ad counters and the
// interstitial ad-free clock, the targeting keywords, the ad blockers and the no-ads state, and starts the
// mediation SDK with the advertising consent.
//
// Before Init nothing is shown: interstitial requests end unsuccessful, rewarded ones fail.
class AdService : public IAnyGameReadyListener, public IAnyThemeConfigListener, public IAnyGdprConsentUpdatedListener {
public:
    static constexpr const char* TotalInterstitialsKey = "Corvane.Ads.TotalInterstitials";
    static constexpr const char* TotalRewardedVideosKey = "Corvane.Ads.TotalRewardedVideos";
    static constexpr const char* TotalInterstitialsFirstSessionKey = "Corvane.Ads.TotalInterstitialsFirstSession";
    static constexpr const char* TotalRewardedVideosFirstSessionKey = "Corvane.Ads.TotalRewardedVideosFirstSession";
    static constexpr const char* AggregatedInterstitialsFacebookKey = "Corvane.Ads.AggregatedInterstitials.Facebook";
    static constexpr const char* AreRewardedVideosDisabledKey = "Corvane.Ads.AreRewardedVideosDisabled";

    using OnInterstitialComplete = std::function<void(AdInterstitialResult)>;
    using RegionProvider = std::function<std::string()>;

    // The service of the run, created on first use; a static reset hook drops it.
    static AdService& Instance();
    static void StaticReload();

    AdService();
    ~AdService() override;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Called once by the ads start-up step. `pauseChanged` is the paused-state service's event; `region`
    // answers the player's region for the country keyword.
    void Init(Contexts& contexts, IPlayerPrefs& playerPrefs, IBackendUserData& userData, IAdProvider& adProvider,
              BannerAdsService& bannerAdsService, IInterstitialAdsService& interstitialAdsService,
              IRewardedVideoAdsService& rewardedVideoAdsService, IFirstSessionService& firstSessionService,
              events::Event<bool>* pauseChanged, ITimeService& timeService, IAppConfig& appConfig,
              IWaterfallSegmentationConfig* waterfallSegmentationConfig, IRandomService& randomService,
              const engine::DateTime& installDate, RegionProvider region = {});
    bool IsInitialized() const { return _adProvider != nullptr; }
    // Keeps the objects the service was initialised with (providers, format services, adapters) for as long
    // as the service lives.
    void Own(std::shared_ptr<void> parts) { _owned = std::move(parts); }
    // Unsubscribes from the pause changes and removes the listener entities; called at shutdown, while the
    // contexts still exist.
    void Deinit();

    // Starts the no-ads state and the mediation SDK with the advertising consent, then preloads ads.
    async::Task<void> SetConsent(ITracking* tracking, IAdsConsentService* adsConsentService, GdprStatus gdprAdvertising,
                                 bool isUserAffectedByCcpa, IAggregatedAdRevenueService* aggregatedRevenueService,
                                 std::function<bool()> shouldForceInitialization = {});
    bool HasConsent() const { return _consentGiven; }
    // The provider has started the SDK (the consent step has finished).
    bool IsStarted() const { return _started; }

    void ShowBanner();
    void SetBannerBackgroundColor(engine::Color color);
    void DestroyBanner();
    // The banner colour last set (from the theme, or by a caller).
    engine::Color BannerBackgroundColor() const { return _bannerBackgroundColor; }

    // A paced interstitial; onComplete is always called (Success false when nothing was shown).
    void ShowInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete = {});
    // The same without the pacing test.
    void ForceShowInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete = {});
    // Calls onRewardedVideo with the result (true: reward earned), or onRewardedVideoFailed when the video
    // could not play. Either may be empty.
    void ShowRewardedVideo(const AdCallParameters& parameters, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed = {});

    bool ShouldShowInterstitial();
    bool IsInterstitialAvailable();
    bool IsRewardedVideoAvailable();

    // Ad blockers keep interstitials away while any is registered (set semantics by identity).
    void Block(const void* blocker);
    void Unblock(const void* blocker);
    bool IsBlocked() const { return !_adBlockers.empty(); }
    bool IsBlockedBy(const void* blocker) const { return _adBlockers.count(blocker) != 0; }

    // Adds a targeting keyword once (the first value stays) and hands the whole list to the provider.
    void AddWaterfallSegmentationKeyword(const std::string& keyword, const std::string& value);
    const TargetingKeywords& Keywords() const { return _keywords; }
    // The configured keyword name of a kind; empty when none is configured.
    std::string KeywordAsString(WaterfallSegmentationKeywords keyword) const;

    // The no-ads state, through the current strategy (before one is set: false, unless a caller wrote it).
    bool AdsDisabled() const;
    void AdsDisabled(bool value);
    void SetAdsDisabled(bool value) { AdsDisabled(value); }
    IAdsDisabledStrategy* AdsDisabledStrategy() const { return _adsDisabledStrategy; }
    void AdsDisabledStrategy(IAdsDisabledStrategy* strategy);

    bool RewardedVideosDisabled() const { return _rewardedVideosDisabled; }
    void RewardedVideosDisabled(bool value);
    int32_t TotalInterstitials() const { return _totalInterstitials; }
    void TotalInterstitials(int32_t value);
    int32_t TotalInterstitialsFirstSession() const { return _totalInterstitialsFirstSession; }
    void TotalInterstitialsFirstSession(int32_t value);
    int32_t TotalRewardedVideos() const { return _totalRewardedVideos; }
    void TotalRewardedVideos(int32_t value);
    int32_t TotalRewardedVideosFirstSession() const { return _totalRewardedVideosFirstSession; }
    void TotalRewardedVideosFirstSession(int32_t value);
    int32_t AggregatedInterstitialsInterval() const { return _aggregatedInterstitialsInterval; }
    void AggregatedInterstitialsInterval(int32_t value);
    const engine::DateTime& LastInterstitialTime() const { return _lastInterstitialTime; }
    void LastInterstitialTime(const engine::DateTime& value);
    const std::string& AdvertisingId() const { return _advertisingId; }
    IAppConfig* AppConfig() const { return _appConfig; }
    ITimeService* TimeService() const { return _timeService; }
    // The player's region as the locale service knows it ("" before it is known).
    std::string Region() const { return _region ? _region() : std::string(); }

    // Bookkeeping after a displayed interstitial: restarts the ad-free clock and counts it.
    void InterstitialDisplayed();

    void OnAnyGameReady(AppEntity& entity) override;
    void OnAnyThemeConfig(ConfigEntity& entity, IThemeConfig* value) override;
    // A saved privacy choice reaches the mediation SDK at once.
    void OnAnyGdprConsentUpdated(AppEntity& entity) override;

    events::Event<int32_t> TotalInterstitialsChanged;
    events::Event<int32_t> TotalRewardedVideosChanged;
    events::Event<engine::DateTime> LastInterstitialTimeChanged;
    events::Event<bool> AdsDisabledChanged;

private:
    void StartInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete, bool paced);
    void OnPauseChanged(bool paused);
    void OnAdsDisabledChanged(bool disabled);
    async::Task<void> RunRewardedVideo(AdCallParameters parameters, std::function<void(bool)> onRewardedVideo,
                                       std::function<void()> onRewardedVideoFailed);
    void UpdateBlockedFlag();
    bool IsFirstSession() const;

    TargetingKeywords _keywords;
    std::shared_ptr<spdlog::logger> _logger;
    std::unordered_set<const void*> _adBlockers;
    Contexts* _contexts = nullptr;
    BannerAdsService* _bannerAdsService = nullptr;
    IInterstitialAdsService* _interstitialAdsService = nullptr;
    IRewardedVideoAdsService* _rewardedVideoAdsService = nullptr;
    events::Event<bool>* _pauseChanged = nullptr;
    IAdProvider* _adProvider = nullptr;
    IPlayerPrefs* _playerPrefs = nullptr;
    IBackendUserData* _userData = nullptr;
    IAppConfig* _appConfig = nullptr;
    ITracking* _tracking = nullptr;
    IAdsDisabledStrategy* _adsDisabledStrategy = nullptr;
    std::string _advertisingId;
    bool _rewardedVideosDisabled = false;
    int32_t _totalInterstitials = 0;
    int32_t _totalInterstitialsFirstSession = 0;
    int32_t _totalRewardedVideosFirstSession = 0;
    int32_t _totalRewardedVideos = 0;
    int32_t _aggregatedInterstitialsInterval = 0;
    ITimeService* _timeService = nullptr;
    IFirstSessionService* _firstSessionService = nullptr;
    engine::DateTime _lastInterstitialTime{};
    IRandomService* _randomService = nullptr;
    IWaterfallSegmentationConfig* _waterfallSegmentationConfig = nullptr;
    RegionProvider _region;

    AppEntity* _appListener = nullptr;
    ConfigEntity* _configListener = nullptr;
    bool _adsDisabledFallback = false;
    bool _consentGiven = false;
    bool _started = false;
    bool _isUserAffectedByCcpa = false;
    engine::Color _bannerBackgroundColor{};
    // Last: destroyed first, after the destructor has let go of them.
    std::shared_ptr<void> _owned;
};

}  // namespace corvane
