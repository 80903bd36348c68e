#pragma once

#include <filesystem>
#include <memory>

#include "ads/AdsFixture.hpp"

namespace corvane::playhud_test {

// The run's ad service (AdService::Instance) started over a provider the test scripts, with the real format
// services, adapters and loading curtain, so that a level screen's request takes the path the game's does.
// With `ownPrefsStore` false it keeps the preferences store the test already runs on.
class ScriptedAds {
public:
    explicit ScriptedAds(bool ownPrefsStore = true) : ownsPrefsStore(ownPrefsStore) {
        Contexts& contexts = Contexts::sharedInstance();
        dir = testsupport::FreshTestDirectory("corvane-levelads");
        if (ownsPrefsStore) engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        userData = std::make_unique<LocalUserData>(*prefs);
        hub = std::make_shared<Tracking>(nullptr, proxy);
        hub->SetGdprConsent(true);
        AdService& service = AdService::Instance();
        adapter = std::make_unique<AdsContextsAdapter>(contexts, service, firstSession);
        ui = std::make_unique<AdsUiActions>(contexts, nullptr);
        banner = std::make_unique<BannerAdsService>(*adapter, provider);
        interstitial = std::make_unique<InterstitialAdsService>(*adapter, provider, *ui, time);
        rewarded = std::make_unique<RewardedVideoAdsService>(*adapter, provider, *ui, time);
        service.Init(contexts, *prefs, *userData, provider, *banner, *interstitial, *rewarded, firstSession, nullptr,
                     time, appConfig, nullptr, random, time.base.AddDays(-3.5));
        consent = service.SetConsent(hub.get(), &alert, GdprStatus::OptIn, false, &revenue);
        async::Scheduler::Main().Pump();
    }
    ~ScriptedAds() {
        AdService::Instance().Deinit();
        AdService::StaticReload();
        rewarded.reset();
        interstitial.reset();
        banner.reset();
        ui.reset();
        adapter.reset();
        Tracking::Instance = nullptr;
        hub.reset();
        userData.reset();
        prefs.reset();
        if (ownsPrefsStore) engine::PlayerPrefsStore::ResetInstance();
        std::filesystem::remove_all(dir);
    }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    // Whether a show of the provider is running (the test ends it with Finish).
    bool Showing() const { return provider.pending != nullptr; }
    void Finish(bool watchedToTheEnd) { provider.Finish(watchedToTheEnd); }

    bool ownsPrefsStore;
    std::filesystem::path dir;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<LocalUserData> userData;
    adstest::FakeAppConfig appConfig;
    adstest::FakeFirstSession firstSession;
    adstest::FakeRandom random;
    adstest::SteppedTime time;
    adstest::ScriptedProvider provider;
    adstest::NoAlert alert;
    SummingAggregatedAdRevenueService revenue;
    std::shared_ptr<adstest::RecordingProxy> proxy = std::make_shared<adstest::RecordingProxy>();
    std::shared_ptr<Tracking> hub;
    std::unique_ptr<AdsContextsAdapter> adapter;
    std::unique_ptr<AdsUiActions> ui;
    std::unique_ptr<BannerAdsService> banner;
    std::unique_ptr<InterstitialAdsService> interstitial;
    std::unique_ptr<RewardedVideoAdsService> rewarded;
    async::Task<void> consent;
};

}  // namespace corvane::playhud_test
