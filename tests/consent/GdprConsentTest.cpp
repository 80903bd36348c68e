// The stored privacy decisions, the regime a region falls under, and the consent flow's two events.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/TestEnvironment.hpp"
#include "consent/GdprTrackingExtension.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "services/consent/GdprLocaleService.hpp"
#include "services/consent/GdprService.hpp"
#include "services/locale/LocaleService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/time/ITimeService.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

// Checks the stored consent decisions against a real preferences store in a fresh directory, the
// mapping from region codes to privacy regimes, and the two events sent through the tracking hub.
// The fixture keeps one preferences object while services come and go, so building a second
// service plays the next app start. The clock stands still at 7 March 2026, 14:05:09, which lets a
// test compare the acceptance time as exact text.
class FixedClock final : public ITimeService {
public:
    engine::DateTime Now() const override { return utc; }
    engine::DateTime UtcNow() const override { return utc; }
    float DeltaTime() const override { return 0.0f; }
    engine::DateTime utc{2026, 3, 7, 14, 5, 9, 0, engine::DateTimeKind::Utc};
};

class GdprConsent : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        dir = testsupport::FreshTestDirectory("gdpr");
        // The path is set before the preferences object is built, so the tests work on their own
        // file.
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        prefs = std::make_unique<StavoPlayerPrefs>();
    }
    void TearDown() override {
        // The service goes first because it was handed a raw pointer to the preferences.
        service.reset();
        prefs.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    GdprService& Make(bool gdpr, bool ccpa) {
        // The old service is destroyed before the new one is built. A plain assignment would
        // construct the new one first, and two would briefly exist beside the one Instance() can
        // return. A reference from an earlier call dangles from here on.
        service.reset();
        service = std::make_unique<GdprService>(gdpr, ccpa, prefs.get(), &clock, nullptr);
        return *service;
    }

    // Reads past the service, straight from the preferences. An absent key gives -1, which is no
    // valid status, so a missing write cannot pass for a stored one.
    int Stored(const char* key) { return prefs->GetInt(key, -1); }

    std::filesystem::path dir;
    FixedClock clock;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    std::unique_ptr<GdprService> service;
};

TEST_F(GdprConsent, AFirstRunWritesTheRegimeDefaultsOfEveryKeyAtOnce) {
    struct Case {
        bool gdpr;
        bool ccpa;
        GdprStatus expected;
    };
    // Only the GDPR flag decides the default: CCPA alone still gives NotAffected, and both flags
    // together give OptOut.
    for (const Case& c : {Case{true, false, GdprStatus::OptOut}, Case{false, true, GdprStatus::NotAffected},
                          Case{false, false, GdprStatus::NotAffected}, Case{true, true, GdprStatus::OptOut}}) {
        SCOPED_TRACE(std::to_string(c.gdpr) + std::to_string(c.ccpa));
        // Without this, round two would find the OptOut stored by round one and keep it instead of
        // writing its own default.
        for (const char* key :
             {GdprService::AgeKey, GdprService::AnalyticsKey, GdprService::AdvertisingKey, GdprService::AcceptedKey})
            prefs->DeleteKey(key);
        GdprService& gdpr = Make(c.gdpr, c.ccpa);
        EXPECT_EQ(&GdprService::Instance(), &gdpr);
        EXPECT_EQ(gdpr.IsUserAffectedByGdpr(), c.gdpr);
        EXPECT_EQ(gdpr.IsUserAffectedByCcpa(), c.ccpa);
        for (GdprStatus value : {gdpr.GdprAge(), gdpr.GdprAnalytics(), gdpr.GdprAdvertising()})
            EXPECT_EQ(value, c.expected);
        for (const char* key : {GdprService::AgeKey, GdprService::AnalyticsKey, GdprService::AdvertisingKey})
            EXPECT_EQ(Stored(key), static_cast<int>(c.expected)) << key;
        // A getter returning false could also mean an absent key, so the key's presence is checked
        // separately.
        EXPECT_TRUE(prefs->HasKey(GdprService::AcceptedKey));
        EXPECT_FALSE(gdpr.PrivacyPolicyAccepted());
        EXPECT_EQ(gdpr.PrivacyPolicyAcceptedTime(), "");
    }
}

TEST_F(GdprConsent, StoredDecisionsSurviveAndAnAcceptedPlayerHasAnalyticsConsent) {
    GdprService& first = Make(true, false);
    first.GdprAdvertising(GdprStatus::OptIn);
    first.PrivacyPolicyAccepted(true);
    first.UpdatePrivacyPolicyAcceptedTime();
    // Month comes before day, on a 24-hour clock.
    EXPECT_EQ(first.PrivacyPolicyAcceptedTime(), "03/07/2026 14:05:09");
    // Writes a refusal behind the service's back, so the next start finds an accepted policy
    // beside refused analytics.
    prefs->SetInt(GdprService::AnalyticsKey, 2);
    prefs->Save();

    // The next start, now outside the regime: the stored values stay, analytics follows the acceptance.
    GdprService& second = Make(false, false);
    // Outside the regime the default would be NotAffected; OptOut shows that the first start's
    // value was kept.
    EXPECT_EQ(second.GdprAge(), GdprStatus::OptOut);
    EXPECT_EQ(second.GdprAdvertising(), GdprStatus::OptIn);
    // The accepted policy outweighs the stored 2: analytics reads as OptIn and is written back as
    // 1.
    EXPECT_EQ(second.GdprAnalytics(), GdprStatus::OptIn);
    EXPECT_EQ(Stored(GdprService::AnalyticsKey), 1);
    EXPECT_TRUE(second.PrivacyPolicyAccepted());
    EXPECT_EQ(second.PrivacyPolicyAcceptedTime(), "03/07/2026 14:05:09");
}

TEST_F(GdprConsent, AStoredValueThatIsNoConsentIsReadAsARefusal) {
    // Neither 7 nor -1 is a known status. The analytics key stays absent, so it takes the ordinary
    // default for a player outside the regime.
    prefs->SetInt(GdprService::AgeKey, 7);
    prefs->SetInt(GdprService::AdvertisingKey, -1);
    GdprService& gdpr = Make(false, false);
    EXPECT_EQ(gdpr.GdprAge(), GdprStatus::OptOut);
    EXPECT_EQ(gdpr.GdprAdvertising(), GdprStatus::OptOut);
    EXPECT_EQ(gdpr.GdprAnalytics(), GdprStatus::NotAffected);
    // The refusal is also written back, replacing the 7 with 2.
    EXPECT_EQ(Stored(GdprService::AgeKey), 2);
    // One error for each unknown value; filling in the absent key logs none.
    EXPECT_EQ(engine::Console::Captured(engine::LogChannel::Error).size(), 2u);
}

class FixedLocale final : public ILocaleService {
public:
    // An empty optional means no region is known, which is distinct from an empty string. The
    // getters return references to these members, so the object must outlive its readers.
    std::optional<std::string> region, subRegion;
    const std::optional<std::string>& Region() const override { return region; }
    const std::optional<std::string>& SubRegion() const override { return subRegion; }
    float Latitude() const override { return 0; }
    float Longitude() const override { return 0; }
};

TEST(GdprLocaleServiceTest, RegionsAndSubRegionsCompareExactly) {
    using O = std::optional<std::string>;
    struct Case {
        O region;
        O subRegion;
        bool gdpr;
        bool ccpa;
    };
    // GDPR depends on the region alone, so DE counts with an empty sub-region. CCPA needs the
    // sub-region too: USCA counts and USNY does not, but a bare US in both places does, the pair
    // that arises when a device country fills both codes.
    const Case cases[] = {
        {"DE", "", true, false},
        {"de", "de", false, false},
        {"CH", "CH", false, false},
        {"GB", "GB", true, false},
        {"NO", "NO", true, false},
        {"IS", "", true, false},
        {"LI", "", true, false},
        {"GR", "", true, false},
        {"US", "USCA", false, true},
        {"US", "US", false, true},
        {"US", "us", false, false},
        {"US", "USNY", false, false},
        {std::nullopt, std::nullopt, false, false},
        {"", "", false, false},
    };
    // Pins the size of the list, so adding or removing a country must be matched here.
    EXPECT_EQ(GdprLocaleService::GdprCountryCodes.size(), 31u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region.value_or("<null>") + "/" + c.subRegion.value_or("<null>"));
        FixedLocale locale;
        locale.region = c.region;
        locale.subRegion = c.subRegion;
        const GdprLocaleService regime(locale);
        EXPECT_EQ(regime.NeedsGdprConsent(), c.gdpr);
        EXPECT_EQ(regime.NeedsCcpaConsent(), c.ccpa);
    }
}

TEST_F(GdprConsent, TheOptOutAndAcceptanceEventsCarryTheirValuesAsText) {
    hub->SetGdprConsent(true);
    GdprTrackingExtension::TrackGdprOptOut(*hub, false, true, "privacy_settings");
    GdprTrackingExtension::TrackGdprAndTosConsent(*hub);
    // Stops the test here if an event is missing, since the lines below index into the list.
    ASSERT_EQ(proxy->events.size(), 2u);
    EXPECT_EQ(proxy->events[0].name, "gdpr_optout");
    // Further parameters may follow, but the first three keep their places: advertising,
    // analytics, then the source of the choice.
    ASSERT_GE(proxy->events[0].parameters.size(), 3u);
    EXPECT_EQ(proxy->events[0].parameters[0].Name(), "advertising");
    // Booleans travel as capitalised text, so the false passed for advertising arrives as "False".
    EXPECT_EQ(proxy->events[0].parameters[0].StringValue(), "False");
    EXPECT_EQ(proxy->events[0].parameters[1].StringValue(), "True");
    EXPECT_EQ(proxy->events[0].parameters[2].StringValue(), "privacy_settings");
    EXPECT_EQ(proxy->events[1].name, "quenta_pp_accept");
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackGdprOptOut advertising: False analytics: True"));
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackGdprAndTosConsent"));
}

}  // namespace
}  // namespace corvane
