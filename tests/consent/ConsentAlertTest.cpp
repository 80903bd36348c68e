// The tracking-consent alert over an authorisation service that has not been answered yet: the configured
// pre-popup first (its answer decides whether the platform's prompt follows), then the prompt's answer mapped
// to its event and stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "consent/AutomaticConsent.hpp"
#include "consent/att/AttService.hpp"
#include "consent/att/ConsentAlertPrePopupView.hpp"
#include "consent/att/ShowConsentAlertSystem.hpp"
#include "menus/MenusFixture.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/debug/DebugOptionsRegistry.hpp"

namespace corvane {
namespace {

// A platform whose prompt was never answered; the prompt answers at once with `answer`.
class UnansweredAttService final : public AttService {
public:
    // Keeps reporting NotDetermined, even after the prompt has answered, so one test can ask
    // several times. The answer that the base class stores is read through
    // TrackingAuthorizationCurrentStatus instead.
    explicit UnansweredAttService(Contexts& contexts) : AttService(contexts, nullptr) {}
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const override {
        return TrackingAuthorizationStatus::NotDetermined;
    }
    bool TrackingAuthorizationRequired() const override { return false; }
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)> callback) override {
        ++requests;
        // Runs inside the request, so the answer has been delivered by the time the call returns.
        if (callback) callback(answer);
    }
    void UpdateConversionValue(int, const std::string&) override {}
    std::string GetCurrentPlatform() const override { return "test"; }

    TrackingAuthorizationStatus answer = TrackingAuthorizationStatus::Authorized;
    int requests = 0;
};

class ConsentAlert : public menus_test::MenusTest {
protected:
    // The shipped game on its menu, with the pre-popup of type 2 configured and the test's service in place.
    void BootWithPopupType2() {
        const std::filesystem::path source = folder / "remote.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Boot runs.
        std::ofstream(source) << R"({"App_ConsentAlertShowPreConsent": "true", "App_ConsentAlertPopupType": "2"})";
        sdk::FirebaseRemoteConfig::SetSource(source.string());
        Boot(true);
        // Swapped after Boot, so that previous holds the service the booted game was left with and
        // TearDown can put it back.
        previous = AttService::Instance;
        service = std::make_unique<UnansweredAttService>(Contexts::sharedInstance());
        AttService::Instance = service.get();
    }
    void TearDown() override {
        // The pointer is restored before the test's service is destroyed, so it never dangles. A
        // test that did not swap the service has none here, and its null previous must not be
        // written over the real instance.
        if (service) AttService::Instance = previous;
        service.reset();
        MenusTest::TearDown();
    }

    // A request with trigger "app_start"; the answer it receives, once given.
    std::optional<TrackingAuthorizationStatus>& Request() {
        // Clears the answer of an earlier request. The reference returned is to this same member
        // each time, so callers can poll it while frames run.
        answered.reset();
        Contexts::sharedInstance().app->CreateEntity()->AddShowConsentAlert(
            "app_start", [this](TrackingAuthorizationStatus status) { answered = status; });
        return answered;
    }
    // Null while no pre-popup is open, while its entity has no view yet, or when the view is of
    // another type, which lets tests poll it for both opening and closing.
    static ConsentAlertPrePopupView* PrePopup() {
        GameEntity* entity = ModalService::Instance->GetModalEntity<ConsentAlertPrePopupView>();
        return entity && entity->hasView() ? dynamic_cast<ConsentAlertPrePopupView*>(entity->view().Value) : nullptr;
    }
    // The names of the alert's events so far ("ca_..."), each with its trigger.
    static std::vector<std::string> AlertEvents() {
        // An entry looks like "ca_pre_ok:app_start": the event name, a colon and the first
        // parameter's text. An event with no parameters ends at the colon.
        std::vector<std::string> names;
        for (const auto& event : sdk::FirebaseAnalytics::LoggedEvents())
            if (event.Name.rfind("ca_", 0) == 0)
                names.push_back(event.Name + ":" + (event.Parameters.empty() ? "" : event.Parameters[0].StringValue()));
        return names;
    }

    std::unique_ptr<UnansweredAttService> service;
    AttService* previous = nullptr;
    std::optional<TrackingAuthorizationStatus> answered;
};

TEST_F(ConsentAlert, ThePrePopupDecidesWhetherThePromptFollows) {
    BootWithPopupType2();
    struct Case {
        // A pointer to member lets one loop tap whichever button the case names on the pre-popup
        // open at that moment.
        WidgetRef<UiButtonBase> ConsentAlertPrePopupView::*button;
        const char* event;
        int requests;
        TrackingAuthorizationStatus received;
    };
    // Only Allow goes on to the prompt. Deny and Later end with NotDetermined and no request, so
    // the platform's question remains unasked. Allow has to stay last, because the check after the
    // loop reads the events of the last case.
    const std::vector<Case> cases = {
        {&ConsentAlertPrePopupView::DenyButton, "ca_pre_cancel:app_start", 0,
         TrackingAuthorizationStatus::NotDetermined},
        {&ConsentAlertPrePopupView::LaterButton, "ca_pre_later:app_start", 0,
         TrackingAuthorizationStatus::NotDetermined},
        {&ConsentAlertPrePopupView::AllowButton, "ca_pre_ok:app_start", 1, TrackingAuthorizationStatus::Authorized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // With earlier records gone, entry 0 is the showing of this pre-popup and entry 1 the
        // button's event.
        sdk::FirebaseAnalytics::ClearRecords();
        service->requests = 0;
        auto& answer = Request();
        StepUntil([] { return PrePopup() != nullptr; }, 120);
        ASSERT_NE(PrePopup(), nullptr) << Joined(Exceptions());
        EXPECT_EQ(PrePopup()->gameObject().name(), "ConsentAlertPrePopup2");
        // The pre-popup's event goes out as it is opened, before any answer.
        EXPECT_EQ(AlertEvents(), std::vector<std::string>{"ca_pre_show:app_start"});
        // Finding the pre-popup does not yet mean that its buttons react, hence this wait before
        // the tap.
        WaitUntilListening<ConsentAlertPrePopupView>(PrePopup()->*c.button, &PrePopup);
        Tap((PrePopup()->*c.button).Get(PrePopup()->gameObject())->gameObject());
        StepUntil([&] { return answer.has_value(); }, 60);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.received);
        EXPECT_EQ(service->requests, c.requests);
        // Deny and Later leave two events, Allow four, so only the lower bound is common to them;
        // it also guards the index below.
        ASSERT_GE(AlertEvents().size(), 2u);
        EXPECT_EQ(AlertEvents()[1], c.event);
        // The next case must not find this pre-popup while it is still closing and tap it by
        // mistake.
        StepUntil([] { return PrePopup() == nullptr; }, 120);
    }
    // The records were cleared at the start of each case, so these four belong to Allow alone: the
    // pre-popup's pair first, then the prompt's.
    EXPECT_EQ(AlertEvents(), (std::vector<std::string>{"ca_pre_show:app_start", "ca_pre_ok:app_start",
                                                       "ca_show:app_start", "ca_ok:app_start"}));
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(ConsentAlert, ThePromptsAnswerMapsToItsEventAndIsStored) {
    BootWithPopupType2();
    struct Case {
        TrackingAuthorizationStatus answer;
        std::vector<std::string> events;
    };
    // Denied and Restricted share one event, and NotDetermined sends none after the prompt was
    // shown. Its place after Restricted matters for the stored value: the check passes only if
    // NotDetermined replaces what the case before had stored.
    const std::vector<Case> cases = {
        {TrackingAuthorizationStatus::Authorized, {"ca_show:ad", "ca_ok:ad"}},
        {TrackingAuthorizationStatus::Denied, {"ca_show:ad", "ca_deny:ad"}},
        {TrackingAuthorizationStatus::Restricted, {"ca_show:ad", "ca_deny:ad"}},
        {TrackingAuthorizationStatus::NotDetermined, {"ca_show:ad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.answer));
        sdk::FirebaseAnalytics::ClearRecords();
        service->answer = c.answer;
        std::optional<TrackingAuthorizationStatus> received;
        // Goes straight to the platform's prompt, which is why no "ca_pre_" events appear in the
        // expected lists.
        ShowConsentAlertSystem::RequestNative("ad", [&](TrackingAuthorizationStatus s) { received = s; });
        Wait(0.1);
        EXPECT_EQ(AlertEvents(), c.events);
        // An empty optional equals no status, so this also fails when the callback was never
        // called.
        EXPECT_EQ(received, c.answer);
        EXPECT_EQ(service->TrackingAuthorizationCurrentStatus(), c.answer);
    }
}

// On this platform no prompt exists; the debug option still shows the shipped pre-popup, and Allow reaches the
// platform's service, which answers at once.
TEST_F(ConsentAlert, TheDebugOptionShowsTheShippedPrePopup) {
    // Boots without the remote settings file and without the test's service, so the game's own
    // defaults and service are used; the pre-popup is then number 0, not 2.
    Boot(true);
    const DebugOptionsRegistry::Option* option = DebugOptionsRegistry::Instance().Find("ShowConsentAlert");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Category, "debug");
    option->Run();
    StepUntil([] { return PrePopup() != nullptr; }, 120);
    ASSERT_NE(PrePopup(), nullptr) << Joined(Exceptions());
    EXPECT_EQ(PrePopup()->gameObject().name(), "ConsentAlertPrePopup0");
    // Only Allow is tapped below; the other two buttons just have to be present.
    for (auto button : {&ConsentAlertPrePopupView::DenyButton, &ConsentAlertPrePopupView::LaterButton})
        EXPECT_NE((PrePopup()->*button).Get(PrePopup()->gameObject()), nullptr);
    WaitUntilListening<ConsentAlertPrePopupView>(PrePopup()->AllowButton, &PrePopup);
    Tap(PrePopup()->AllowButton.Get(PrePopup()->gameObject())->gameObject());
    // The option is run without a callback from the test, so the answer is watched for in the log.
    StepUntil([] { return !LogLines("Corvane: consent alert answered Authorized").empty(); }, 60);
    EXPECT_EQ(LogLines("Corvane: consent alert answered Authorized").size(), 1u);
    // The trigger is "debug" throughout, and the order is the same as for an allowed request from
    // the game.
    EXPECT_EQ(AlertEvents(),
              (std::vector<std::string>{"ca_pre_show:debug", "ca_pre_ok:debug", "ca_show:debug", "ca_ok:debug"}));
}

}  // namespace
}  // namespace corvane
