/*
 * Checks the reports built on top of the hub: click URLs that must finish with a callback, button
 * clicks, number formatting and the Firebase start-up. Requests are answered by a scripted sender,
 * and their callbacks run as the test steps frames, so a test decides when and in what order they
 * finish. The start-up tests read the SDK's own state, because TrackingStartup builds its own hub
 * instead of using the fixture's recording proxy.
 */
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "TrackingFixture.hpp"
#include "analytics/tracking/TrackingStartup.hpp"
#include "services/tracking/UiTrackingExtension.hpp"
#include "async/CompletionSource.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/Time.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"

using corvane::Tracking;
using corvane::TrackingStartup;
using Consent = corvane::TrackingStartup::AnalyticsConsent;

namespace {

// A request sender whose answer the test gives.
struct ScriptedRequests {
    std::vector<std::string> urls;
    // A deque leaves its earlier elements in place when it grows at the back, so a source is not
    // moved while its task is pending. The index matches the one in urls.
    std::deque<async::CompletionSource<bool>> answers;

    // The sender points back at this object, which must therefore live as long as requests can be
    // sent.
    Tracking::RequestSender Sender() {
        return [this](const std::string& url) {
            urls.push_back(url);
            answers.emplace_back();
            return answers.back().Task();
        };
    }
};

}  // namespace

TEST_F(TrackingFixture, TrackAndRunWithoutConsentCompletesAtOnceWithoutARequest) {
    ScriptedRequests requests;
    Tracking::SetRequestSender(requests.Sender());
    int completed = 0;
    // No answer yet counts like a refusal here: no request is made and the callback runs inside
    // the call. Unlike an action given to Track, the callback does not wait for the consent.
    hub->TrackAndRun("https://tracker.example/unknown", [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    hub->SetGdprConsent(false);
    hub->TrackAndRun("https://tracker.example/refused", [&] { ++completed; });
    // The callback is optional; leaving it out must not fail, and the count stays at 2.
    hub->TrackAndRun("https://tracker.example/no-callback");
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(requests.urls.empty());
}

TEST_F(TrackingFixture, TrackAndRunWithConsentRequestsThenCompletesAlsoOnFailure) {
    ScriptedRequests requests;
    Tracking::SetRequestSender(requests.Sender());
    hub->SetGdprConsent(true);
    std::vector<std::string> completed;
    hub->TrackAndRun("https://tracker.example/ok", [&] { completed.push_back("ok"); });
    hub->TrackAndRun("https://tracker.example/bad", [&] { completed.push_back("bad"); });
    ASSERT_EQ(requests.urls, (std::vector<std::string>{"https://tracker.example/ok", "https://tracker.example/bad"}));
    EXPECT_TRUE(completed.empty());

    auto& host = engine::FrameHost::Instance();
    // Stepping a frame without an answer must not complete anything.
    host.Step();
    EXPECT_TRUE(completed.empty());
    // The answers come in the opposite order to the requests, and the callbacks follow the
    // answers. A false result still runs its callback; it differs by the one warning that names
    // the URL.
    requests.answers[1].TrySetResult(false);
    requests.answers[0].TrySetResult(true);
    host.StepFrames(2);
    EXPECT_EQ(completed, (std::vector<std::string>{"bad", "ok"}));
    const auto warnings = engine::Console::Captured(engine::LogChannel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Track and Run failed: https://tracker.example/bad");
}

TEST_F(TrackingFixture, TrackAndRunStandInRequestEndsOnALaterFrame) {
    hub->SetGdprConsent(true);
    int completed = 0;
    // This test installs no sender, so the hub's default one is used. Its callback must not run
    // inside the call, but within the next three frames.
    hub->TrackAndRun("https://tracker.example/click", [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    engine::FrameHost::Instance().StepFrames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(engine::Console::Captured(engine::LogChannel::Warning).empty());
}

TEST_F(TrackingFixture, ButtonClickReportsElementAndOptionalValue) {
    struct Case {
        const char* button;
        // Missing and empty are different: nullopt leaves the value parameter out, while an empty
        // string is still sent as one. The debug line looks the same for both.
        std::optional<std::string_view> value;
        std::vector<std::string> names;
        const char* debugLine;
    };
    const Case cases[] = {
        {"sound",
         "off",
         {"gui_element", "value", "version", "event_index"},
         "TrackButtonClicked Button: sound Value: off"},
        {"gdpr", std::nullopt, {"gui_element", "version", "event_index"}, "TrackButtonClicked Button: gdpr Value: "},
        {"delete_my_data",
         "",
         {"gui_element", "value", "version", "event_index"},
         "TrackButtonClicked Button: delete_my_data Value: "},
    };
    // Consent comes first so that a click reaches the proxy within the call instead of waiting in
    // the queue.
    hub->SetGdprConsent(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        proxy->events.clear();
        sink->lines.clear();
        corvane::UiTrackingExtension::TrackButtonClicked(*hub, c.button, c.value);
        ASSERT_EQ(proxy->events.size(), 1u);
        const auto& event = proxy->events[0];
        EXPECT_EQ(event.name, "gui_interaction");
        std::vector<std::string> names;
        for (const auto& parameter : event.parameters) names.push_back(parameter.Name());
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(event.parameters[0].StringValue(), c.button);
        if (c.value) {
            EXPECT_EQ(event.parameters[1].StringValue(), *c.value);
        }
        // The version is always second to last, so its place follows from the length: index 1 of
        // three names without a value, index 2 of four with one.
        EXPECT_EQ(event.parameters[names.size() - 2].LongValue(), 1);
        EXPECT_TRUE(sink->Has(spdlog::level::debug, c.debugLine));
    }
}

// Rounding comes before grouping: 999.999 becomes 1000.00 and so gains a separator. The minus sign
// does not count as a digit of a group.
TEST_F(TrackingFixture, NumbersFormatWithGroupsAndTwoDecimals) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.00"},
        {3.14159, "3.14"},
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {1234567.891, "1,234,567.89"},
        {-4321.0, "-4,321.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Tracking::FormatNumber(value), text) << value;
}

TEST_F(TrackingFixture, FirebaseAnalyticsStartsWithConsentDeviceAndFirstSessionProperties) {
    engine::Application::SetDeviceUniqueIdentifier("device-42");
    engine::FrameHost::Instance().Step(12.5);
    // The global pointer does not own the hub; the fixture does, and the static reset in TearDown
    // sets the pointer back to null.
    Tracking::Instance = hub.get();
    using Pair = std::pair<std::string, std::string>;
    // Asked from the same function as the check at the end, so the expected text fits whatever
    // machine runs the test.
    const std::string ram = std::to_string(Tracking::SystemMemorySizeMegabytes());
    struct Case {
        bool consent;
        bool firstSession;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.consent);
        proxy->properties.clear();
        // Both cases use one hub, so the second one withdraws the consent of the first. Without
        // this reset the user id set in the first case would still be there in the second.
        sdk::FirebaseAnalytics::Reset();
        hub->SetGdprConsent(c.consent);
        hub->InitializeFirebaseAnalytics(c.firstSession);
        EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), c.consent);
        // The user id names the player: set only with consent.
        EXPECT_EQ(sdk::FirebaseAnalytics::UserId(),
                  c.consent ? std::optional<std::string>("device-42") : std::optional<std::string>());
        // The device's properties too go out only with consent.
        std::vector<Pair> expected;
        if (c.consent) expected = {{"device_ram", ram}, {"is_debug", "False"}};
        // The login time is expected last and as formatted text with two decimals, not as a
        // number.
        if (c.consent && c.firstSession)
            expected.emplace_back("custom_first_login_time",
                                  Tracking::FormatNumber(engine::Time::realtimeSinceStartup()));
        EXPECT_EQ(proxy->properties, expected);
    }
    EXPECT_GT(Tracking::SystemMemorySizeMegabytes(), 0);
}

TEST_F(TrackingFixture, StartUpHoldsReportsUntilTheAnalyticsConsentIsApplied) {
    // `runs` says whether the reports held before the answer should come out: being outside the
    // consent rules counts like opting in.
    struct Case {
        Consent consent;
        bool runs;
    };
    const Case cases[] = {{Consent::NotAffected, true}, {Consent::OptIn, true}, {Consent::OptOut, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.consent));
        // Drops the hub and the SDK records of the case before, so Instance is null and the event
        // list is empty again.
        engine::StaticReset::RunAll();
        EXPECT_EQ(Tracking::Instance, nullptr);
        Tracking& started = TrackingStartup::InitTracking(nullptr);
        EXPECT_EQ(Tracking::Instance, &started);

        // Both reports are made before the consent is applied, one as an action and one as a user
        // property, to cover both queues.
        corvane::UiTrackingExtension::TrackButtonClicked(started, "vibration", "on");
        started.SetFirebaseUserProperty("held", "yes");
        EXPECT_TRUE(sdk::FirebaseAnalytics::LoggedEvents().empty());

        TrackingStartup::InitializeAnalytics(c.consent, /*firebaseInitialized=*/true, /*isFirstSession=*/false);
        const auto events = sdk::FirebaseAnalytics::LoggedEvents();
        ASSERT_EQ(events.size(), c.runs ? 1u : 0u);
        if (c.runs) {
            EXPECT_EQ(events[0].Name, "gui_interaction");
            // The index is the last parameter, and this is the first event of a new hub.
            EXPECT_EQ(events[0].Parameters.back().LongValue(), 0);
        }
        EXPECT_EQ(sdk::FirebaseAnalytics::UserPropertyValue("held"),
                  c.runs ? std::optional<std::string>("yes") : std::nullopt);
        EXPECT_EQ(sdk::FirebaseAnalytics::UserPropertyValue("is_debug"),
                  c.runs ? std::optional<std::string>("False") : std::nullopt);
        EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), c.runs);
    }

    // Without Firebase the consent still applies (with the collection switch), and nothing of Firebase
    // Analytics is started.
    engine::StaticReset::RunAll();
    TrackingStartup::InitTracking(nullptr);
    // The first-session flag is true on purpose: the login time checked below is then missing
    // because Firebase is not initialized, not because of the session.
    TrackingStartup::InitializeAnalytics(Consent::NotAffected, /*firebaseInitialized=*/false, /*isFirstSession=*/true);
    EXPECT_TRUE(Tracking::Instance->HasConsent());
    EXPECT_EQ(sdk::FirebaseAnalytics::AnalyticsCollectionEnabled(), std::optional<bool>(true));
    EXPECT_FALSE(sdk::FirebaseAnalytics::UserId().has_value());
    EXPECT_FALSE(sdk::FirebaseAnalytics::UserPropertyValue("custom_first_login_time").has_value());

    engine::StaticReset::RunAll();
    EXPECT_EQ(Tracking::Instance, nullptr);
    EXPECT_EQ(TrackingStartup::Hub(), nullptr);
    // InitTracking must come first; without a hub there is nothing to apply the consent to, and
    // the call throws.
    EXPECT_THROW(TrackingStartup::InitializeAnalytics(Consent::OptIn, false, false), std::logic_error);
}
