// The personal-data requests of the privacy settings: the deletion request against a local endpoint (method,
// headers, body, outcomes), the send button's rules, the ids behind it, and the access form that sends nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "common/LocalHttpServer.hpp"
#include "common/TestEnvironment.hpp"
#include "consent/AndroidAdvertisementIdService.hpp"
#include "consent/ConsentFixture.hpp"
#include "consent/GdprAccessDataPopup.hpp"
#include "consent/GdprDeleteDataPopup.hpp"
#include "consent/GdprFailPopup.hpp"
#include "consent/GdprOptOutHelper.hpp"
#include "engine/AdvertisingIdentifier.hpp"
#include "engine/Application.hpp"
#include "engine/StaticReset.hpp"
#include "engine/ui/InputField.hpp"
#include "model/config/ConfigContext.hpp"
#include "sdk/analytics/FirebaseAnalytics.hpp"
#include "sdk/bridge/RuntimeBridge.hpp"
#include "sdk/bridge/RuntimeBridgeObject.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"

namespace corvane {
namespace {

using consent_test::ConsentFlow;

// Runs the privacy settings' data forms in the started game against a deletion endpoint on this
// machine, then checks the id normalising and the endpoint rule directly. The fixture starts a
// player who has already accepted, puts the endpoint into the live configuration and opens the
// opt-out popup, from which a test opens its form. Device and analytics answers have to be set
// before the form opens, and the endpoint's status before the send. Outcomes are read from the
// popups, the recorded requests, the analytics events and the captured log.
constexpr const char* DummyKey = "dummy-key-5f2c";
// In upper case on purpose: the form must show it as reported, while the request body must carry
// it in lower case, so the two checks together show where the normalising happens.
constexpr const char* AdvertisingId = "38400000-8CF0-11BD-B23E-10B96E40000D";

// Every captured line of the log, of every channel.
std::string WholeLog() {
    std::string text;
    // The channels are read one after another, so lines are grouped by channel and not by time.
    // The text serves to search for presence or absence, not for order.
    for (engine::LogChannel channel : {engine::LogChannel::Log, engine::LogChannel::Warning, engine::LogChannel::Error,
                                       engine::LogChannel::Exception})
        for (const std::string& line : engine::Console::Captured(channel)) text += line + "\n";
    return text;
}

// The values of the "gui_interaction" events of one element, in order.
std::vector<std::string> ClickValues(const std::string& element) {
    std::vector<std::string> values;
    for (const auto& event : sdk::FirebaseAnalytics::LoggedEvents()) {
        if (event.Name != "gui_interaction") continue;
        // Optional, so an event without a "gui_element" parameter never equals the element asked
        // for. Both are collected before the comparison because the parameters may come in either
        // order.
        std::optional<std::string> gui, value;
        for (const auto& parameter : event.Parameters) {
            if (parameter.Name() == "gui_element") gui = parameter.StringValue();
            if (parameter.Name() == "value") value = parameter.StringValue();
        }
        // A matching event without a value is kept as an empty string, so the size of the result
        // still counts the events.
        if (gui == element) values.push_back(value.value_or(""));
    }
    return values;
}

// Matches the start of the object's name, so anything appended to the asset name does not matter.
// An object that exists but is inactive in the hierarchy does not count as shown.
bool IsShown(const std::string& assetName) {
    for (engine::GameObject* object : engine::GameObject::All())
        if (object->name().rfind(assetName, 0) == 0 && object->activeInHierarchy()) return true;
    return false;
}

// A returning player in the settings' privacy popup, with a local deletion endpoint that records what it
// receives and answers with the status the test sets.
class DataRequests : public ConsentFlow {
protected:
    // Holds copies of the strings, because httplib's request object lives only as long as the
    // handler call. A header that was not sent is recorded as an empty string.
    struct Received {
        std::string method;
        std::string contentType, key, version;
        std::string body;
    };

    void SetUp() override {
        ConsentFlow::SetUp();
        // The route is registered before the server starts, so no request can arrive without a
        // handler. The handler runs outside the test's thread and uses this fixture's members,
        // hence the lock, which also stays held during the delay below.
        server.Server().Delete("/gdpr/delete", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            received.push_back({req.method, req.get_header_value("Content-Type"), req.get_header_value("x-api-key"),
                                req.get_header_value("x-api-version"), req.body});
            res.status = status;
            // A moment on the way, so the frames in between can be seen.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
        server.Start();
    }
    void TearDown() override {
        // Stopped before the game is torn down and while the members used by the handler still
        // exist.
        server.Stop();
        ConsentFlow::TearDown();
    }

    // Returns a copy made under the lock, so a test can examine it freely. A call made while the
    // handler is still in its delay waits for that to end.
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex);
        return received;
    }

    // Up to the opt-out popup of the settings screen, with the endpoint configured as `url`.
    void OpenPrivacySettings(const std::string& url) {
        // The acceptance has to be in the store before the start; otherwise a player in "DE" would
        // be held at the consent popup and the menu would not come.
        Accepted(GdprStatus::OptIn);
        Start("DE");
        StepUntil([] { return Menu() != nullptr; }, 900);
        ASSERT_NE(Menu(), nullptr) << Joined(Exceptions());
        // The setter is called on the concrete configuration class, hence the cast. Its second and
        // third arguments are what the endpoint later receives as "x-api-key" and "x-api-version".
        auto* config = dynamic_cast<ScriptableAppConfig*>(Contexts::sharedInstance().config->appConfig().value);
        ASSERT_NE(config, nullptr);
        config->GdprDeleteData(url, DummyKey, "2");
        WaitUntilListening(Menu()->PlayButton);
        OpenSettings();
        Tap(Button(Settings(), Settings()->GdprButton)->gameObject());
        StepUntil([] { return Listening(OptOutButton(&GdprOptOutPopup::DeleteDataButton)); }, 300);
    }
    // Static, so that lambdas without captures can call it. The popup is looked up anew on each
    // call, and the result is null while it is not open.
    static UiButtonBase* OptOutButton(WidgetRef<UiButtonBase> GdprOptOutPopup::*reference) {
        GdprOptOutPopup* view = PopupView<GdprOptOutPopup>();
        return view ? (view->*reference).Get(view->gameObject()) : nullptr;
    }
    // T is deduced from the member pointer, so callers name the popup only once, as in
    // Field(&GdprDeleteDataPopup::EmailInputLabel). The result is null while that popup is closed.
    template <class T>
    static engine::InputField* Field(WidgetRef<engine::InputField> T::*reference) {
        T* view = PopupView<T>();
        return view ? (view->*reference).Get(view->gameObject()) : nullptr;
    }
    // Also false when the popup is closed, not only when the button is off. It is static and takes
    // no arguments, so it can be passed as a wait condition as it is.
    static bool SendEnabled() {
        GdprDeleteDataPopup* view = PopupView<GdprDeleteDataPopup>();
        UiButtonBase* send = view ? view->SendRequestButton.Get(view->gameObject()) : nullptr;
        return send != nullptr && send->RespondsToInteraction();
    }
    // Taps the field (the click focuses it) and types as the keyboard would.
    void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        Tap(field->gameObject());
        // InjectText is not told which field to fill, so the focus won by the tap is checked
        // first.
        ASSERT_TRUE(field->isFocused());
        engine::InputField::InjectText(text);
    }
    // A form popup opened from the privacy settings by its button, fully shown.
    template <class T>
    void OpenForm(WidgetRef<UiButtonBase> GdprOptOutPopup::*button) {
        // Needs the opt-out popup to be open already, as OpenPrivacySettings leaves it.
        Tap(OptOutButton(button)->gameObject());
        StepUntil([] { return PopupView<T>() != nullptr; }, 60);
        ASSERT_NE(PopupView<T>(), nullptr) << Joined(Exceptions());
        Wait(1.0);
    }
    void OpenDeletePopup() { OpenForm<GdprDeleteDataPopup>(&GdprOptOutPopup::DeleteDataButton); }
    // Frames a little real time apart until the endpoint's answer has been handled.
    static bool UntilAnswered(const std::function<bool()>& done) { return testsupport::StepUntil(done, 10.0); }

    // Declared before the members its handler uses, so it would be destroyed after them; TearDown
    // therefore has to stop it explicitly.
    testsupport::LocalHttpServer server;
    // Guards the recorded requests against the handler adding to them while a test reads.
    std::mutex mutex;
    std::vector<Received> received;
    // Read by the handler for each request. The game treats 204 as a successful deletion, and the
    // test that sets 403 gets the failure popup.
    int status = 204;
};

void ReportAdvertisingId(const char* id) {
    // Two answers are chained: the client class's call yields the name of the info class, and
    // "getId" on that class yields the id. Both are needed for the form to show it.
    sdk::RuntimeBridge::SetAnswer(sdk::RuntimeBridgeObject::AdvertisingIdClientClassName, "getAdvertisingIdInfo",
                                  std::string(sdk::RuntimeBridgeObject::AdvertisingIdInfoClassName));
    sdk::RuntimeBridge::SetAnswer(sdk::RuntimeBridgeObject::AdvertisingIdInfoClassName, "getId", std::string(id));
}

TEST_F(DataRequests, ASuccessfulDeletionSendsOneDeleteWithTheHeadersAndNormalisedIdsThenConfirms) {
    ReportAdvertisingId(AdvertisingId);
    // 32 digits without hyphens and in mixed case; the body below must show them in lower case,
    // grouped 8-4-4-4-12.
    sdk::FirebaseAnalytics::SetAnalyticsInstanceId("0123456789ABCDEF0123456789abcdef");
    OpenPrivacySettings(server.Url("/gdpr/delete"));
    OpenDeletePopup();
    EXPECT_EQ(Field(&GdprDeleteDataPopup::AdvertisingIdLabel)->text(), AdvertisingId);
    EXPECT_FALSE(SendEnabled());  // no e-mail yet

    Type(Field(&GdprDeleteDataPopup::EmailInputLabel), "anna@example.com");
    ASSERT_TRUE(SendEnabled());
    // Goes through the real button, while the other deletion tests call PrepareRequest directly.
    Tap(PopupView<GdprDeleteDataPopup>()
            ->SendRequestButton.Get(PopupView<GdprDeleteDataPopup>()->gameObject())
            ->gameObject());
    EXPECT_TRUE(Contexts::sharedInstance().app->isAsyncLoading());  // the overlay while the request runs
    // The form closes only on success. After a refusal it stays open, so this wait would run into
    // its time limit.
    ASSERT_TRUE(UntilAnswered([] { return PopupView<GdprDeleteDataPopup>() == nullptr; })) << Joined(Exceptions());

    const std::vector<Received> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "DELETE");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].key, DummyKey);
    EXPECT_EQ(requests[0].version, "2");
    // Compared as exact text, so the order of the fields and the absence of spaces count too.
    EXPECT_EQ(requests[0].body, R"({"EmailAddress":"anna@example.com","idfv":"01234567-89ab-cdef-0123-456789abcdef",)"
                                R"("AdvertisingId":"38400000-8cf0-11bd-b23e-10b96e40000d","Platform":"android"})");
    EXPECT_FALSE(Contexts::sharedInstance().app->isAsyncLoading());
    Wait(0.5);
    EXPECT_TRUE(IsShown("GdprDeleteSuccessPopup"));
    EXPECT_EQ(ClickValues("delete_my_data"), (std::vector<std::string>{"success"}));

    // Nothing personal and no key in the log: it says only which ids were present.
    const std::string log = WholeLog();
    // Fragments catch the ids in more than one spelling: "38400000" and "0123456789" read the same
    // in either case, while "01234567-89ab" finds the hyphenated form, which "0123456789" would
    // miss.
    for (const char* secret : {DummyKey, "anna@example.com", "38400000", "0123456789", "01234567-89ab"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // Shows that the log really was captured, without which the absence checks above would prove
    // nothing.
    EXPECT_NE(log.find("Main Id: present - Secondary Id: present"), std::string::npos) << log;
}

TEST_F(DataRequests, ARefusedRequestShowsTheFailurePopupAndKeepsTheFormForAnotherTry) {
    status = 403;
    ReportAdvertisingId(AdvertisingId);
    OpenPrivacySettings(server.Url("/gdpr/delete"));
    OpenDeletePopup();
    Type(Field(&GdprDeleteDataPopup::EmailInputLabel), "anna@example.com");
    // The secondary id may arrive some frames after the form opens, and until then the button
    // stays off even with a valid address.
    ASSERT_TRUE(UntilAnswered(SendEnabled));
    PopupView<GdprDeleteDataPopup>()->PrepareRequest();
    ASSERT_TRUE(UntilAnswered([] { return PopupView<GdprFailPopup>() != nullptr; })) << Joined(Exceptions());
    // A refusal is not followed by a second request on its own; trying again is left to the
    // player.
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_FALSE(Contexts::sharedInstance().app->isAsyncLoading());
    EXPECT_EQ(ClickValues("delete_my_data"), (std::vector<std::string>{"fail"}));

    // Ok closes the failure popup; the filled form is still there.
    Press<GdprFailPopup>(&GdprFailPopup::OkButton);
    StepUntil([] { return PopupView<GdprFailPopup>() == nullptr; }, 60);
    EXPECT_EQ(PopupView<GdprFailPopup>(), nullptr);
    ASSERT_NE(PopupView<GdprDeleteDataPopup>(), nullptr);
    EXPECT_EQ(Field(&GdprDeleteDataPopup::EmailInputLabel)->text(), "anna@example.com");
}

TEST_F(DataRequests, WithoutPlayServicesOrInstanceIdTheZeroIdIsLeftOutAndTheDeviceIdTakesItsPlace) {
    // The desktop has no advertising id (the form shows zeros); the analytics id fails.
    sdk::FirebaseAnalytics::FailAnalyticsInstanceId("instance id unavailable");
    // Braces and upper case are there to be removed: the id used as a replacement goes through the
    // same normalising as the others.
    engine::Application::SetDeviceUniqueIdentifier("{9A0B3C4D-1E2F-4A5B-8C7D-6E5F4A3B2C1D}");
    OpenPrivacySettings(server.Url("/gdpr/delete"));
    OpenDeletePopup();
    EXPECT_EQ(Field(&GdprDeleteDataPopup::AdvertisingIdLabel)->text(), AndroidAdvertisementIdService::EmptyId);
    Type(Field(&GdprDeleteDataPopup::EmailInputLabel), "anna@example.com");
    // The EmptyId in the label still counts as filled in for the button. It is dropped only when
    // the body is built.
    ASSERT_TRUE(SendEnabled());
    PopupView<GdprDeleteDataPopup>()->PrepareRequest();
    ASSERT_TRUE(UntilAnswered([] { return PopupView<GdprDeleteDataPopup>() == nullptr; })) << Joined(Exceptions());
    ASSERT_EQ(Requests().size(), 1u);
    // The "AdvertisingId" field is missing altogether, not sent with an empty value.
    EXPECT_EQ(
        Requests()[0].body,
        R"({"EmailAddress":"anna@example.com","idfv":"9a0b3c4d-1e2f-4a5b-8c7d-6e5f4a3b2c1d","Platform":"android"})");
    EXPECT_NE(WholeLog().find("the device id is sent in its place"), std::string::npos);
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST_F(DataRequests, TheShippedEmptyEndpointFailsWithAReasonAndSendsNothing) {
    OpenPrivacySettings("");
    OpenDeletePopup();
    Type(Field(&GdprDeleteDataPopup::EmailInputLabel), "anna@example.com");
    // A result below the limit of 30 means the button came on in time.
    ASSERT_TRUE(StepUntil(SendEnabled, 30) < 30);
    PopupView<GdprDeleteDataPopup>()->PrepareRequest();
    // Nothing goes over the network here, so a count of frames is enough and no real time has to
    // pass as in UntilAnswered.
    StepUntil([] { return PopupView<GdprFailPopup>() != nullptr; }, 60);
    EXPECT_NE(PopupView<GdprFailPopup>(), nullptr);
    EXPECT_NE(PopupView<GdprDeleteDataPopup>(), nullptr);
    EXPECT_TRUE(Requests().empty());
    EXPECT_NE(WholeLog().find("not sent: no deletion endpoint is configured"), std::string::npos);
}

TEST_F(DataRequests, TheSendButtonFollowsTheAddressPatternAndTheSecondaryIdAsItArrives) {
    ReportAdvertisingId(AdvertisingId);
    OpenPrivacySettings(server.Url("/gdpr/delete"));
    // The e-mail is typed before the secondary id arrives: the button turns on when it does.
    sdk::FirebaseAnalytics::HoldAnalyticsInstanceId();
    // The form asks for the id while it is held back, so it opens without a secondary id.
    OpenDeletePopup();
    Type(Field(&GdprDeleteDataPopup::EmailInputLabel), "anna@example.com");
    // Gives the id time to arrive, so the emptiness checked next is due to the hold and not to
    // looking too early.
    Wait(0.5);
    EXPECT_TRUE(PopupView<GdprDeleteDataPopup>()->SecondaryId().empty());
    EXPECT_FALSE(SendEnabled());
    sdk::FirebaseAnalytics::ReleaseAnalyticsInstanceId();
    ASSERT_TRUE(UntilAnswered(SendEnabled));

    struct Case {
        const char* email;
        bool enabled;
    };
    for (const Case& c :
         {Case{"anna@example.com", true}, Case{"anna@example", false}, Case{"anna@example.d3", true},
          Case{"@example.com", false}, Case{"a@b.c", true}, Case{"", false}, Case{"anna example.com", false}}) {
        // The button is read straight after the change with no frame in between, so it must follow
        // the text at once. The cases require something before the "@" and a dot after it; the
        // last part may be one character long or contain a digit.
        Field(&GdprDeleteDataPopup::EmailInputLabel)->SetText(c.email);
        EXPECT_EQ(SendEnabled(), c.enabled) << c.email;
    }
    // Without an advertising id there is nothing to send either.
    Field(&GdprDeleteDataPopup::EmailInputLabel)->SetText("anna@example.com");
    // The address is valid again at this point, so only the empty id can turn the button off.
    Field(&GdprDeleteDataPopup::AdvertisingIdLabel)->SetText("");
    EXPECT_FALSE(SendEnabled());
}

TEST_F(DataRequests, TheAccessFormShowsTheEnginesIdAtALaterFrameAndNeverSends) {
    // This form takes its id from the engine's AdvertisingIdentifier, not from the bridge answers
    // that ReportAdvertisingId sets for the deletion form.
    engine::AdvertisingIdentifier::SetDeviceAnswer(std::string(AdvertisingId));
    OpenPrivacySettings(server.Url("/gdpr/delete"));
    OpenForm<GdprAccessDataPopup>(&GdprOptOutPopup::AccessDataButton);
    EXPECT_EQ(Field(&GdprAccessDataPopup::AdvertisingIdLabel)->text(), AdvertisingId);
    Type(Field(&GdprAccessDataPopup::EmailInputLabel), "anna@example.com");
    GdprAccessDataPopup* view = PopupView<GdprAccessDataPopup>();
    UiButtonBase* send = view->SendRequestButton.Get(view->gameObject());
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->RespondsToInteraction());
    // Tapped although it is off, to show that even a press sends nothing and leaves the form open.
    Tap(send->gameObject());
    Wait(0.5);
    EXPECT_TRUE(Requests().empty());
    EXPECT_NE(PopupView<GdprAccessDataPopup>(), nullptr);
    EXPECT_TRUE(LogLines("The view could not be created").empty());
    EXPECT_TRUE(Exceptions().empty()) << Joined(Exceptions());
}

TEST(DeleteDataRequest, GuidsAreNormalisedAndAnythingElseIsLeftOutWithoutLoggingIt) {
    struct Case {
        const char* input;
        std::optional<std::string> guid;
    };
    const std::string expected = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";
    // Accepted are 32 hex digits, bare or hyphenated 8-4-4-4-12, optionally in a matching pair of
    // braces or parentheses and with blanks around them. An empty result means the id is left out
    // of the request; "{" closed by ")" is one such case.
    const std::vector<Case> cases = {
        {"0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d", expected},
        {"0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D", expected},
        {"{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d}", expected},
        {"(0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d)", expected},
        {" 0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d ", expected},
        {"0a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5", std::nullopt},       // 31 digits
        {"0a1b2c3d-4e5f6a7b-8c9d-0e1f2a3b4c5d0", std::nullopt},  // hyphens out of place
        {"{0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d)", std::nullopt},
        {"0g1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d", std::nullopt},
        {"", std::nullopt},
    };
    testsupport::CaptureLogging();
    for (const Case& c : cases) EXPECT_EQ(GdprOptOutHelper::ParseToGuid(c.input), c.guid) << c.input;
    const std::string log = WholeLog();
    EXPECT_NE(log.find("could not be parsed to a GUID"), std::string::npos) << log;
    // The refusal itself must be logged, but not the refused value, looked for here by its first
    // eight characters.
    EXPECT_EQ(log.find("0g1b2c3d"), std::string::npos) << log;
    // No fixture cleans up after this test, so it resets the engine's static state and turns the
    // console echo back on itself.
    engine::StaticReset::RunAll();
    engine::Console::SetEcho(true);
}

TEST(DeleteDataRequest, OnlyHttpsEndpointsOrPlainHttpToThisMachineAreUsed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://privacy.example/delete", true}, Case{"HTTPS://privacy.example", true},
                          Case{"http://127.0.0.1:8080/delete", true}, Case{"http://localhost/delete", true},
                          Case{"http://[::1]:9000/x", true}, Case{"http://user@127.0.0.1/x", true}, Case{"", false},
                          Case{"privacy.example/delete", false}, Case{"http://privacy.example/delete", false},
                          Case{"http://127.0.0.1.evil.example/", false}, Case{"http://127.0.0.1@evil.example/", false},
                          Case{"ftp://127.0.0.1/x", false}})
        EXPECT_EQ(!GdprOptOutHelper::RefusalOf(c.url).has_value(), c.allowed) << c.url;
}

}  // namespace
}  // namespace corvane
