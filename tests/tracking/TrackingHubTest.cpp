/*
 * Checks how the tracking hub treats what it is given before and after the consent answer. Actions
 * and user properties wait in queues until SetGdprConsent is called; consent releases them in
 * order and a refusal empties the queues. Firebase events logged directly on the hub reach the
 * proxy without any consent here, so the holding back is done by Track, not by the event methods.
 * The last tests cover the parameters the hub adds to events and where it finds its configuration.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TrackingFixture.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "services/config/IServiceConfig.hpp"
#include "services/tracking/ITrackingServiceConfig.hpp"

using corvane::ITracking;
using corvane::Tracking;
using corvane::TrackingAction;

namespace {

std::vector<std::string> NamesOf(const std::vector<sdk::Parameter>& parameters) {
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.push_back(parameter.Name());
    return names;
}

}  // namespace

TEST_F(TrackingFixture, ActionsHeldUntilConsentThenRunInArrivalOrderOrDropped) {
    struct Case {
        bool consent;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, {"a", "b", "null-skipped", "c", "later"}},
        {false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent);
        // A new hub for each case, because the answer given to the old one would still apply and
        // nothing would be queued.
        hub = std::make_unique<Tracking>(nullptr, proxy);
        ran.clear();

        hub->Track({Note("a"), Note("b")});
        // With the two actions already waiting this makes five entries, of which four count: a, b,
        // null-skipped and c.
        hub->Track({TrackingAction(), Note("null-skipped"), Note("c")});
        EXPECT_TRUE(ran.empty());
        EXPECT_EQ(hub->QueuedActionCount(), 4u);  // the null action is not kept

        hub->SetGdprConsent(c.consent);
        EXPECT_EQ(hub->QueuedActionCount(), 0u);
        // Tracked after the answer, so it never enters the queue: with consent it runs at once and
        // ends the expected list, without it is dropped on the spot.
        hub->Track({Note("later")});
        EXPECT_EQ(ran, c.expected);
        EXPECT_EQ(hub->QueuedActionCount(), 0u);
    }
}

TEST_F(TrackingFixture, ConsentWithdrawnLaterDropsLaterActions) {
    hub->SetGdprConsent(true);
    hub->Track({Note("given")});
    hub->SetGdprConsent(false);
    // This action is discarded when it is tracked, not held, so the consent given again below does
    // not bring it back.
    hub->Track({Note("withdrawn")});
    hub->SetGdprConsent(true);
    hub->Track({Note("given again")});
    EXPECT_EQ(ran, (std::vector<std::string>{"given", "given again"}));
}

TEST_F(TrackingFixture, ActionQueuedBeforeConsentRunsBeforeOneTrackedDuringTheFlush) {
    // The first action calls back into the hub while the queue is being flushed. The hub must
    // therefore count consent as given before it runs the first queued action; otherwise "nested"
    // would be queued again and could not come before "second".
    hub->Track({[this](ITracking& tracking) {
                    ran.push_back("first");
                    tracking.Track({Note("nested")});
                },
                Note("second")});
    hub->SetGdprConsent(true);
    // The nested action is tracked once consent is known, so it runs at once inside the first.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "nested", "second"}));
}

TEST_F(TrackingFixture, ThrowingActionIsLoggedAndTheRestOfItsListRuns) {
    hub->SetGdprConsent(true);
    // The exception is caught around the single action, so it neither leaves Track nor costs the
    // actions that follow it.
    hub->Track({Note("before"), [](ITracking&) { throw std::runtime_error("boom"); }, Note("after")});
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    ASSERT_FALSE(sink->lines.empty());
    const auto& line = sink->lines.back();
    EXPECT_EQ(line.level, spdlog::level::err);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the separator is left open; the next check just asks that something does.
    EXPECT_EQ(line.text.rfind("boom : ", 0), 0u) << line.text;
    EXPECT_GT(line.text.size(), std::string("boom : ").size());
    // The hub stays usable.
    hub->Track({Note("next")});
    EXPECT_EQ(ran.back(), "next");
}

TEST_F(TrackingFixture, UserPropertiesHeldByNameUntilConsentThenSentOnlyWithIt) {
    for (bool consent : {true, false}) {
        SCOPED_TRACE(consent);
        proxy->properties.clear();
        sink->lines.clear();
        hub = std::make_unique<Tracking>(nullptr, proxy);

        hub->SetFirebaseUserProperty("level", "1");
        hub->SetFirebaseUserProperty("skin", "red");
        // Setting a name again replaces the waiting value, so three calls leave two entries and
        // "1" is never sent.
        hub->SetFirebaseUserProperty("level", "2");
        EXPECT_TRUE(proxy->properties.empty());
        EXPECT_TRUE(sink->Has(spdlog::level::debug,
                              "Tracking: Won't set/send Firebase user property 'level' because the user has not "
                              "consented."));
        EXPECT_EQ(hub->QueuedUserPropertyCount(), 2u);

        // The answer releases the last value of each (and switches the SDK's collection to match), or drops
        // them all.
        sdk::FirebaseAnalytics::Reset();
        // The SDK state was reset just before, so the collection switch read below comes from this
        // call.
        hub->SetGdprConsent(consent);
        EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), std::optional<bool>(consent));
        using Pair = std::pair<std::string, std::string>;
        EXPECT_EQ(proxy->properties,
                  consent ? (std::vector<Pair>{{"level", "2"}, {"skin", "red"}}) : std::vector<Pair>{});
        EXPECT_EQ(hub->QueuedUserPropertyCount(), 0u);

        // Once consent is known a property goes straight on with it, and nowhere without it.
        hub->SetFirebaseUserProperty("late", "x");
        if (consent) {
            EXPECT_EQ(proxy->properties.back(), (Pair{"late", "x"}));
        }
        // With consent the three are level, skin and late; without it the proxy saw nothing at
        // all.
        EXPECT_EQ(proxy->properties.size(), consent ? 3u : 0u);
        EXPECT_EQ(hub->QueuedUserPropertyCount(), 0u);
    }
}

// The hub appends version and event_index after the caller's own parameters. The version comes
// from the call, while the index is one counter for the whole hub: the four events carry 0, 1, 2
// and 3 whatever their names, and FirebaseEventIndex then gives 4, the number for the next event.
TEST_F(TrackingFixture, FirebaseEventsCarryVersionAndRunningIndex) {
    hub->LogFirebaseEvent(1, "empty", std::vector<sdk::Parameter>{});
    const std::vector<sdk::Parameter> given{{"a", "x"}, {"b", 2.5}};
    hub->LogFirebaseEvent(3, "two", given);
    hub->LogFirebaseEvent(1, "text", "param", "value");
    hub->LogFirebaseEvent(1, "number", "param", 7);

    ASSERT_EQ(proxy->events.size(), 4u);
    const auto& empty = proxy->events[0].parameters;
    // A fatal check, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(NamesOf(empty), (std::vector<std::string>{"version", "event_index"}));
    EXPECT_EQ(empty[0].LongValue(), 1);
    EXPECT_EQ(empty[1].LongValue(), 0);

    const auto& two = proxy->events[1].parameters;
    EXPECT_EQ(NamesOf(two), (std::vector<std::string>{"a", "b", "version", "event_index"}));
    EXPECT_EQ(two[0].StringValue(), "x");
    EXPECT_DOUBLE_EQ(two[1].DoubleValue(), 2.5);
    EXPECT_EQ(two[2].LongValue(), 3);
    EXPECT_EQ(two[3].LongValue(), 1);
    // The event carries four parameters but the caller's list still has two, so the additions went
    // into a copy.
    EXPECT_EQ(given.size(), 2u);

    const auto& text = proxy->events[2].parameters;
    ASSERT_EQ(NamesOf(text), (std::vector<std::string>{"param", "version", "event_index"}));
    EXPECT_TRUE(text[0].IsString());
    EXPECT_EQ(text[0].StringValue(), "value");
    EXPECT_EQ(text[2].LongValue(), 2);

    const auto& number = proxy->events[3].parameters;
    // The value keeps its type: 7 arrives as a long, not as the text "7".
    EXPECT_TRUE(number[0].IsLong());
    EXPECT_EQ(number[0].LongValue(), 7);
    EXPECT_EQ(number[2].LongValue(), 3);
    EXPECT_EQ(hub->FirebaseEventIndex(), 4);
}

TEST_F(TrackingFixture, GenericEventNamesItsValuesFromOne) {
    // Uses up index 0, so the 1 expected below shows that generic events draw from the same
    // counter.
    hub->LogFirebaseEvent(1, "first", std::vector<sdk::Parameter>{});
    // The values are named by position, counting from 1: v1 becomes arg1 and v2 becomes arg2,
    // between the key and step parameters and the two the hub adds.
    hub->LogGenericFirebaseEvent(2, "generic", "k", "s", {"v1", "v2"});
    ASSERT_EQ(proxy->events.size(), 2u);
    const auto& parameters = proxy->events[1].parameters;
    EXPECT_EQ(NamesOf(parameters), (std::vector<std::string>{"key", "step", "arg1", "arg2", "version", "event_index"}));
    EXPECT_EQ(parameters[0].StringValue(), "k");
    EXPECT_EQ(parameters[3].StringValue(), "v2");
    EXPECT_EQ(parameters[4].LongValue(), 2);
    EXPECT_EQ(parameters[5].LongValue(), 1);
    EXPECT_EQ(hub->FirebaseEventIndex(), 2);
}

namespace {

// One object plays both the service configuration and its tracking part. The getters return
// references, so the strings are members that live as long as the object, which must outlive the
// hub that reads it.
class TrackingConfig final : public corvane::IServiceConfig, public corvane::ITrackingServiceConfig {
public:
    void Update() override {}
    const std::string& AdjustAppToken() const override { return empty; }
    bool AggregatedRevenueEventsEnabled() const override { return false; }
    const std::string& RevenueThresholdsRequestUrl() const override { return empty; }
    const std::string& MaxSdkKey() const override { return empty; }
    const std::string& AdjustConversionValue() const override { return token; }
    std::string empty;
    std::string token = "cv1234";
};

}  // namespace

TEST_F(TrackingFixture, TrackingServiceConfigComesFromTheServiceConfiguration) {
    // The fixture's hub was built with a null configuration and still hands out a tracking
    // configuration that can be read.
    EXPECT_EQ(hub->TrackingServiceConfig().AdjustConversionValue(), "");
    TrackingConfig config;
    Tracking configured(&config, proxy);
    EXPECT_EQ(configured.TrackingServiceConfig().AdjustConversionValue(), "cv1234");
    // The configuration may be null, but the proxy may not: the constructor refuses it.
    EXPECT_THROW(Tracking(nullptr, nullptr), std::invalid_argument);
}
