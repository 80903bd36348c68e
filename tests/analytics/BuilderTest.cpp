/*
 * Drives the chained event builders of Firebase, Adjust and Facebook from the first setter to the
 * record that each SDK keeps. The Builders fixture puts the three services on one consent blocker;
 * its Firebase events land in the fixture's recording proxy, the others in static SDK records that
 * the tests read back. Builders come from static pools, so a test that took one and neither sent
 * nor returned it would leave the taken count raised. The last fixture goes through
 * TrackingStartup, where events wait for the consent answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tracking/TrackingFixture.hpp"
#include "analytics/builders/AdjustEventBuilder.hpp"
#include "analytics/builders/AdjustTrackingService.hpp"
#include "analytics/builders/FaceBookEventBuilder.hpp"
#include "analytics/builders/FacebookTrackingService.hpp"
#include "analytics/builders/FirebaseEventBuilder.hpp"
#include "analytics/builders/FirebaseTrackingService.hpp"
#include "analytics/builders/GdprTrackingEventBlocker.hpp"
#include "analytics/tracking/TrackingStartup.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"

using namespace corvane;
using Level = spdlog::level::level_enum;

namespace {

// The table compares whole log lines, so these texts must match the builders' wording exactly.
// They start with "Event Builder", the prefix that BuilderLines filters on.
const std::string noParameters =
    "Event Builder Validation Warning. This event has no parameters, this may not be intended behaviour.";
const std::string noVersion =
    "Event Builder Validation Warning. This event has no specified Version, this may not be intended behaviour.";
const std::string noName = "Event Builder Validation Failed. Reason: EventName was not set.";

// The three back ends behind one consent blocker that has consent, over a recording Firebase proxy.
class Builders : public TrackingFixture {
public:
    // The base SetUp goes first because the proxy used here belongs to the base fixture. Consent
    // is given to this blocker alone; a test that also logs through the hub has to give the hub
    // its own.
    void SetUp() override {
        TrackingFixture::SetUp();
        firebase.Initialize(proxy, {&blocker});
        adjust.Initialize({&blocker});
        facebook.Initialize({&blocker});
        blocker.SetGdprConsent(true);
    }

    // The levels and texts of the builders' log lines.
    std::vector<std::pair<Level, std::string>> BuilderLines() const {
        std::vector<std::pair<Level, std::string>> lines;
        // rfind with position 0 can match only at the very start, so this is a prefix test. An
        // empty result means that validation logged nothing, while the sink may still hold other
        // lines.
        for (const auto& line : sink->lines)
            if (line.text.rfind("Event Builder", 0) == 0) lines.emplace_back(line.level, line.text);
        return lines;
    }

public:
    // Declared ahead of the services that receive its address: members are destroyed in reverse
    // order, so the blocker outlives them.
    GdprTrackingEventBlocker blocker;
    FirebaseTrackingService firebase;
    AdjustTrackingService adjust;
    FacebookTrackingService facebook;
};

}  // namespace

// An err line goes with no SDK call at all, while warn lines leave the send in place, so a row
// pins both the text and its effect.
TEST_F(Builders, ValidationTableDecidesTheLogLinesAndWhetherTheSdkIsCalled) {
    struct Case {
        const char* name;
        std::function<void(Builders&)> send;
        // Compared as a sequence, so order counts: the warning about parameters comes before the
        // one about the version or the negative value.
        std::vector<std::pair<Level, std::string>> lines;
        std::size_t firebase, adjust, facebook;
    };
    // A bare Firebase event draws two warnings; a version alone silences both, a parameter alone
    // only the first. The Adjust and Facebook rows set no version and get no version warning. For
    // Adjust, a partner parameter on its own is enough to avoid the parameter warning.
    const std::vector<Case> cases = {
        {"firebase with version only",
         [](Builders& b) { b.firebase.EventBuilder("e").SetVersion(1).Send(); },
         {},
         1,
         0,
         0},
        {"firebase bare event",
         [](Builders& b) { b.firebase.EventBuilder("e").Send(); },
         {{Level::warn, noParameters}, {Level::warn, noVersion}},
         1,
         0,
         0},
        {"firebase parameter without version",
         [](Builders& b) { b.firebase.EventBuilder("e").AddParameter("p", "v").Send(); },
         {{Level::warn, noVersion}},
         1,
         0,
         0},
        {"firebase without name",
         [](Builders& b) { b.firebase.EventBuilder().SetVersion(1).Send(); },
         {{Level::err, noName}},
         0,
         0,
         0},
        {"generic without key and step",
         [](Builders& b) { b.firebase.EventBuilder("g").SetIsGeneric(true).SetVersion(1).SetStep("s").Send(); },
         {{Level::err,
           "Event Builder Validation Warning. Event is marked as generic, but does not have Step and Key specified."}},
         0,
         0,
         0},
        {"adjust without parameters",
         [](Builders& b) { b.adjust.EventBuilder("tok12345").Send(); },
         {{Level::warn, noParameters}},
         0,
         1,
         0},
        {"adjust with a partner parameter only",
         [](Builders& b) { b.adjust.EventBuilder("tok12345").AddPartnerParameter("k", "v").Send(); },
         {},
         0,
         1,
         0},
        {"adjust without token",
         [](Builders& b) { b.adjust.EventBuilder().AddParameter("k", "v").Send(); },
         {{Level::err, noName}},
         0,
         0,
         0},
        {"facebook without parameters, negative value",
         [](Builders& b) { b.facebook.EventBuilder("fb").SetValue(-1.0f).Send(); },
         {{Level::warn, noParameters},
          {Level::warn,
           "Event Builder Validation Warning. Revenue Value is below zero, this may not be intended "
           "behaviour."}},
         0,
         0,
         1},
        {"facebook without name",
         [](Builders& b) { b.facebook.EventBuilder().AddParameter("k", "v").Send(); },
         {{Level::err, noName}},
         0,
         0,
         0},
        {"suppressed validation sends a nameless event",
         [](Builders& b) { b.facebook.EventBuilder().SuppressBuilderValidation(true).Send(); },
         {},
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture and the records accumulate. Without clearing, the second row
        // would find two Firebase events, its own and the first row's, where it expects one.
        sink->lines.clear();
        proxy->events.clear();
        sdk::Adjust::ClearRecords();
        sdk::FacebookAppEvents::ClearRecords();
        c.send(*this);
        EXPECT_EQ(BuilderLines(), c.lines);
        EXPECT_EQ(proxy->events.size(), c.firebase);
        EXPECT_EQ(sdk::Adjust::TrackedEvents().size(), c.adjust);
        EXPECT_EQ(sdk::FacebookAppEvents::LoggedEvents().size(), c.facebook);
        // Sent or not, every builder is back in its pool.
        EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 0u);
        EXPECT_EQ(AdjustEventBuilder::TakenBuilderCount(), 0u);
        EXPECT_EQ(FaceBookEventBuilder::TakenBuilderCount(), 0u);
    }
}

TEST_F(Builders, EventIndexCountsBuildersTakenSentOrNotApartFromTheHub) {
    hub->SetGdprConsent(true);
    hub->LogFirebaseEvent(1, "hub_event", {});
    // Read here rather than assumed to be 0, so builders taken earlier do not matter. If it reads
    // 7, "never" takes 7 and "second" takes 8, which is why the sent event must carry first + 1.
    const int64_t first = FirebaseEventBuilder::EventIndex();
    auto& unsent = firebase.EventBuilder("never");
    firebase.EventBuilder("second").SetVersion(1).Send();
    hub->LogFirebaseEvent(1, "hub_event", {});

    // The hub's events are at 0 and 2 and the builder's at 1, because "never" has not been sent
    // yet. The builder puts event_index first, while the hub puts it last.
    ASSERT_EQ(proxy->events.size(), 3u);
    const auto& sent = proxy->events[1];
    ASSERT_EQ(sent.parameters.size(), 2u);
    EXPECT_EQ(sent.parameters[0], sdk::Parameter("event_index", first + 1));
    EXPECT_EQ(sent.parameters[1], sdk::Parameter("version", int64_t{1}));
    // The hub numbers its own events.
    EXPECT_EQ(proxy->events[2].parameters.back(), sdk::Parameter("event_index", int64_t{1}));
    EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 1u);
    // Sent only to hand the builder back: the taken count is static, and other tests expect it to
    // be 0.
    unsent.SetVersion(1).Send();
}

TEST_F(Builders, ParametersKeepInsertionOrderReplaceInPlaceAndKeepTheirKinds) {
    firebase.EventBuilder("ad_revenue_paid")
        .SetVersion(1)
        .AddParameter("ad_type", "banner")
        .AddParameter("revenue", 0.25)
        .AddParameter("ad_start_ts", int64_t{1700000000})
        .AddParameter("ad_type", "interstitial")
        .RemoveParameter("ad_start_ts")
        .Send();
    ASSERT_EQ(proxy->events.size(), 1u);
    const auto& p = proxy->events[0].parameters;
    // Three different names are added and one is removed, which leaves two behind event_index and
    // version. The second "ad_type" takes over the slot of the first, so it stays ahead of
    // "revenue" instead of moving to the end.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].Name(), "event_index");
    EXPECT_EQ(p[1], sdk::Parameter("version", int64_t{1}));
    EXPECT_EQ(p[2], sdk::Parameter("ad_type", "interstitial"));
    EXPECT_EQ(p[3], sdk::Parameter("revenue", 0.25));
}

TEST_F(Builders, GenericBuilderNumbersItsValuesWhateverTheNames) {
    firebase.EventBuilder("generic")
        .SetIsGeneric(true)
        .SetKey("k")
        .SetStep("s")
        .SetVersion(1)
        .AddParameter("ignored", "first")
        .AddParameter("also_ignored", int64_t{7})
        .Send();
    ASSERT_EQ(proxy->events.size(), 1u);
    const auto& p = proxy->events[0].parameters;
    // The two added values take the last places, 4 and 5. Their names are dropped in favour of
    // arg0 and arg1, but their kinds stay: text for the first, integer for the second.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[4], sdk::Parameter("arg0", "first"));
    EXPECT_EQ(p[5], sdk::Parameter("arg1", int64_t{7}));

    // A builder taken again is no longer generic and numbers from 0 again.
    firebase.EventBuilder("plain").SetVersion(1).AddParameter("name", "value").Send();
    EXPECT_EQ(proxy->events[1].parameters[2], sdk::Parameter("name", "value"));
}

TEST_F(Builders, AdjustEventCarriesTokenParametersIdsAndRevenue) {
    adjust.EventBuilder("tok12345")
        .AddParameter("currency", "USD")
        .AddParameter("revenue", "1.1")
        .AddPartnerParameter("revenue", "1.1")
        .SetCallbackId("callback-1")
        .SetTransactionId("transaction-1")
        .SetRevenue(1.5, "EUR")
        .Send();
    const auto events = sdk::Adjust::TrackedEvents();
    ASSERT_EQ(events.size(), 1u);
    const sdk::AdjustEvent& e = events[0];
    EXPECT_EQ(e.eventToken(), "tok12345");
    EXPECT_EQ(e.callbackParameters(),
              (std::vector<std::pair<std::string, std::string>>{{"currency", "USD"}, {"revenue", "1.1"}}));
    EXPECT_EQ(e.partnerParameters(), (std::vector<std::pair<std::string, std::string>>{{"revenue", "1.1"}}));
    EXPECT_EQ(e.callbackId(), "callback-1");
    EXPECT_EQ(e.transactionId(), "transaction-1");
    // The revenue set with SetRevenue is separate from the parameter of that name: 1.5 EUR here,
    // while the callback list still says 1.1 and USD.
    EXPECT_EQ(e.revenue(), 1.5);
    EXPECT_EQ(e.currency(), "EUR");

    // The next builder starts empty: no ids, no revenue.
    adjust.EventBuilder("tok67890").AddParameter("k", "v").Send();
    // The records are not cleared in between, so the first event is still at 0 and the new one is
    // at 1.
    const auto second = sdk::Adjust::TrackedEvents()[1];
    EXPECT_TRUE(second.callbackId().empty());
    EXPECT_TRUE(second.transactionId().empty());
    EXPECT_FALSE(second.revenue().has_value());
}

TEST_F(Builders, CallbacksRunOnceInOrderAndAreGoneFromTheReusedBuilder) {
    std::vector<std::string> calls;
    FirebaseEventBuilder::BeforeAnyTrackingEventSent() = [&](FirebaseEventBuilder&) { calls.push_back("before"); };
    FirebaseEventBuilder::AfterAnyTrackingEventSent() = [&](FirebaseEventBuilder&) { calls.push_back("after"); };
    auto& first = firebase.EventBuilder("e");
    first.SetVersion(1)
        .SetLogMessage("first message")
        .AddOnSend([&](IFirebaseTrackingEventBuilder&) { calls.push_back("send"); })
        .AddOnComplete([&](IFirebaseTrackingEventBuilder&) { calls.push_back("complete"); })
        .Send();
    // The static hooks enclose the callbacks set on the builder itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "send", "complete", "after"}));
    EXPECT_TRUE(sink->Has(Level::debug, "first message"));

    auto& again = firebase.EventBuilder("e");
    // The address matters: only when the very same builder comes back do the checks below prove
    // that its callbacks and log message were wiped.
    EXPECT_EQ(&again, &first);  // the pool hands the same builder back
    calls.clear();
    sink->lines.clear();
    again.SetVersion(1).Send();
    // The static hooks belong to no single builder, so they run again for the reused one.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(sink->Has(Level::debug, "first message"));

    // A failed validation skips completion and the after-send hook.
    calls.clear();
    firebase.EventBuilder().AddOnComplete([&](IFirebaseTrackingEventBuilder&) { calls.push_back("complete"); }).Send();
    // The "before" hook has already run by the time validation stops the nameless event.
    EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
}

TEST_F(Builders, AnExceptionFromAHookReachesTheCallerAndTheBuilderStillGoesBack) {
    auto& builder = firebase.EventBuilder("e");
    builder.SetVersion(1).AddOnSend([](IFirebaseTrackingEventBuilder&) { throw std::runtime_error("hook failed"); });
    // The throw leaves Send before the SDK is called, so the proxy stays empty, yet the builder
    // must be returned on that path too or the taken count would stay at 1.
    EXPECT_THROW(builder.Send(), std::runtime_error);
    EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 0u);
    EXPECT_TRUE(proxy->events.empty());
}

TEST_F(Builders, ReturningABuilderTwiceIsAnErrorAndThePoolKeepsAtMostTenThousandIdle) {
    auto& builder = FirebaseEventBuilder::Get();
    FirebaseEventBuilder::Return(builder);
    EXPECT_THROW(FirebaseEventBuilder::Return(builder), std::logic_error);

    std::vector<FirebaseEventBuilder*> taken;
    // All 10001 are held at once, one above the limit. Taking and returning them one by one would
    // reuse the same builder and never fill the pool.
    for (int i = 0; i < 10001; ++i) taken.push_back(&FirebaseEventBuilder::Get());
    for (FirebaseEventBuilder* b : taken) FirebaseEventBuilder::Return(*b);
    EXPECT_EQ(FirebaseEventBuilder::IdleBuilderCount(), FirebaseEventBuilder::MaxIdleBuilders);
}

TEST_F(Builders, VerboseLoggingWritesTheTextForm) {
    facebook.EventBuilder("fb_mobile_purchase")
        .SetLogMessage("why")
        .SetValue(0.5f)
        .AddParameter("fb_currency", "USD")
        .EnableVerboseLogging(true)
        .Send();
    // The float is written as 0.5 without trailing zeros, and the parameter follows on a line of
    // its own as name and value.
    EXPECT_TRUE(sink->Has(Level::debug,
                          "EventName: fb_mobile_purchase\nLogMessage: why\nValue: 0.5\nParameters:\n"
                          "fb_currency: USD"));
}

// The start-up back ends share one blocker with the hub's consent.
class BuilderConsent : public TrackingFixture {};

TEST_F(BuilderConsent, EventsWaitForConsentAndAreDroppedWithoutIt) {
    auto& hubOfRun = TrackingStartup::InitTracking(nullptr);
    (void)hubOfRun;
    // Cleared after the start-up call, so that records made up to this point do not count.
    sdk::FirebaseAnalytics::ClearRecords();
    TrackingStartup::FirebaseTracking()->EventBuilder("held").SetVersion(1).Send();
    TrackingStartup::AdjustTracking()->EventBuilder("tok12345").AddParameter("k", "v").Send();
    EXPECT_TRUE(sdk::FirebaseAnalytics::LoggedEvents().empty());
    EXPECT_TRUE(sdk::Adjust::TrackedEvents().empty());
    // A held event keeps its builder out of the pool until the consent answer comes.
    EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 1u);

    // The answer itself releases what was held; neither event is sent again by the test.
    TrackingStartup::SetGdprConsent(true);
    ASSERT_EQ(sdk::FirebaseAnalytics::LoggedEvents().size(), 1u);
    EXPECT_EQ(sdk::FirebaseAnalytics::LoggedEvents()[0].Name, "held");
    EXPECT_EQ(sdk::Adjust::TrackedEvents().size(), 1u);
    EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 0u);

    // Without consent: held, then dropped, and the builders are back in their pool.
    TrackingStartup::InitTracking(nullptr);
    sdk::FirebaseAnalytics::ClearRecords();
    TrackingStartup::FirebaseTracking()->EventBuilder("refused").SetVersion(1).Send();
    TrackingStartup::SetGdprConsent(false);
    // Created after the refusal, so it must be dropped at once: if it were held like the first,
    // its builder would still be taken at the end.
    TrackingStartup::FirebaseTracking()->EventBuilder("refused_later").SetVersion(1).Send();
    TrackingStartup::FacebookTracking()->EventBuilder("fb").AddParameter("k", "v").Send();
    EXPECT_TRUE(sdk::FirebaseAnalytics::LoggedEvents().empty());
    EXPECT_EQ(sdk::FacebookAppEvents::LoggedEvents().size(), 0u);
    EXPECT_EQ(FirebaseEventBuilder::TakenBuilderCount(), 0u);
    EXPECT_EQ(FaceBookEventBuilder::TakenBuilderCount(), 0u);
}
