// Reports reuse pooled parameter lists, texts and stand-in record slots: what a report carries must stay its
// own while it waits for consent, and memory taken back from a longer report must not leak into a shorter one.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TrackingFixture.hpp"
#include "ads/max/MaxTrackingService.hpp"
#include "analytics/ads/AdsTrackingReports.hpp"
#include "engine/DateTime.hpp"
#include "sdk/analytics/Adjust.hpp"
#include "sdk/analytics/FacebookAppEvents.hpp"
#include "sdk/analytics/RecordLog.hpp"
#include "services/ads/IAdsTrackingParameters.hpp"
#include "services/tracking/ParameterList.hpp"
#include "services/tracking/TrackingAction.hpp"

using corvane::AdPlacement;
using corvane::AdServed;
using corvane::AdsTrackingFigures;
using corvane::AdsTrackingReports;
using corvane::ITracking;
using corvane::TrackingAction;

namespace {

// Returns a pointer into the given list, valid only as long as that list is unchanged. The result
// is null when no text parameter has the name; a number under that name does not count.
const std::string* TextOf(const std::vector<sdk::Parameter>& parameters, const std::string& name) {
    for (const auto& parameter : parameters)
        if (parameter.Name() == name && parameter.IsString()) return &parameter.StringValue();
    return nullptr;
}

// Copies the names, so the result stays correct after the list it came from has been cleared and
// refilled.
std::vector<std::string> NamesOf(const std::vector<sdk::Parameter>& parameters) {
    std::vector<std::string> names;
    for (const auto& parameter : parameters) names.push_back(parameter.Name());
    return names;
}

// Fixed pacing figures, needed only to construct the revenue service; the tests here do not check
// them.
class Pacing final : public corvane::IAdsTrackingParameters {
public:
    int32_t TotalInterstitials() const override { return 1; }
    int32_t TotalRewardedVideos() const override { return 0; }
    int32_t TotalRewardedVideosFirstSession() const override { return 0; }
    int32_t TotalInterstitialsFirstSession() const override { return 0; }
    int32_t GetRemainingAdFreeSkips() const override { return 2; }
    float GetRemainingAdFreeSeconds() const override { return 0.5f; }
    std::string GetAdTrigger() const override { return "seconds"; }
};

// Counts its live copies, so that a test sees every capture made is destroyed exactly once.
struct Counted {
    // Every constructor adds one and the destructor takes one away, so zero means that all copies
    // are gone. A value above zero would be a leak, one below zero a double destruction.
    static inline int live = 0;
    std::shared_ptr<std::vector<std::string>> log;
    std::string name;
    Counted(std::shared_ptr<std::vector<std::string>> l, std::string n) : log(std::move(l)), name(std::move(n)) {
        ++live;
    }
    Counted(const Counted& other) : log(other.log), name(other.name) { ++live; }
    // A moved-from object still gets destroyed, so a move has to count as a new object too. The
    // log pointer is copied, not moved.
    Counted(Counted&& other) noexcept : log(other.log), name(std::move(other.name)) { ++live; }
    ~Counted() { --live; }
};

}  // namespace

class ReusedReportMemory : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        sdk::FacebookAppEvents::ClearRecords();
        sdk::Adjust::ClearRecords();
    }
};

// Reports are queued while there is no consent and must each keep their own texts. The longest
// name comes first on purpose: if a later, shorter report shared its memory, the first value would
// be overwritten or the tail of the long one would show up.
TEST_F(ReusedReportMemory, ReportsQueuedBeforeConsentKeepTheirOwnValues) {
    const AdsTrackingFigures figures{1, 0, 0.0f, 0, "seconds"};
    const std::vector<std::string> funnels = {"first-funnel-with-a-long-name", "second", "third-funnel"};
    for (const std::string& funnel : funnels)
        AdsTrackingReports::TrackInterstitialShow(*hub, figures, AdPlacement{"feature-" + funnel, "where", ""}, funnel,
                                                  AdServed{"DE", "Network-" + funnel, "unit", "wf", "t"});
    Pacing pacing;
    // The service gets the hub as a plain pointer, so its reports wait in the same queue as the
    // interstitial ones.
    corvane::MaxTrackingService revenue(hub.get(), pacing);
    const auto shown = engine::DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    for (const std::string& network : {std::string("NetworkWithAVeryLongName"), std::string("Net")})
        revenue.TrackInterstitialRevenue({"level", "level_complete"}, "f", "DE", network, "unit", "c", "place", 0.5,
                                         shown, "wf", "t", "INTER");
    // Nothing may reach the proxy before consent; otherwise the checks below would not be about
    // queued reports.
    EXPECT_TRUE(proxy->events.empty());

    // Consent sends the queued reports on, in the order in which they were made.
    hub->SetGdprConsent(true);

    std::vector<std::string> shows, revenues;
    for (const auto& event : proxy->events) {
        if (event.name == "ad_show") shows.push_back(*TextOf(event.parameters, "ad_funnel"));
        if (event.name == "ad_revenue_paid") revenues.push_back(*TextOf(event.parameters, "network"));
    }
    EXPECT_EQ(shows, funnels);
    EXPECT_EQ(revenues, (std::vector<std::string>{"NetworkWithAVeryLongName", "Net"}));
    const auto social = sdk::FacebookAppEvents::LoggedEvents();
    // Only the three interstitial reports produce a social event, and only the two revenue reports
    // an Adjust record.
    ASSERT_EQ(social.size(), 3u);
    for (std::size_t i = 0; i < funnels.size(); ++i)
        EXPECT_EQ(std::get<std::string>(social[i].Arguments->at("network")), "Network-" + funnels[i]);
    const auto records = sdk::Adjust::TrackedAdRevenues();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].network(), "NetworkWithAVeryLongName");
    EXPECT_EQ(records[1].network(), "Net");
    EXPECT_EQ(records[1].source(), "applovin_max_sdk");
}

// The first report fills many parameters, the next ones a single one each. The hub adds version
// and event_index at the end, so three names are expected; any further name would be left over
// from the first report.
TEST_F(ReusedReportMemory, AShorterReportAfterALongerOneCarriesOnlyItsOwnParameters) {
    hub->SetGdprConsent(true);
    AdsTrackingReports::TrackInterstitialShow(*hub, AdsTrackingFigures{1, 0, 0.0f, 0, "seconds"},
                                              AdPlacement{"f", "l", "d"}, "funnel", AdServed{"DE", "N", "u", "w", "t"});
    AdsTrackingReports::TrackCrossPromoImpression(*hub);
    hub->LogFirebaseEvent(3, "single", "only", "one");
    ASSERT_EQ(proxy->events.size(), 3u);
    EXPECT_EQ(NamesOf(proxy->events[1].parameters), (std::vector<std::string>{"ad_type", "version", "event_index"}));
    EXPECT_EQ(*TextOf(proxy->events[1].parameters, "ad_type"), "xpromo_mvp");
    EXPECT_EQ(NamesOf(proxy->events[2].parameters), (std::vector<std::string>{"only", "version", "event_index"}));
    // The index counts the events logged so far, so the third one carries 2.
    EXPECT_EQ(proxy->events[2].parameters[2].LongValue(), 2);
}

// The inner event is logged while the outer one's parameter list is still in use by the proxy. A
// hub that filled one shared list for both would change the outer list under the proxy's hands.
TEST_F(ReusedReportMemory, AnEventLoggedWhileTheHubLogsOneKeepsBothIntact) {
    // A proxy that logs another event through the hub from inside LogEvent.
    class Reentrant final : public corvane::IFirebaseAnalyticsProxy {
    public:
        // Filled in after construction, as hub and proxy each need the other. A plain pointer
        // avoids a cycle, since the hub shares ownership of the proxy.
        corvane::Tracking* hub = nullptr;
        std::vector<std::vector<std::string>> seen;
        void LogEvent(std::string_view name, const std::vector<sdk::Parameter>& parameters) override {
            // The nested call has to come before the names are read, because only then would
            // damage to the outer list be seen. It also explains why the inner event stands first
            // in the expected result. The name check stops the recursion after one level.
            if (name == "outer") hub->LogFirebaseEvent(1, "inner", "i", "x");
            seen.push_back(NamesOf(parameters));
        }
        void SetUserProperty(std::string_view, std::string_view) override {}
    };
    auto reentrant = std::make_shared<Reentrant>();
    corvane::Tracking local(nullptr, reentrant);
    reentrant->hub = &local;
    local.LogFirebaseEvent(1, "outer", "o", "y");
    EXPECT_EQ(reentrant->seen, (std::vector<std::vector<std::string>>{{"i", "version", "event_index"},
                                                                      {"o", "version", "event_index"}}));
}

// Runs the same steps on a small and a large callable, as the two are stored in different ways.
// Each round copies, moves, assigns and calls the action, then checks that no capture is left
// alive.
TEST(TrackingActionTest, InlineAndHeapCapturesSurviveCopiesAndMovesAndAreDestroyedOnce) {
    corvane::Tracking anyHub(nullptr, std::make_shared<RecordingProxy>());
    auto log = std::make_shared<std::vector<std::string>>();
    struct Large {
        Counted counted;
        // Makes the callable too big to be stored inside the action itself.
        std::array<char, 200> padding{};
        void operator()(ITracking&) const { counted.log->push_back(counted.name); }
    };
    // Functions instead of finished actions, so that no capture exists outside the inner block and
    // the live count can get back to zero.
    const std::vector<std::function<TrackingAction()>> makers = {
        [&] { return TrackingAction([c = Counted(log, "small")](ITracking&) { c.log->push_back(c.name); }); },
        [&] { return TrackingAction(Large{Counted(log, "large")}); },
    };
    for (const auto& make : makers) {
        log->clear();
        {
            TrackingAction original = make();
            TrackingAction copy = original;
            TrackingAction moved = std::move(original);
            // Moving leaves the source empty, which is why it tests as false and is not called
            // below.
            EXPECT_FALSE(original);
            TrackingAction assigned;
            assigned = copy;
            assigned = assigned;  // self-assignment keeps it
            copy(anyHub);
            moved(anyHub);
            assigned(anyHub);
            // The copy, the moved action and the assigned one each log one name. Equal first and
            // last entries show that the text survived.
            EXPECT_EQ(log->size(), 3u);
            EXPECT_EQ(log->front(), log->back());
            EXPECT_NE(std::string(assigned.target_type().name()), typeid(void).name());
        }
        // Checked after the block has ended, when all four actions, including the moved-from one,
        // have been destroyed.
        EXPECT_EQ(Counted::live, 0);
    }
}

// A null function pointer counts as empty just like no callable at all. Such an action reports
// void as its target type, and running it throws the same exception as an empty std::function.
TEST(TrackingActionTest, EmptyActionsAreFalseAndThrowWhenRun) {
    corvane::Tracking anyHub(nullptr, std::make_shared<RecordingProxy>());
    const std::vector<TrackingAction> empties = {TrackingAction(), TrackingAction(nullptr),
                                                 TrackingAction(static_cast<void (*)(ITracking&)>(nullptr))};
    for (const TrackingAction& empty : empties) {
        EXPECT_FALSE(empty);
        EXPECT_EQ(empty.target_type(), typeid(void));
        EXPECT_THROW(empty(anyHub), std::bad_function_call);
    }
}

// The first filling uses a long name, a long text and three entries, so anything that survives
// Clear would show up in the two entries added afterwards. Add returns the list, which allows the
// calls to be chained.
TEST(ParameterListTest, RefilledListHoldsOnlyTheNewParametersInOrder) {
    corvane::ParameterList list;
    list.Add("a-long-parameter-name", "a long text value beyond the small-string room").Add("n", int64_t{4});
    list.Add(sdk::Parameter("d", 2.5));
    list.Clear();
    list.Add("x", 1.0).Add("y", "text");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.Items()[0], sdk::Parameter("x", 1.0));
    EXPECT_EQ(list.Items()[1], sdk::Parameter("y", "text"));
}

// With a limit of 4, the fifth entry pushes out the older half, 1 and 2, before it is added,
// leaving 3, 4 and 5.
TEST(RecordLogTest, PastItsLimitTheOlderHalfGoesAndClearedSlotsAreNotReported) {
    sdk::RecordLog<int> log(4);
    for (int i = 1; i <= 5; ++i) log.Add(i);
    EXPECT_EQ(log.Records(), (std::vector<int>{3, 4, 5}));
    log.Clear();
    // The callback gets a slot to fill in place. After Clear only this one slot counts, so the
    // earlier numbers must not appear next to the 9.
    log.Emplace([](int& slot) { slot = 9; });
    EXPECT_EQ(log.Records(), (std::vector<int>{9}));
}

// Setting "b" a second time replaces its value where it stands, so there are two entries and "b"
// is still the first. Neither "first" nor "second" from before the clear may take part in the
// comparison.
TEST(FacebookParametersTest, ClearedParametersCompareAndIterateOnlyByWhatIsSetAgain) {
    sdk::FacebookAppEvents::Parameters reused{{"first", std::string("one")}, {"second", int64_t{2}}};
    reused.clear();
    reused.SetText("b", "text");
    reused.Set("a", int64_t{1});
    reused.SetText("b", "replaced");
    const sdk::FacebookAppEvents::Parameters expected{{"b", std::string("replaced")}, {"a", int64_t{1}}};
    EXPECT_EQ(reused, expected);
    ASSERT_EQ(reused.size(), 2u);
    EXPECT_EQ(reused[0].first, "b");
}
