/*
 * Coordinates banners, interstitials and rewarded videos on top of separate services, and keeps
 * the counters and times they share. Init stores the collaborators, loads the counters and hooks
 * the contexts; SetConsent must follow, as it passes the consent to the provider and then
 * preloads. Show requests go to the matching service, with failures turned into callbacks. Whether
 * ads are off comes from the strategy if one is set, otherwise from a field, and a change of it
 * moves the banner and raises an event.
 */
#include "services/ads/AdService.hpp"

#include <cmath>
#include <exception>

#include <spdlog/spdlog.h>

#include "async/FireAndForget.hpp"
#include "engine/Application.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/config/ConfigEntity.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/BannerAdsService.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/ads/IAdsDisabledStrategy.hpp"
#include "services/ads/IInterstitialAdsService.hpp"
#include "services/ads/IRewardedVideoAdsService.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/config/IThemeConfig.hpp"
#include "services/config/IWaterfallSegmentationConfig.hpp"
#include "services/consent/GdprService.hpp"
#include "services/logging/LogManager.hpp"
#include "services/prefs/IPlayerPrefs.hpp"
#include "services/random/IRandomService.hpp"
#include "services/session/IFirstSessionService.hpp"
#include "services/time/ITimeService.hpp"
#include "services/tracking/ITracking.hpp"
#include "services/userdata/IBackendUserData.hpp"

namespace corvane {

namespace {
std::unique_ptr<AdService>& InstancePtr() {
    static std::unique_ptr<AdService> instance;
    return instance;
}

// Any status other than OptOut counts as consent, both at start and when the consent is updated
// later.
bool ConsentFrom(GdprStatus advertising) { return advertising != GdprStatus::OptOut; }
}  // namespace

// Builds an instance without collaborators; Init has to follow. After StaticReload the next call
// builds a new one, so references obtained earlier must not be kept across a reload.
AdService& AdService::Instance() {
    auto& instance = InstancePtr();
    if (!instance) {
        engine::StaticReset::Register("AdService", [] { StaticReload(); });
        instance = std::make_unique<AdService>();
    }
    return *instance;
}

void AdService::StaticReload() { InstancePtr().reset(); }

AdService::AdService() : _logger(LogManager::GetLogger<AdService>()) {}

AdService::~AdService() {
    // The listener entities die with their contexts; Deinit removes them while those still exist.
    if (_pauseChanged) _pauseChanged->Unsubscribe(this, &AdService::OnPauseChanged);
    // The strategy holds a callback that captures this service, so it is taken away before the
    // service goes.
    if (_adsDisabledStrategy) _adsDisabledStrategy->AdsDisabledChanged(nullptr);
}

// The collaborators are kept as plain pointers and must outlive their use here. pauseChanged and
// waterfallSegmentationConfig may be null. They are stored first because the setters and
// IsFirstSession below read them.
void AdService::Init(Contexts& contexts, IPlayerPrefs& playerPrefs, IBackendUserData& userData, IAdProvider& adProvider,
                     BannerAdsService& bannerAdsService, IInterstitialAdsService& interstitialAdsService,
                     IRewardedVideoAdsService& rewardedVideoAdsService, IFirstSessionService& firstSessionService,
                     events::Event<bool>* pauseChanged, ITimeService& timeService, IAppConfig& appConfig,
                     IWaterfallSegmentationConfig* waterfallSegmentationConfig, IRandomService& randomService,
                     const engine::DateTime& installDate, RegionProvider region) {
    _contexts = &contexts;
    _playerPrefs = &playerPrefs;
    _userData = &userData;
    _adProvider = &adProvider;
    _bannerAdsService = &bannerAdsService;
    _interstitialAdsService = &interstitialAdsService;
    _rewardedVideoAdsService = &rewardedVideoAdsService;
    _firstSessionService = &firstSessionService;
    _timeService = &timeService;
    _appConfig = &appConfig;
    _waterfallSegmentationConfig = waterfallSegmentationConfig;
    _randomService = &randomService;
    _region = std::move(region);

    _appListener = ListenerContextExtension::CreateListenerEntity(*contexts.app, this);
    _appListener->AddAnyGameReadyListener(this);
    _appListener->AddAnyGdprConsentUpdatedListener(this);
    _configListener = ListenerContextExtension::CreateListenerEntity(*contexts.config, this);
    _configListener->AddAnyThemeConfigListener(this);

    _pauseChanged = pauseChanged;
    if (_pauseChanged) _pauseChanged->Subscribe(this, &AdService::OnPauseChanged);

    // The desktop platform has no advertising identifier: the request is refused at once.
    _advertisingId = "";

    contexts.app->ReplaceSkippedInterstitial(0);

    // Switching rewarded videos off on a device is a development aid only.
    const bool rewardedOff = playerPrefs.GetBool(AreRewardedVideosDisabledKey, false);
    // The setter also writes the preference. The assignment further down goes straight to the
    // field, so outside debug builds the stored switch stays set and is just ignored for this run.
    RewardedVideosDisabled(rewardedOff);
    if (rewardedOff) {
        if (engine::Application::isDebugBuild()) {
            _logger->warn("Rewarded videos are disabled on this device ({0})", AreRewardedVideosDisabledKey);
        } else {
            _logger->warn("{0} is set but ignored outside development builds", AreRewardedVideosDisabledKey);
            _rewardedVideosDisabled = false;
        }
    }
    // Loading through the setters writes the same values back, and TotalInterstitials raises its
    // event as well; TotalRewardedVideos stays silent if the stored value equals the current one.
    TotalInterstitials(userData.GetInt(TotalInterstitialsKey));
    TotalInterstitialsFirstSession(playerPrefs.GetInt(TotalInterstitialsFirstSessionKey, 0));
    TotalRewardedVideosFirstSession(playerPrefs.GetInt(TotalRewardedVideosFirstSessionKey, 0));
    TotalRewardedVideos(userData.GetInt(TotalRewardedVideosKey));
    AggregatedInterstitialsInterval(playerPrefs.GetInt(AggregatedInterstitialsFacebookKey, 0));

    engine::DateTime start = timeService.UtcNow();
    if (IsFirstSession()) {
        // Puts the start ahead by what the first session grants beyond the usual wait: 300 and 120
        // seconds give 180 extra, 60 and 120 give 0, since a negative difference would set it
        // back.
        const int32_t extra = std::max(0, appConfig.FirstAdFreeSeconds() - appConfig.AdFreeSeconds());
        start = start.AddSeconds(extra);
    }
    LastInterstitialTime(start);

    if (waterfallSegmentationConfig && waterfallSegmentationConfig->WaterfallSegmentationEnabled()) {
        const double days = (timeService.UtcNow() - installDate).TotalSeconds() / 86400.0;
        AddWaterfallSegmentationKeyword(KeywordAsString(WaterfallSegmentationKeywords::Dai),
                                        std::to_string(static_cast<int64_t>(std::floor(days))));
        AddWaterfallSegmentationKeyword(KeywordAsString(WaterfallSegmentationKeywords::AppVersion),
                                        engine::Application::version());
        AddWaterfallSegmentationKeyword(KeywordAsString(WaterfallSegmentationKeywords::Country), Region());
    }
}

// Call this while the contexts still exist, as it destroys the listener entities in them. The
// pointers are cleared, so a second call does nothing and the destructor does not unsubscribe
// again.
void AdService::Deinit() {
    if (_pauseChanged) _pauseChanged->Unsubscribe(this, &AdService::OnPauseChanged);
    _pauseChanged = nullptr;
    if (_appListener) ListenerContextExtension::DestroyListenerEntity(*_appListener, this);
    if (_configListener) ListenerContextExtension::DestroyListenerEntity(*_configListener, this);
    _appListener = nullptr;
    _configListener = nullptr;
}

bool AdService::IsFirstSession() const { return _firstSessionService && _firstSessionService->IsFirstSession(); }

async::Task<void> AdService::SetConsent(ITracking* tracking, IAdsConsentService* adsConsentService,
                                        GdprStatus gdprAdvertising, bool isUserAffectedByCcpa,
                                        IAggregatedAdRevenueService* aggregatedRevenueService,
                                        std::function<bool()> shouldForceInitialization) {
    if (!_adProvider) throw std::logic_error("AdService::SetConsent before Init");
    // A tracking set here lets OnAnyGdprConsentUpdated through from now on. The two consent fields
    // are set before the await, so a change arriving during the wait is compared with what the
    // provider is being given.
    _tracking = tracking;
    if (_adsDisabledStrategy) _adsDisabledStrategy->Start();
    _rewardedVideoAdsService->SetConsent(adsConsentService);
    _interstitialAdsService->SetConsent(adsConsentService);
    _consentGiven = ConsentFrom(gdprAdvertising);
    _isUserAffectedByCcpa = isUserAffectedByCcpa;
    co_await _adProvider->SetConsent(_consentGiven, isUserAffectedByCcpa, AdsDisabled(), aggregatedRevenueService,
                                     std::move(shouldForceInitialization));
    _started = true;
    // One draw per call decides whether the keyword is set: with a probability of 0.25, 0.2 sets
    // it and 0.6 does not. It comes before PreloadAds so that preloading finds the keyword in
    // place.
    const float draw = _randomService->Float(0.0f, 1.0f);
    if (draw <= _appConfig->GoogleBiddingKeywordProbability()) AddWaterfallSegmentationKeyword("gb_test", "true");
    _adProvider->PreloadAds(AdsDisabled());
}

void AdService::OnAnyGdprConsentUpdated(AppEntity& /*entity*/) {
    if (!_adProvider || !_tracking) return;  // the consent has not reached the SDK yet
    const IGdprService& gdpr = GdprService::Instance();
    const bool consent = ConsentFrom(gdpr.GdprAdvertising());
    const bool ccpa = gdpr.IsUserAffectedByCcpa();
    // The provider hears of a change only if one of the two answers differs from what it was given
    // last.
    if (consent == _consentGiven && ccpa == _isUserAffectedByCcpa) return;
    _consentGiven = consent;
    _isUserAffectedByCcpa = ccpa;
    _logger->info("Advertising consent changed: {0}", consent ? "True" : "False");
    _adProvider->UpdateConsent(consent, ccpa);
}

void AdService::ShowBanner() {
    if (_bannerAdsService) _bannerAdsService->ShowBanner(AdsDisabled());
}

void AdService::SetBannerBackgroundColor(engine::Color color) {
    _bannerBackgroundColor = color;
    if (_bannerAdsService) _bannerAdsService->SetBannerBackgroundColor(color);
}

void AdService::DestroyBanner() {
    if (_bannerAdsService) _bannerAdsService->DestroyBanner();
}

namespace {
// Calls the caller's callback at most once, whatever path ends the request.
AdService::OnInterstitialComplete Once(AdService::OnInterstitialComplete onComplete) {
    // std::function copies its target, and the request hands out several copies, so the flag is
    // shared between them. It is set before the callback runs, so a callback that triggers another
    // completion is not called again.
    auto called = std::make_shared<bool>(false);
    return [called, onComplete = std::move(onComplete)](AdInterstitialResult result) {
        if (*called) return;
        *called = true;
        if (onComplete) onComplete(result);
    };
}
}  // namespace

void AdService::ShowInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete) {
    StartInterstitial(parameters, std::move(onComplete), true);
}

void AdService::ForceShowInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete) {
    StartInterstitial(parameters, std::move(onComplete), false);
}

void AdService::StartInterstitial(const AdCallParameters& parameters, OnInterstitialComplete onComplete, bool paced) {
    auto once = Once(std::move(onComplete));
    // Before Init the caller gets its answer at once, from within this call.
    if (!_interstitialAdsService) {
        once({false});
        return;
    }
    const char* operation = paced ? "ShowInterstitial" : "ForceShowInterstitial";
    // Whatever escapes the show is logged and ends the request unsuccessful; it never reaches the caller.
    auto logger = _logger;
    try {
        // A failure can come in two ways: thrown while the show is being created, which the catch
        // takes, or later from the running task, which the handler below takes. The handler
        // captures the logger and not this, so it does not depend on the service being alive.
        auto show = paced ? _interstitialAdsService->ShowInterstitial(AdsDisabled(), parameters, once)
                          : _interstitialAdsService->ForceShowInterstitial(AdsDisabled(), parameters, once);
        async::FireAndForget(
            show,
            [logger, once, operation](std::exception_ptr) {
                logger->error("{0} failed", operation);
                once({false});
            },
            false);
    } catch (const std::exception& error) {
        _logger->error("{0} failed: {1}", operation, error.what());
        once({false});
    }
}

void AdService::ShowRewardedVideo(const AdCallParameters& parameters, std::function<void(bool)> onRewardedVideo,
                                  std::function<void()> onRewardedVideoFailed) {
    async::FireAndForget(RunRewardedVideo(parameters, std::move(onRewardedVideo), std::move(onRewardedVideoFailed)),
                         nullptr, true);
}

// The parameters are taken by value because the coroutine can run on after the caller's objects
// are gone.
async::Task<void> AdService::RunRewardedVideo(AdCallParameters parameters, std::function<void(bool)> onRewardedVideo,
                                              std::function<void()> onRewardedVideoFailed) {
    bool result = false;
    bool failed = false;
    try {
        // Thrown rather than returned so that a missing service takes the same path as any other
        // failure.
        if (!_rewardedVideoAdsService) throw std::runtime_error("the ad service is not initialised");
        result = co_await _rewardedVideoAdsService->ShowRewardedVideo(_rewardedVideosDisabled, parameters);
    } catch (const std::exception& error) {
        _logger->debug("ShowRewardedVideo failed: {0}", error.what());
        failed = true;
    } catch (...) {
        failed = true;
    }
    // The callbacks run outside the try, so an exception from onRewardedVideo does not also
    // trigger onRewardedVideoFailed. A video that ends with false is a result, not a failure.
    if (failed) {
        if (onRewardedVideoFailed) onRewardedVideoFailed();
    } else if (onRewardedVideo) {
        onRewardedVideo(result);
    }
}

bool AdService::ShouldShowInterstitial() {
    return _interstitialAdsService && _interstitialAdsService->ShouldShowInterstitial(AdsDisabled());
}

bool AdService::IsInterstitialAvailable() {
    return _interstitialAdsService && _interstitialAdsService->IsInterstitialAvailable();
}

bool AdService::IsRewardedVideoAvailable() {
    return _rewardedVideoAdsService && _rewardedVideoAdsService->IsRewardedVideoAvailable(_rewardedVideosDisabled);
}

// Blockers are told apart by address only. If A and B block, ads stay blocked after A unblocks and
// are freed when B does. Blocking twice with one pointer needs just one Unblock.
void AdService::Block(const void* blocker) {
    _adBlockers.insert(blocker);
    UpdateBlockedFlag();
}

void AdService::Unblock(const void* blocker) {
    _adBlockers.erase(blocker);
    UpdateBlockedFlag();
}

void AdService::UpdateBlockedFlag() {
    // Blocking is possible before Init, hence the fallback to the shared contexts.
    Contexts& contexts = _contexts ? *_contexts : Contexts::sharedInstance();
    contexts.app->areAdsBlocked(!_adBlockers.empty());
}

void AdService::AddWaterfallSegmentationKeyword(const std::string& keyword, const std::string& value) {
    if (keyword.empty()) {
        // A kind without a configured name would reach the SDK as ":value".
        _logger->warn("Targeting keyword without a name skipped (value \"{0}\")", value);
        return;
    }
    // The first value of a keyword stays; a later one is dropped. After an addition the provider
    // receives the whole list, not just the new pair.
    for (const auto& pair : _keywords)
        if (pair.first == keyword) return;
    _keywords.emplace_back(keyword, value);
    if (_adProvider) _adProvider->SetTargetingKeywords(_keywords);
}

// The config given to Init goes first, the one in the Config context is the fallback. With no
// config or no match the result is empty, which AddWaterfallSegmentationKeyword skips with a
// warning.
std::string AdService::KeywordAsString(WaterfallSegmentationKeywords keyword) const {
    IWaterfallSegmentationConfig* config = _waterfallSegmentationConfig;
    if (!config && _contexts && _contexts->config->hasWaterfallSegmentationConfig())
        config = _contexts->config->waterfallSegmentation();
    if (!config) return {};
    for (const auto& match : config->KeywordStringMatches())
        if (match.Keyword == keyword) return match.KeywordString;
    return {};
}

bool AdService::AdsDisabled() const {
    return _adsDisabledStrategy ? _adsDisabledStrategy->AdsDisabled() : _adsDisabledFallback;
}

void AdService::AdsDisabled(bool value) {
    if (_adsDisabledStrategy) {
        // The strategy reports changes through its callback, so raising the change here as well
        // could report it twice. Without a strategy only a real change is reported.
        _adsDisabledStrategy->AdsDisabled(value);
        return;
    }
    if (_adsDisabledFallback == value) return;
    _adsDisabledFallback = value;
    OnAdsDisabledChanged(value);
}

// The old strategy loses its callback first, otherwise it could go on reporting changes. Null is
// allowed and brings the fallback field back into use.
void AdService::AdsDisabledStrategy(IAdsDisabledStrategy* strategy) {
    if (_adsDisabledStrategy) _adsDisabledStrategy->AdsDisabledChanged(nullptr);
    _adsDisabledStrategy = strategy;
    if (_adsDisabledStrategy)
        _adsDisabledStrategy->AdsDisabledChanged([this](bool disabled) { OnAdsDisabledChanged(disabled); });
}

// The banner is dealt with before the event, so subscribers find it already removed or requested.
// The user property is sent only once SetConsent has provided a tracking.
void AdService::OnAdsDisabledChanged(bool disabled) {
    if (_tracking) _tracking->SetFirebaseUserProperty("noads", disabled ? "true" : "false");
    if (disabled)
        DestroyBanner();
    else if (_bannerAdsService)
        _bannerAdsService->ShowBanner(false);
    AdsDisabledChanged.Raise(disabled);
}

void AdService::RewardedVideosDisabled(bool value) {
    _rewardedVideosDisabled = value;
    if (_playerPrefs) _playerPrefs->SetBool(AreRewardedVideosDisabledKey, value);
}

// Unlike TotalRewardedVideos, this writes and raises even if the value is unchanged.
void AdService::TotalInterstitials(int32_t value) {
    _totalInterstitials = value;
    if (_userData) _userData->SetInt(TotalInterstitialsKey, value, true);
    TotalInterstitialsChanged.Raise(value);
}

void AdService::TotalInterstitialsFirstSession(int32_t value) {
    _totalInterstitialsFirstSession = value;
    if (_playerPrefs) _playerPrefs->SetInt(TotalInterstitialsFirstSessionKey, value);
}

void AdService::TotalRewardedVideos(int32_t value) {
    if (value == _totalRewardedVideos) return;
    _totalRewardedVideos = value;
    if (_userData) _userData->SetInt(TotalRewardedVideosKey, value, true);
    TotalRewardedVideosChanged.Raise(value);
}

void AdService::TotalRewardedVideosFirstSession(int32_t value) {
    _totalRewardedVideosFirstSession = value;
    if (_playerPrefs) _playerPrefs->SetInt(TotalRewardedVideosFirstSessionKey, value);
}

void AdService::AggregatedInterstitialsInterval(int32_t value) {
    _aggregatedInterstitialsInterval = value;
    if (_playerPrefs) _playerPrefs->SetInt(AggregatedInterstitialsFacebookKey, value);
}

void AdService::LastInterstitialTime(const engine::DateTime& value) {
    _lastInterstitialTime = value;
    LastInterstitialTimeChanged.Raise(value);
}

void AdService::InterstitialDisplayed() {
    LastInterstitialTime(_timeService->UtcNow());
    // With an interval of 3 and a stored count of 2, n becomes 3, the event is sent and the count
    // restarts at 0. An interval of 0 turns the event off and keeps the modulo from dividing by
    // zero. The count is saved, so it carries over between runs.
    int32_t n = _aggregatedInterstitialsInterval + 1;
    const int32_t k = _appConfig->AggregatedInterstitialsIntervalFacebook();
    if (k != 0 && n % k == 0) {
        AdsTrackingExtension::TrackAggregatedAdsWatched();
        n = 0;
    }
    AggregatedInterstitialsInterval(n);
    // The total is raised first because the first-session count copies it.
    TotalInterstitials(_totalInterstitials + 1);
    if (IsFirstSession()) TotalInterstitialsFirstSession(_totalInterstitials);
}

void AdService::OnAnyGameReady(AppEntity& /*entity*/) {
    _logger->debug("OnAnyGameReady");
    ShowBanner();
}

void AdService::OnAnyThemeConfig(ConfigEntity& /*entity*/, IThemeConfig* value) {
    _logger->debug("OnAnyThemeConfig");
    // A null theme leaves the current colour.
    if (value) SetBannerBackgroundColor(value->BannerBackgroundColor());
}

void AdService::OnPauseChanged(bool paused) {
    _logger->debug("{0} {1}", "OnPauseChanged", paused ? "True" : "False");
    if (_adProvider) _adProvider->OnApplicationPause(paused);
}

}  // namespace corvane
