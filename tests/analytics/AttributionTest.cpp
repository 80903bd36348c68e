/*
 * Follows attribution from the start of the SDK to the reported campaign class: consent decides
 * what the SDK may do, its result waits in the dispatcher, and the class is kept in the
 * preferences. StartAdjust copies the secret numbers into a configuration and starts a new
 * AdjustService wired to the hub, the dispatcher and the shared AttributionService. Tests that
 * classify results through that service first give it preferences and a hub with Init. Time moves
 * when a test steps the frame host, and queued results are handled when it runs the dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../common/StoreBackend.hpp"
#include "AnalyticsFixture.hpp"
#include "analytics/attribution/AdjustService.hpp"
#include "analytics/attribution/AttributionService.hpp"
#include "app/MainThreadDispatcher.hpp"
#include "app/appsystems/AddAdjustGameSwitchSessionCallbackParameterSystem.hpp"
#include "app/appsystems/AddAdjustSessionCallbackParameterSystem.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"

using namespace corvane;

namespace {

// A configuration with distinctive secrets, and device preferences in a store of the test's own.
class Attribution : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        backend = std::make_unique<StoreBackend>("attribution");
        prefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        // Every number is above 4294967295, so one cut to 32 bits on its way to the SDK would come
        // back different.
        config.secretId = 7300000001;
        config.secretInfo = {8411111111, 8522222222, 8633333333, 8744444444};
    }
    // The service was given pointers to the hub and the dispatcher, so it goes before the base
    // fixture is torn down. The preferences go before the store backend, which was made ahead of
    // them.
    void TearDown() override {
        adjust.reset();
        prefs.reset();
        backend.reset();
        AnalyticsFixture::TearDown();
    }

    // The service configuration above, with secrets.
    class SecretConfig final : public IServiceConfig {
    public:
        // Keeps a reference, so base must outlive this object. A changed app token shows through,
        // while the secret numbers are copies held here.
        explicit SecretConfig(FakeServiceConfig& base) : base_(base) {}
        void Update() override {}
        const std::string& AdjustAppToken() const override { return base_.appToken; }
        bool AggregatedRevenueEventsEnabled() const override { return false; }
        const std::string& RevenueThresholdsRequestUrl() const override { return base_.none; }
        const std::string& MaxSdkKey() const override { return base_.none; }
        int64_t AdjustSecretId() const override { return secretId; }
        int64_t AdjustSecretInfo1() const override { return secretInfo[0]; }
        int64_t AdjustSecretInfo2() const override { return secretInfo[1]; }
        int64_t AdjustSecretInfo3() const override { return secretInfo[2]; }
        int64_t AdjustSecretInfo4() const override { return secretInfo[3]; }
        int32_t AdjustLogLevel() const override { return 2; }
        int64_t secretId = 0;
        std::array<int64_t, 4> secretInfo{};

    private:
        FakeServiceConfig& base_;
    };

    // Can be called repeatedly within a test. The secrets are copied from config at each call, so
    // change config beforehand. The hub and dispatcher are passed as plain pointers and stay owned
    // by the fixture.
    void StartAdjust(GdprStatus analytics, GdprStatus advertising) {
        secrets.secretId = config.secretId;
        secrets.secretInfo = config.secretInfo;
        AdjustService::Dependencies dependencies;
        dependencies.Tracking = hub.get();
        dependencies.Dispatcher = &dispatcher;
        dependencies.Attribution = &AttributionService::Instance();
        dependencies.SetMediationUserId = [this](const std::string& id) { mediationUserIds.push_back(id); };
        // The assignment destroys the previous service before the new one starts, so two of them
        // don't run side by side.
        adjust = std::make_unique<AdjustService>();
        adjust->Start(secrets, analytics, advertising, std::move(dependencies));
    }

    // This config hides the inherited one of the same name, which is why the next member spells
    // out AnalyticsFixture::config to reach the service configuration.
    struct Secrets {
        int64_t secretId = 0;
        std::array<int64_t, 4> secretInfo{};
    } config;
    SecretConfig secrets{AnalyticsFixture::config};
    std::unique_ptr<StoreBackend> backend;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<AdjustService> adjust;
    MainThreadDispatcher dispatcher;
    std::vector<std::string> mediationUserIds;
};

}  // namespace

TEST_F(Attribution, TheSdkStartsWithTheRecordedConfigurationAndTheConsent) {
    struct Case {
        GdprStatus analytics, advertising;
        bool enabled, sharing;
        const char* state;
    };
    // Analytics consent decides whether the SDK is enabled and advertising consent whether data is
    // shared, independently of each other; NotAffected counts as allowed for both. The last row
    // has to leave the SDK disabled, since the check after the loop relies on it.
    const Case cases[] = {
        {GdprStatus::NotAffected, GdprStatus::NotAffected, true, true, "started"},
        {GdprStatus::OptIn, GdprStatus::OptOut, true, false, "started"},
        {GdprStatus::OptOut, GdprStatus::OptIn, false, true, "disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.analytics) * 10 + static_cast<int>(c.advertising));
        sdk::Adjust::Reset();
        StartAdjust(c.analytics, c.advertising);
        const auto started = sdk::Adjust::StartedConfig();
        // Holds in the refused case too: withheld analytics consent shows in isEnabled and the
        // state name, not in a missing start.
        ASSERT_TRUE(started.has_value());
        EXPECT_EQ(started->appToken(), "testAppTok123");
        EXPECT_EQ(started->environment(), sdk::AdjustEnvironment::Production);
        EXPECT_TRUE(started->allowSuppressLogLevel());
        EXPECT_FALSE(started->skAdNetworkHandling());
        EXPECT_EQ(started->logLevel(), sdk::AdjustLogLevel::Debug);
        EXPECT_EQ(started->secretId(), 7300000001);
        EXPECT_EQ(started->secretInfo(3), 8744444444);
        EXPECT_EQ(started->sceneName(), "Adjust");
        EXPECT_EQ(sdk::Adjust::isEnabled(), c.enabled);
        EXPECT_EQ(sdk::Adjust::IsThirdPartySharingEnabled(), c.sharing);
        EXPECT_STREQ(AdjustService::StateName(adjust->State()), c.state);
    }
    EXPECT_TRUE(sink->Has(spdlog::level::info, "Initialize Adjust"));
    EXPECT_TRUE(sink->Has(spdlog::level::info, "AdjustEnvironment: production"));

    // Disabled, the SDK records nothing as sent.
    sdk::Adjust::trackEvent(sdk::AdjustEvent("tokLevel1"));
    EXPECT_TRUE(sdk::Adjust::TrackedEvents().empty());
}

TEST_F(Attribution, TheSdkLogLinesReachTheLoggerWithoutAnySecret) {
    StartAdjust(GdprStatus::OptIn, GdprStatus::OptIn);
    bool sawStartLine = false;
    for (const auto& line : sink->lines) {
        for (const std::string& secret :
             {std::string("testAppTok123"), std::string("7300000001"), std::string("8411111111"),
              std::string("8522222222"), std::string("8633333333"), std::string("8744444444")})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        // Position 0 makes rfind a prefix test. Finding this line proves that SDK output was
        // captured at all and that the token is masked; without it the search for secrets would
        // also pass on an empty log.
        if (line.text.rfind("Start with app token ***", 0) == 0) sawStartLine = true;
    }
    EXPECT_TRUE(sawStartLine);
}

TEST_F(Attribution, CampaignNamesAreClassifiedOnce) {
    struct Case {
        std::optional<std::string> name;
        CampaignType type;
    };
    // Where two markers meet, cpe and top win over roas: Brand_Top_roas and x-cpe-roas are both
    // Cpe. Capitals make no difference to CPE. A bare cpe with nothing before it is Other, though
    // spring-cpe in a later test is Cpe.
    const Case cases[] = {
        {"summer-CPE-2026", CampaignType::Cpe}, {"Brand_Top_roas", CampaignType::Cpe},
        {"x-cpe-roas", CampaignType::Cpe},      {"q3 ROAS push", CampaignType::Roas},
        {"organic", CampaignType::Other},       {"", CampaignType::Other},
        {std::nullopt, CampaignType::Other},    {"cpe", CampaignType::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("(none)"));
        EXPECT_EQ(AttributionService::Classify(c.name), c.type);
    }
}

TEST_F(Attribution, TheFirstClassIsKeptForGoodAndReportedAgainAtEveryStart) {
    std::vector<std::pair<std::string, std::string>> keywords;
    auto keyword = [&](const std::string& k, const std::string& v) { keywords.emplace_back(k, v); };
    AttributionService::Instance().Init(*prefs, *hub, keyword);
    AttributionService::Instance().UpdateCampaignName("launch_top");
    // The first name has already settled the class, so this one changes neither the stored 1 nor
    // the keyword list.
    AttributionService::Instance().UpdateCampaignName("later roas");
    EXPECT_EQ(AttributionService::Instance().Campaign(), CampaignType::Cpe);
    EXPECT_EQ(prefs->GetInt("Corvane.Campaign.Type", -1), 1);
    EXPECT_EQ(keywords, (std::vector<std::pair<std::string, std::string>>{{"campaign_details", "cpe"}}));

    // A restart restores the class, its property and keyword, and ignores new results.
    AttributionService::StaticReload();
    // Reports from before the restart are dropped here, so what the lists hold afterwards comes
    // from the new Init.
    keywords.clear();
    proxy->properties.clear();
    AttributionService::Instance().Init(*prefs, *hub, keyword);
    AttributionService::Instance().UpdateCampaignName("organic");
    EXPECT_EQ(AttributionService::Instance().Campaign(), CampaignType::Cpe);
    EXPECT_EQ(proxy->properties, (std::vector<std::pair<std::string, std::string>>{{"campaign_type", "cpe"}}));
    EXPECT_EQ(keywords.size(), 1u);

    // Roas is reported as "other" and adds no keyword; a stored class out of range reads as Other.
    for (const int32_t stored : {2, 7}) {
        SCOPED_TRACE(stored);
        // Has to be written before Init reads it. Both values report the same property, so
        // Campaign is what tells them apart: 2 is Roas, 7 falls back to Other.
        prefs->SetInt("Corvane.Campaign.Type", stored);
        AttributionService::StaticReload();
        keywords.clear();
        proxy->properties.clear();
        AttributionService::Instance().Init(*prefs, *hub, keyword);
        EXPECT_EQ(AttributionService::Instance().Campaign(), stored == 2 ? CampaignType::Roas : CampaignType::Other);
        EXPECT_EQ(proxy->properties, (std::vector<std::pair<std::string, std::string>>{{"campaign_type", "other"}}));
        EXPECT_TRUE(keywords.empty());
    }
}

TEST_F(Attribution, AWorkerThreadResultIsHandledAtTheNextFrame) {
    // A null keyword callback is accepted, even for a cpe campaign, which sends a keyword when
    // there is a callback.
    AttributionService::Instance().Init(*prefs, *hub, nullptr);
    StartAdjust(GdprStatus::OptIn, GdprStatus::OptIn);
    sdk::Adjust::FireAttribution("spring-cpe", "group-1", "Network X");
    EXPECT_EQ(FirebaseEvent("campaign_details"), nullptr);
    // Init alone doesn't set this flag; the result is still waiting in the dispatcher.
    EXPECT_FALSE(AttributionService::Instance().IsInitialized());

    dispatcher.Run();
    const auto* event = FirebaseEvent("campaign_details");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters[0], sdk::Parameter("campaign", "spring-cpe"));
    EXPECT_EQ(event->parameters[1], sdk::Parameter("medium", "group-1"));
    EXPECT_EQ(event->parameters[2], sdk::Parameter("source", "Network X"));
    EXPECT_EQ(AttributionService::Instance().Campaign(), CampaignType::Cpe);
}

TEST_F(Attribution, TheDeviceIdIsAskedForEverySecondThenHandedOnWithAdvertisingConsentOnly) {
    struct Case {
        GdprStatus advertising;
        bool toMediation;
    };
    for (const Case c : {Case{GdprStatus::OptIn, true}, Case{GdprStatus::OptOut, false}}) {
        SCOPED_TRACE(static_cast<int>(c.advertising));
        sdk::Adjust::Reset();
        mediationUserIds.clear();
        proxy->properties.clear();
        StartAdjust(GdprStatus::OptIn, c.advertising);
        // Frames of a quarter second: the id is asked for at 0, 1, 2 and 3 seconds.
        auto& host = engine::FrameHost::Instance();
        // Ten steps reach 2.5 seconds. The id set then is missed by the step to 2.75 and picked up
        // by the one to 3.0, the next whole second.
        for (int frame = 0; frame < 10; ++frame) host.Step(0.25);
        EXPECT_TRUE(mediationUserIds.empty());
        sdk::Adjust::SetAdid("adid-42");
        host.Step(0.25);
        EXPECT_TRUE(proxy->properties.empty());
        host.Step(0.25);
        EXPECT_EQ(proxy->properties, (std::vector<std::pair<std::string, std::string>>{{"ad_id", "adid-42"}}));
        EXPECT_EQ(mediationUserIds, c.toMediation ? std::vector<std::string>{"adid-42"} : std::vector<std::string>{});
    }
}

TEST_F(Attribution, WithdrawingAdvertisingConsentTurnsPartnerSharingOffAtOnce) {
    StartAdjust(GdprStatus::OptIn, GdprStatus::OptIn);
    EXPECT_TRUE(sdk::Adjust::IsThirdPartySharingEnabled());
    adjust->OnAdvertisingConsentChanged(GdprStatus::OptOut);
    // No frame or dispatcher run lies in between, so the change has to take effect within the
    // call.
    EXPECT_FALSE(sdk::Adjust::IsThirdPartySharingEnabled());
}

TEST_F(Attribution, SessionParametersFollowTheServicesAndTheActiveGame) {
    Contexts& contexts = Contexts::sharedInstance();
    AddAdjustSessionCallbackParameterSystem firstPackages(contexts);
    AddAdjustGameSwitchSessionCallbackParameterSystem gameSwitch(contexts);
    AppEntity* game = contexts.app->CreateEntity();
    game->AddGame("Qor", nullptr);
    game->isActiveGame(true);
    // The game is active but the services aren't ready, so both systems have to hold back without
    // losing it: the next Execute must still report the game.
    firstPackages.Execute();
    gameSwitch.Execute();
    EXPECT_EQ(sdk::Adjust::FirstPackagesSent(), 0);
    EXPECT_TRUE(sdk::Adjust::SessionCallbackParameters().empty());

    contexts.app->areAllServicesInitialized(true);
    firstPackages.Execute();
    gameSwitch.Execute();
    EXPECT_EQ(sdk::Adjust::FirstPackagesSent(), 1);
    EXPECT_EQ(sdk::Adjust::SessionCallbackParameters(),
              (std::vector<std::pair<std::string, std::string>>{{"game", "Qor"}}));

    game->isActiveGame(false);
    gameSwitch.Execute();
    EXPECT_TRUE(sdk::Adjust::SessionCallbackParameters().empty());
    game->isActiveGame(true);
    gameSwitch.Execute();
    // One entry shows that the parameter came back after the game was reactivated, and was not
    // added twice.
    EXPECT_EQ(sdk::Adjust::SessionCallbackParameters().size(), 1u);
}
