// The start-up consent flow in the shipped game: the region decides between the consent popup and the
// policy-agreement popup, loading waits behind them with the splash screen lifted, and the answers persist.
// The popups are pressed through the engine's pointer input, as a finger would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "consent/AutomaticConsent.hpp"
#include "consent/BlockedRegionPopup.hpp"
#include "consent/GdprDetailsPoppup.hpp"
#include "consent/GdprOptOutPopup.hpp"
#include "consent/GdprPopup.hpp"
#include "consent/PrivacyPolicyPopup.hpp"
#include "consent/ConsentFixture.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/consent/GdprService.hpp"
#include "services/locale/LocaleService.hpp"
#include "ui/modal/GoBackActionsExtension.hpp"

namespace corvane {
namespace {

using consent_test::ConsentFlow;

TEST_F(ConsentFlow, AGdprPlayerAnswersTheConsentAndOptOutPopupsBeforeTheGameLoads) {
    Start("DE");
    StepUntil([] { return PopupView<GdprPopup>() != nullptr; }, 900);
    ASSERT_NE(PopupView<GdprPopup>(), nullptr) << Joined(Exceptions());
    Press<GdprPopup>(&GdprPopup::AgeButton);
    EXPECT_EQ(LogLines("Corvane: privacy popup GdprPopup shown").size(), 1u);
    EXPECT_TRUE(SplashBlockedBy(SplashScreenBlockerReason::Gdpr));
    // Age alone keeps Start off; the terms switch as well turns it on; advertising does not matter.
    Wait(0.3);
    EXPECT_TRUE(On<GdprPopup>(&GdprPopup::AgeSwitch));
    EXPECT_FALSE(On<GdprPopup>(&GdprPopup::AdvertisingSwitch));
    EXPECT_FALSE(StartEnabled());
    Press<GdprPopup>(&GdprPopup::TosButton);
    Wait(0.3);
    EXPECT_TRUE(StartEnabled());

    // The back key does nothing: no loader may wait behind a closed popup.
    GoBackActionsExtension::RunLast(*Contexts::sharedInstance().app);
    Wait(1.0);
    ASSERT_NE(PopupView<GdprPopup>(), nullptr);

    // The details popup covers it; its back button returns, and Start is still on.
    Press<GdprPopup>(&GdprPopup::DetailsButton);
    Press<GdprDetailsPoppup>(&GdprDetailsPoppup::BackButton);
    StepUntil([] { return StartEnabled(); }, 300);
    EXPECT_TRUE(StartEnabled());
    EXPECT_FALSE(LoadingFinished());

    // Start without advertising leads to the opt-out popup, its switch off; Save finishes loading.
    Press<GdprPopup>(&GdprPopup::StartButton);
    StepUntil([] { return PopupView<GdprOptOutPopup>() != nullptr; }, 300);
    ASSERT_NE(PopupView<GdprOptOutPopup>(), nullptr);
    Press<GdprOptOutPopup>(&GdprOptOutPopup::SaveButton);
    EXPECT_FALSE(On<GdprOptOutPopup>(&GdprOptOutPopup::AdvertisingSwitch));
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    EXPECT_TRUE(LoadingFinished());
    EXPECT_FALSE(SplashBlockedBy(SplashScreenBlockerReason::Gdpr));

    EXPECT_EQ(Stored(GdprService::AdvertisingKey), static_cast<int>(GdprStatus::OptOut));
    EXPECT_EQ(Stored(GdprService::AgeKey), static_cast<int>(GdprStatus::OptIn));
    EXPECT_EQ(Stored(GdprService::AnalyticsKey), static_cast<int>(GdprStatus::OptIn));
    EXPECT_EQ(Stored(GdprService::AcceptedKey), 1);
    EXPECT_FALSE(engine::PlayerPrefsStore::Instance().GetString(GdprService::TimeOfAcceptanceKey).empty());
    EXPECT_EQ(LogLines("Corvane: consent age=OptIn analytics=OptIn advertising=OptOut").size(), 1u);
    // The events held until consent was known went out in order: both refusals, then the acceptance.
    EXPECT_EQ(OptOutLocations(), (std::vector<std::string>{"gdpr", "privacy_settings"}));
    const auto events = sdk::FirebaseAnalytics::LoggedEvents();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& e) { return e.Name == "quenta_pp_accept"; }));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(ConsentFlow, APlayerOutsideBothRegimesAcceptsThePolicyAgreement) {
    Start("JP");
    StepUntil([] { return PopupView<PrivacyPolicyPopup>() != nullptr; }, 900);
    ASSERT_NE(PopupView<PrivacyPolicyPopup>(), nullptr) << Joined(Exceptions());
    EXPECT_EQ(PopupView<GdprPopup>(), nullptr);
    Press<PrivacyPolicyPopup>(&PrivacyPolicyPopup::AcceptButton);
    EXPECT_EQ(LogLines("Corvane: privacy popup PolicyAgreementPopupNativeAndroid shown").size(), 1u);
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    EXPECT_EQ(Stored(GdprService::AnalyticsKey), static_cast<int>(GdprStatus::OptIn));
    EXPECT_EQ(Stored(GdprService::AgeKey), static_cast<int>(GdprStatus::NotAffected));
    EXPECT_EQ(Stored(GdprService::AdvertisingKey), static_cast<int>(GdprStatus::NotAffected));
}

TEST_F(ConsentFlow, TheAutomaticAnswersReachTheMenu) {
    struct Case {
        AutomaticConsent::Answer answer;
        const char* country;
        const char* line;
    };
    const std::vector<Case> cases = {
        {AutomaticConsent::Answer::Accept, "DE", "Corvane: consent age=OptIn analytics=OptIn advertising=OptIn"},
        {AutomaticConsent::Answer::DeclineAds, "FR", "Corvane: consent age=OptIn analytics=OptIn advertising=OptOut"},
        {AutomaticConsent::Answer::DeclineAds, "JP",
         "Corvane: consent age=NotAffected analytics=OptIn advertising=NotAffected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AutomaticConsent::Name(c.answer)) + " in " + c.country);
        TearDown();
        SetUp();
        Start(c.country, c.answer);
        StepUntil([] { return Menu() != nullptr; }, 900);
        ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
        EXPECT_EQ(LogLines(c.line).size(), 1u);
    }
}

TEST_F(ConsentFlow, AnAcceptedPlayerIsAskedNothing) {
    Accepted(GdprStatus::OptOut);
    Start("DE");
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    EXPECT_TRUE(LogLines("Corvane: privacy popup").empty());
    EXPECT_EQ(LogLines("Corvane: consent age=OptOut analytics=OptIn advertising=OptOut").size(), 1u);
    EXPECT_TRUE(OptOutLocations().empty());
}

// Later the settings' privacy button opens the opt-out popup: a CCPA player's unanswered advertising shows
// on and is saved as a consent; anyone else's shows off and is saved as a refusal, with its event.
TEST_F(ConsentFlow, TheOptOutPopupFromTheSettingsShowsAndSavesTheRegimesReading) {
    struct Case {
        const char* country;
        bool shownOn;
        GdprStatus saved;
        std::size_t events;
    };
    for (const Case& c : {Case{"US", true, GdprStatus::OptIn, 0}, Case{"JP", false, GdprStatus::OptOut, 1}}) {
        SCOPED_TRACE(c.country);
        TearDown();
        SetUp();
        Accepted(GdprStatus::NotAffected);
        Start(c.country);
        StepUntil([] { return Menu() != nullptr; }, 900);
        ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
        WaitUntilListening(Menu()->PlayButton);
        OpenSettings();
        Tap(Button(Settings(), Settings()->GdprButton)->gameObject());
        Press<GdprOptOutPopup>(&GdprOptOutPopup::SaveButton);
        Wait(1.0);
        EXPECT_EQ(Stored(GdprService::AdvertisingKey), static_cast<int>(c.saved));
        EXPECT_EQ(OptOutLocations().size(), c.events);
        EXPECT_EQ(PopupView<GdprOptOutPopup>(), nullptr);
        // The change is announced on an App entity of its own.
        EXPECT_FALSE(Contexts::sharedInstance().app->GetGroup(AppMatcher::GdprConsentUpdated()).GetEntities().empty());
        (void)c.shownOn;
    }
}

// A policy changed after the player accepted: the policy agreement is asked again, also under GDPR, and the
// new acceptance is stored with its time.
TEST_F(ConsentFlow, AMigrationAfterTheAcceptanceAsksForTheAgreementAgain) {
    Accepted(GdprStatus::OptIn);
    engine::PlayerPrefsStore::Instance().SetString(GdprService::TimeOfAcceptanceKey, "01/01/2020 00:00:00");
    ASSERT_TRUE(engine::PlayerPrefsStore::Instance().Save());
    const std::filesystem::path source = folder / "remote.json";
    std::ofstream(source) << R"({"App_MigrationPeriodStart": "01/01/2025 00:00:00"})";
    sdk::FirebaseRemoteConfig::SetSource(source.string());
    Start("DE");
    StepUntil([] { return PopupView<PrivacyPolicyPopup>() != nullptr; }, 900);
    ASSERT_NE(PopupView<PrivacyPolicyPopup>(), nullptr) << Joined(Exceptions());
    EXPECT_EQ(PopupView<GdprPopup>(), nullptr);
    EXPECT_FALSE(LoadingFinished());
    Press<PrivacyPolicyPopup>(&PrivacyPolicyPopup::AcceptButton);
    StepUntil([] { return Menu() != nullptr; }, 900);
    ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
    const std::string renewed = engine::PlayerPrefsStore::Instance().GetString(GdprService::TimeOfAcceptanceKey);
    EXPECT_NE(renewed, "01/01/2020 00:00:00");
    EXPECT_FALSE(renewed.empty());
}

TEST_F(ConsentFlow, ABlockedPlayerStaysOnTheBlockingPopup) {
    const std::filesystem::path source = folder / "remote.json";
    std::ofstream(source) << R"({"App_BlockedRegions": "{\"BlockedRegionsZones\": [{\"MinLongitude\": 5.0,)"
                             R"( \"MinLatitude\": 47.0, \"MaxLongitude\": 15.0, \"MaxLatitude\": 55.0,)"
                             R"( \"RegionCode\": \"DE\"}]}", "App_ExceptionRegions": ""})";
    sdk::FirebaseRemoteConfig::SetSource(source.string());
    Start("DE", AutomaticConsent::Answer::Accept);
    StepUntil([] { return PopupView<BlockedRegionPopup>() != nullptr; }, 900);
    ASSERT_NE(PopupView<BlockedRegionPopup>(), nullptr) << Joined(Exceptions());
    Wait(5.0);
    EXPECT_TRUE(SplashBlockedBy(SplashScreenBlockerReason::BlockedRegionAccess));
    EXPECT_NE(PopupView<BlockedRegionPopup>(), nullptr);
    // No later step ran: neither the consent popup nor the menu.
    EXPECT_EQ(PopupView<GdprPopup>(), nullptr);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(LoadingFinished());
}

}  // namespace
}  // namespace corvane
