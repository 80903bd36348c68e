/*
 * Gives the ad tests their common ground: fakes for configuration, first session, randomness, time
 * and the ad provider, and a fixture that joins them to the real ad service and its format
 * services. SetUp ends with Build but leaves Init and Consent to the tests, so that a test can
 * change the configuration first. Step moves the clock and the engine's UTC together and then
 * pumps the scheduler, on which waiting work resumes. A scripted show stays open in the provider's
 * pending completion until Finish ends it, and the Pump after that delivers the result.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsContextsAdapter.hpp"
#include "ads/AdsTrackingContextAdapter.hpp"
#include "ads/AdsUiActions.hpp"
#include "analytics/tracking/IFirebaseAnalyticsProxy.hpp"
#include "analytics/tracking/Tracking.hpp"
#include "app/AppPausedService.hpp"
#include "async/CompletionSource.hpp"
#include "async/Scheduler.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/DateTime.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/ads/AdService.hpp"
#include "services/ads/AdsTrackingExtension.hpp"
#include "services/ads/BannerAdsService.hpp"
#include "services/ads/IAdProvider.hpp"
#include "services/ads/IAdsConsentService.hpp"
#include "services/ads/IBannerAdProvider.hpp"
#include "services/ads/IInterstitialAdProvider.hpp"
#include "services/ads/IRewardedAdProvider.hpp"
#include "services/ads/InterstitialAdsService.hpp"
#include "services/ads/RewardedVideoAdsService.hpp"
#include "services/ads/RewardedVideoFailedException.hpp"
#include "services/ads/SummingAggregatedAdRevenueService.hpp"
#include "services/appconfig/ScriptableWaterfallSegmentationConfig.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LoggingInitializingService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/random/IRandomService.hpp"
#include "services/session/IFirstSessionService.hpp"
#include "services/time/ITimeService.hpp"
#include "services/userdata/LocalUserData.hpp"

namespace corvane::adstest {

// The getters read the fields at the moment of the call, so a test can change a value even after
// the object was handed to the contexts or to Init.
class FakeAppConfig : public IAppConfig {
public:
    void Update() override {}
    int32_t TargetFrameRate() const override { return 60; }
    engine::Vector2 ReferenceResolution() const override { return {1080, 1920}; }
    const std::vector<std::string>& CurrencyIds() const override { return ids; }
    const std::vector<std::shared_ptr<PrefsToPrefsMigration>>& LocalMigrations() const override { return local; }
    const std::vector<std::shared_ptr<PrefsToCloudMigration>>& CloudMigrations() const override { return cloud; }
    bool UseRemoteConfig() const override { return false; }
    bool EnableInstagramButton() const override { return false; }
    bool TapticFeedbackEnabledByDefault() const override { return false; }
    bool UseWebViewForCompliancePopups() const override { return true; }
    int32_t FirstAdFreeSeconds() const override { return firstAdFreeSeconds; }
    int32_t AdFreeSeconds() const override { return adFreeSeconds; }
    int32_t AdFreeSkips() const override { return adFreeSkips; }
    int32_t AggregatedInterstitialsIntervalFacebook() const override { return facebookInterval; }
    float GoogleBiddingKeywordProbability() const override { return googleBidding; }

    // In a later session with these defaults, the ad-free period ends after 60 seconds or three
    // skips, whichever comes first: requests every 10 seconds are skipped at 10, 20 and 30, and
    // the one at 40 shows.
    int32_t firstAdFreeSeconds = 120;
    int32_t adFreeSeconds = 60;
    int32_t adFreeSkips = 3;
    int32_t facebookInterval = 0;
    float googleBidding = 0.0f;
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<PrefsToPrefsMigration>> local;
    std::vector<std::shared_ptr<PrefsToCloudMigration>> cloud;
};

class FakeFirstSession : public IFirstSessionService {
public:
    bool IsFirstSession() const override { return first; }
    // False by default, so a test runs as a later session with the shorter ad-free period unless
    // it sets this before Init.
    bool first = false;
};

// Every draw is `value`.
class FakeRandom : public IRandomService {
public:
    // The comparison is strict: with the default value of 0.5 a chance of 0.5 gives false and one
    // of 0.6 gives true.
    bool Bool(float chance) override { return value < chance; }
    int32_t Int() override { return 0; }
    int32_t Int(int32_t) override { return 0; }
    int32_t Int(int32_t minValue, int32_t) override { return minValue; }
    int32_t Sign() override { return 1; }
    float Float() override { return value; }
    // Places the value linearly between the bounds: 0.5 between 2 and 4 gives 3.
    float Float(float minValue, float maxValue) override { return (maxValue - minValue) * value + minValue; }
    engine::Vector2 Vector2(engine::Vector2 min, engine::Vector2) override { return min; }
    engine::Vector3 Vector3(engine::Vector3 min, engine::Vector3) override { return min; }
    std::string String(int32_t length) override {
        // Counting before use makes consecutive strings differ: with length 3 the first call gives
        // "bbb" and the second "ccc", and the letters repeat after 26 calls. A negative length
        // gives an empty string.
        ++strings;
        return std::string(static_cast<std::size_t>(std::max(0, length)), static_cast<char>('a' + strings % 26));
    }
    float value = 0.5f;
    int strings = 0;
};

// The clock of a test: UTC and the unscaled clock the waits run on, stepped by hand.
class SteppedTime : public ITimeService {
public:
    engine::DateTime Now() const override { return UtcNow(); }
    // Computed from the base on each call and not accumulated, so a test may assign the seconds
    // directly, as the session cases do when they go back to zero.
    engine::DateTime UtcNow() const override { return base.AddSeconds(seconds); }
    float DeltaTime() const override { return 0.0f; }
    engine::DateTime base = engine::DateTime(2026, 1, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    double seconds = 0.0;
};

// A provider of every format whose readiness, shows and failures a test scripts.
class ScriptedProvider : public IAdProvider,
                         public IBannerAdProvider,
                         public IInterstitialAdProvider,
                         public IRewardedAdProvider {
public:
    async::Task<void> SetConsent(bool c, bool ccpa, bool adsDisabled, IAggregatedAdRevenueService* revenue,
                                 std::function<bool()>) override {
        // The entry is the consent followed by a word for each flag that is set: consent with ccpa
        // and ads enabled gives "SetConsent true ccpa".
        log.push_back("SetConsent " + std::string(c ? "true" : "false") + (ccpa ? " ccpa" : "") +
                      (adsDisabled ? " disabled" : ""));
        aggregated = revenue;
        co_return;
    }
    void PreloadAds(bool adsDisabled) override { log.push_back(adsDisabled ? "PreloadAds disabled" : "PreloadAds"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "Pause true" : "Pause false"); }
    void SetTargetingKeywords(const TargetingKeywords& k) override {
        keywords = k;
        // Only the last set of keywords is kept, so the counter is what tells one call from
        // several.
        ++keywordCalls;
    }
    void UpdateConsent(bool c, bool) override { log.push_back(std::string("UpdateConsent ") + (c ? "true" : "false")); }
    void InitializeBannerAds(IAggregatedAdRevenueService*) override {}
    void ShowBanner() override { log.push_back("ShowBanner"); }
    void SetBannerBackgroundColor(engine::Color c) override { color = c; }
    void DestroyBanner() override { log.push_back("DestroyBanner"); }
    void InitializeInterstitialAds(IAggregatedAdRevenueService*) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return interstitialReady; }
    // This is a plain function and not a coroutine, so the scripted exception leaves the call
    // itself instead of faulting a returned task. The show is recorded before the throw, so a
    // failed attempt still appears in the list.
    async::Task<bool> ShowInterstitial(const AdCallParameters& p) override {
        shown.push_back("interstitial " + p.AdLocation);
        if (throwOnShow) throw std::runtime_error("broken show");
        // Each show gets its own completion. Starting another before Finish replaces the pointer,
        // and Finish then reaches only the later show.
        pending = std::make_shared<async::CompletionSource<bool>>();
        return pending->Task();
    }
    void InitializeRewardedAds(IAggregatedAdRevenueService*) override {}
    void LoadRewardedAd() override {}
    bool IsRewardedVideoReady() override { return rewardedReady; }
    async::Task<bool> ShowRewardedVideo(const AdCallParameters& p) override {
        shown.push_back("rewarded " + p.AdLocation);
        // Throws the rewarded format's own exception type, where the interstitial throws a general
        // runtime error.
        if (throwOnShow) throw RewardedVideoFailedException();
        pending = std::make_shared<async::CompletionSource<bool>>();
        return pending->Task();
    }
    // Ends the show in progress.
    void Finish(bool result) {
        // Moved out before the result is set, so a show that starts while the result is delivered
        // keeps its own completion. The move also leaves the field null, which PacedInterstitial
        // reads as no show in progress. The pointer is used unchecked, so a show must be open.
        auto done = std::move(pending);
        done->SetResult(result);
    }

    bool interstitialReady = true;
    bool rewardedReady = true;
    bool throwOnShow = false;
    std::shared_ptr<async::CompletionSource<bool>> pending;
    std::vector<std::string> log, shown;
    TargetingKeywords keywords;
    int keywordCalls = 0;
    engine::Color color{};
    IAggregatedAdRevenueService* aggregated = nullptr;
};

class NoAlert : public IAdsConsentService {
public:
    // Finishes without waiting, so the consent step can complete within the single Pump that
    // Consent makes.
    async::Task<void> AssertConsentAlert() override { co_return; }
};

class RecordingProxy : public IFirebaseAnalyticsProxy {
public:
    void LogEvent(std::string_view, const std::vector<sdk::Parameter>&) override {}
    void SetUserProperty(std::string_view key, std::string_view value) override {
        // Appends without looking for the key, so a property set twice appears twice, in the order
        // of the calls.
        properties.emplace_back(std::string(key), std::string(value));
    }
    std::vector<std::pair<std::string, std::string>> properties;
};

// A clean process with its own preferences store, a stepped clock, an active game, the ad service over a
// scripted provider and the real format services, adapters and curtain.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        testsupport::CaptureLogging();
        async::Scheduler::Main().Reset();
        // The lambda reads the seconds through the fixture, so the scheduler must not call it once
        // the fixture is gone.
        async::Scheduler::Main().SetUnscaledClock([this] { return time.seconds; });
        // This is a fixed value and not a clock. Step sets it again, whereas a test that assigns
        // time.seconds directly moves only the fake clock and the scheduler's clock.
        engine::DateTime::SetUtcNowForTests(time.UtcNow());
        dir = testsupport::FreshTestDirectory("corvane-ads");
        // The path is set before OpenStores takes the store's instance, so that the preferences
        // land in this test's own directory.
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        OpenStores();
        hub = std::make_shared<Tracking>(nullptr, proxy);
        hub->SetGdprConsent(true);
        Contexts& c = Contexts::sharedInstance();
        AppEntity* app = c.app->CreateEntity();
        app->isActiveGame(true);
        c.config->SetAppConfig(&appConfig);
        Build();
    }

    // A fresh service with its format services, as a new run has.
    void Build() {
        Contexts& c = Contexts::sharedInstance();
        // The old objects go in reverse order of their creation, since each was built on those
        // made before it. Stores, contexts and fakes stay, so counts saved by one run are found by
        // the next.
        if (service) service->Deinit();
        rewarded.reset();
        interstitial.reset();
        banner.reset();
        ui.reset();
        adapter.reset();
        // The new service is constructed before the assignment destroys the old one, which has
        // been deinitialised above and has no adapter left on it.
        service = std::make_unique<AdService>();
        adapter = std::make_unique<AdsContextsAdapter>(c, *service, firstSession);
        ui = std::make_unique<AdsUiActions>(c, &paused);
        banner = std::make_unique<BannerAdsService>(*adapter, provider);
        interstitial = std::make_unique<InterstitialAdsService>(*adapter, provider, *ui, time);
        rewarded = std::make_unique<RewardedVideoAdsService>(*adapter, provider, *ui, time);
    }

    void TearDown() override {
        if (service) service->Deinit();
        rewarded.reset();
        interstitial.reset();
        banner.reset();
        ui.reset();
        adapter.reset();
        service.reset();
        // The static pointer is cleared before the hub is released, so it does not outlive the
        // object.
        Tracking::Instance = nullptr;
        hub.reset();
        async::Scheduler::Main().Reset();
        engine::DateTime::SetUtcNowForTests(std::nullopt);
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        // The user data was built over the preferences, and these over the store's instance, so
        // they are released in that order before the instance is reset. The directory with the
        // database goes last.
        userData.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        LoggingInitializingService::StaticReload();
        engine::Console::Reset();
        std::filesystem::remove_all(dir);
    }

    void OpenStores() {
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
    }

    // Initialises the service as the start-up step does, over the scripted provider.
    void Init(IWaterfallSegmentationConfig* waterfall = nullptr) {
        Contexts& c = Contexts::sharedInstance();
        // The date lies 84 hours before the clock's base and not before the current time, so it
        // stays the same however far a test has stepped before a second Init.
        service->Init(c, *prefs, *userData, provider, *banner, *interstitial, *rewarded, firstSession,
                      &paused.PauseChanged, time, appConfig, waterfall, random, time.base.AddDays(-3.5),
                      [] { return std::string("DE"); });
    }
    // Consent as the consent step gives it.
    void Consent(GdprStatus advertising = GdprStatus::OptIn, bool ccpa = false) {
        auto task = service->SetConsent(hub.get(), &alert, advertising, ccpa, &revenue);
        Pump();
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(task.IsCompleted());
    }

    void Step(double seconds) {
        // Both clocks move before the pump, so waits that fall due at the new time can resume
        // within this call.
        time.seconds += seconds;
        engine::DateTime::SetUtcNowForTests(time.UtcNow());
        Pump();
    }
    void Pump() { async::Scheduler::Main().Pump(); }

    // Requests a paced interstitial and, when one shows, closes it; returns whether one was shown.
    bool PacedInterstitial(const char* location = "level_complete") {
        std::optional<bool> result;
        service->ShowInterstitial({"level", location}, [&](AdInterstitialResult r) { result = r.Success; });
        Pump();
        // A request that is blocked, skipped or finds nothing ready answers in the first Pump and
        // leaves no completion. Only a real show has to be closed, and its answer needs the second
        // Pump.
        if (provider.pending) {
            provider.Finish(true);
            Pump();
        }
        EXPECT_TRUE(result.has_value());
        // If the callback never came, the expectation above records it and false keeps the return
        // value defined.
        return result.value_or(false);
    }
    int Skips() { return Contexts::sharedInstance().app->skippedInterstitial().Value; }
    AppContext& App() { return *Contexts::sharedInstance().app; }
    static std::vector<std::string> Warnings() { return engine::Console::Captured(engine::LogChannel::Warning); }

    std::filesystem::path dir;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    FakeAppConfig appConfig;
    FakeFirstSession firstSession;
    FakeRandom random;
    SteppedTime time;
    AppPausedService paused;
    ScriptedProvider provider;
    NoAlert alert;
    SummingAggregatedAdRevenueService revenue;
    std::shared_ptr<RecordingProxy> proxy = std::make_shared<RecordingProxy>();
    std::shared_ptr<Tracking> hub;
    // Members are destroyed in reverse order of declaration, so placing the services after the
    // fakes keeps everything they refer to alive longer than they are.
    std::unique_ptr<AdService> service;
    std::unique_ptr<AdsContextsAdapter> adapter;
    std::unique_ptr<AdsUiActions> ui;
    std::unique_ptr<BannerAdsService> banner;
    std::unique_ptr<InterstitialAdsService> interstitial;
    std::unique_ptr<RewardedVideoAdsService> rewarded;
};

}  // namespace corvane::adstest
