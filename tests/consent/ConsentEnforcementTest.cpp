// Consent by construction: while a GDPR player has not answered, nothing of the player reaches an outside
// service; the answer releases what was held, in order, and a later withdrawal applies at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/tracking/Tracking.hpp"
#include "consent/ConsentFixture.hpp"
#include "engine/services/CrashReportHandler.hpp"
#include "engine/web/WebRequest.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"
#include "startup/loaders/NewUserPptosLoader.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/facebook/FB.hpp"
#include "sdk/firebase/FirebaseApp.hpp"

namespace corvane {
namespace {

using consent_test::ConsentFlow;
using Options = std::optional<std::vector<std::string>>;

// The only requests that may leave before consent: the region lookup, the remote configuration and, while it is
// switched on, the reachability probe.
void ExpectOnlyPermittedRequests() {
    const IAppConfig* config = Contexts::sharedInstance().config->hasAppConfig()
                                   ? Contexts::sharedInstance().config->appConfig().value
                                   : nullptr;
    for (const std::string& url : engine::WebRequest::SentUrls()) {
        const bool region =
            config != nullptr && !config->RegionServiceUrl().empty() && url.rfind(config->RegionServiceUrl(), 0) == 0;
        const bool remote = url == sdk::FirebaseRemoteConfig::Source();
        const bool probe = config != nullptr && config->UseReachability() && url == config->ReachabilityHost();
        EXPECT_TRUE(region || remote || probe) << url;
    }
}

// Nothing of the player has reached the analytics, social or crash-report stand-ins, nor left by HTTP.
void ExpectNothingSent() {
    ExpectOnlyPermittedRequests();
    EXPECT_TRUE(sdk::FirebaseAnalytics::LoggedEvents().empty());
    EXPECT_TRUE(sdk::FirebaseAnalytics::UserPropertyCalls().empty());
    EXPECT_FALSE(sdk::FirebaseAnalytics::UserId().has_value());
    EXPECT_NE(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), std::optional<bool>(true));
    EXPECT_TRUE(sdk::FacebookAppEvents::LoggedEvents().empty());
    EXPECT_NE(sdk::FB::AdvertiserIDCollectionEnabled(), std::optional<bool>(true));
    EXPECT_FALSE(sdk::Crashlytics::UserId().has_value());
    EXPECT_EQ(engine::CrashReportHandler::UserMetadataCount(), 0u);
}

TEST_F(ConsentFlow, NothingLeavesBeforeTheAnswerAndTheAnswerReleasesWhatWasHeld) {
    Start("DE");
    StepUntil([] { return PopupView<GdprPopup>() != nullptr; }, 900);
    ASSERT_NE(PopupView<GdprPopup>(), nullptr) << Joined(Exceptions());
    for (int frame = 0; frame < 600; ++frame) engine::FrameHost::Instance().Step();
    ExpectNothingSent();
    EXPECT_FALSE(LoadingFinished());

    // Start with advertising off, then Save: the held events go out in the order they were made, and the
    // social SDK runs with limited data use.
    Press<GdprPopup>(&GdprPopup::AgeButton);
    Press<GdprPopup>(&GdprPopup::TosButton);
    Press<GdprPopup>(&GdprPopup::StartButton);
    StepUntil([] { return PopupView<GdprOptOutPopup>() != nullptr; }, 300);
    Press<GdprOptOutPopup>(&GdprOptOutPopup::SaveButton);
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    std::vector<std::string> consentEvents;
    for (const auto& event : sdk::FirebaseAnalytics::LoggedEvents())
        if (event.Name == "gdpr_optout" || event.Name == "quenta_pp_accept") consentEvents.push_back(event.Name);
    EXPECT_EQ(consentEvents, (std::vector<std::string>{"gdpr_optout", "gdpr_optout", "quenta_pp_accept"}));
    EXPECT_EQ(OptOutLocations(), (std::vector<std::string>{"gdpr", "privacy_settings"}));
    EXPECT_EQ(sdk::FB::DataProcessingOptions(), Options(std::vector<std::string>{"LDU"}));
    EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), std::optional<bool>(true));
}

TEST_F(ConsentFlow, ALaterWithdrawalAppliesLimitedDataUseAtOnce) {
    Accepted(GdprStatus::OptIn);
    Start("DE");
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    EXPECT_EQ(sdk::FB::DataProcessingOptions(), Options(std::vector<std::string>{}));
    WaitUntilListening(Menu()->PlayButton);
    OpenSettings();
    Tap(Button(Settings(), Settings()->GdprButton)->gameObject());
    Press<GdprOptOutPopup>(&GdprOptOutPopup::AdvertisingButton);
    Press<GdprOptOutPopup>(&GdprOptOutPopup::SaveButton);
    Wait(0.5);
    EXPECT_EQ(Stored(GdprService::AdvertisingKey), static_cast<int>(GdprStatus::OptOut));
    EXPECT_EQ(sdk::FB::DataProcessingOptions(), Options(std::vector<std::string>{"LDU"}));
    EXPECT_EQ(sdk::FB::AudienceNetworkSettings::DataProcessingOptions(), Options(std::vector<std::string>{"LDU"}));
}

// A consent store that keeps analytics refused whatever the player answers (the real one turns an accepted
// player's analytics on): the one answer every route reads.
class AnalyticsRefusedService : public GdprService {
public:
    using GdprService::GdprService;
    GdprStatus GdprAnalytics() const override { return GdprStatus::OptOut; }
};

TEST_F(ConsentFlow, AStoreThatKeepsAnalyticsRefusedLetsNothingOutAfterTheAnswerEither) {
    NewUserPptosLoader::SetServiceFactory(
        [](bool gdpr, bool ccpa, IPlayerPrefs* prefs, ITimeService* time, IPptosUIService* popups) {
            return std::make_unique<AnalyticsRefusedService>(gdpr, ccpa, prefs, time, popups);
        });
    Start("DE", AutomaticConsent::Answer::Accept);
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    for (int frame = 0; frame < 600; ++frame) engine::FrameHost::Instance().Step();
    EXPECT_EQ(LogLines("Corvane: consent age=OptIn analytics=OptOut advertising=OptIn").size(), 1u);
    ExpectNothingSent();
    EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), std::optional<bool>(false));
    EXPECT_FALSE(Tracking::Instance->HasConsent());
}

}  // namespace
}  // namespace corvane
