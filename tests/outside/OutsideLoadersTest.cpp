// The start-up steps of the outside services: what each passes to its SDK under every consent and tracking
// authorisation, and how each behaves when the SDK under it is missing or fails.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/CorvaneService.hpp"
#include "app/loading/LoaderCollection.hpp"
#include "consent/att/AttService.hpp"
#include "consent/att/NonIosAttService.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "engine/services/CrashReportHandler.hpp"
#include "engine/services/StavoServices.hpp"
#include "model/Contexts.hpp"
#include "sdk/facebook/FB.hpp"
#include "sdk/firebase/FirebaseApp.hpp"
#include "services/consent/GdprService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "common/TestEnvironment.hpp"
#include "services/locale/LocaleService.hpp"
#include "services/profiling/PerformanceService.hpp"
#include "startup/loaders/AllLoaders.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

// A tracking authorisation answering with whatever status the test sets.
class FixedAttService final : public AttService {
public:
    // The base class gets a null second argument.
    FixedAttService(Contexts& contexts, TrackingAuthorizationStatus status)
        : AttService(contexts, nullptr), status_(status) {}
    TrackingAuthorizationStatus GetTrackingAuthorizationStatus() const override { return status_; }
    bool TrackingAuthorizationRequired() const override { return false; }
    // Drops the callback, so code waiting for an answer would wait forever. That fits the class
    // because it also reports that no authorisation is required.
    void RequestTrackingAuthorization(std::function<void(TrackingAuthorizationStatus)>) override {}
    void UpdateConversionValue(int, const std::string&) override {}
    std::string GetCurrentPlatform() const override { return "test"; }

private:
    TrackingAuthorizationStatus status_;
};

// The loaders of the outside services over the few loaders they read, with a consent store the test fills.
class OutsideLoaders : public TrackingFixture {
protected:
    // The base set-up runs first because it provides the hub that is handed to the tracking loader
    // below.
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        engine::Application::SetDeviceUniqueIdentifier("device-1234");
        // The service is a singleton and some tests switch on its iOS or editor flag, so each test
        // starts again from the default platform.
        CorvaneService::Instance().CurrentPlatform = CurrentPlatformData();
        loaders.Emplace<CreateAppSystemsLoader>(contexts).CorvaneService = &CorvaneService::Instance();
        // This pointer and the next are kept while more loaders are added, so the collection must
        // not move the loaders it holds.
        firebase = &loaders.Emplace<FirebaseLoader>();
        att = &loaders.Emplace<AttLoader>(contexts);
        loaders.Emplace<InitTrackingLoader>().Tracking = hub.get();
        gdpr = std::make_unique<GdprService>();
    }

    void TearDown() override {
        // The services made by this fixture go before the base class takes down what it set up.
        gdpr.reset();
        attService.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    template <class T>
    void Run() {
        // Adds a loader on first use. The compile-time check is needed because Emplace<T>() would
        // not build for a loader that takes arguments; those, such as AttLoader, must already be
        // in the collection.
        if constexpr (std::is_default_constructible_v<T>)
            if (!loaders.Contains(typeid(T))) loaders.Emplace<T>();
        T& loader = loaders.GetLoader<T>();
        async::Task<void> task = loader.Load(loaders);
        // Gives an unfinished step at most ten frames, so one that never completes fails the test
        // and does not hang it.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) engine::FrameHost::Instance().StepFrames(1);
        // A failure here returns from Run only; the calling test goes on with its own checks.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }

    // Writes to the fixture's store, so it must not be called once a test has released gdpr.
    void Consent(GdprStatus analytics, GdprStatus advertising) {
        gdpr->GdprAnalytics(analytics);
        gdpr->GdprAdvertising(advertising);
    }

    void Authorization(TrackingAuthorizationStatus status) {
        // The assignment destroys the previous service, so the loader's pointer must be renewed
        // right after it. This also stands in for running AttLoader.
        attService = std::make_unique<FixedAttService>(contexts, status);
        att->Service = attService.get();
    }

    // Collects error lines since the start of the test in the order they were logged, so an exact
    // comparison also shows that nothing else went wrong.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : sink->lines)
            if (line.level == spdlog::level::err) errors.push_back(line.text);
        return errors;
    }

    Contexts contexts;
    // A clock that always reads zero, so measured times are the same on each run.
    PerformanceService profiler{[] { return std::int64_t{0}; }};
    // Declared after the contexts and the profiler that it and its loaders use, because members
    // are destroyed in reverse order.
    LoaderCollection loaders{profiler};
    FirebaseLoader* firebase = nullptr;
    AttLoader* att = nullptr;
    std::unique_ptr<GdprService> gdpr;
    std::unique_ptr<AttService> attService;
};

TEST_F(OutsideLoaders, WithoutFirebaseTheInstallationsAndModulesStepsOnlyLogTheirOwnError) {
    sdk::FirebaseApp::SetDependencyStatus(sdk::DependencyStatus::UnavailableUpdating);
    Run<FirebaseLoader>();
    // The failure is recorded in this flag and the step still completes, so start-up continues and
    // the later steps have to look at the flag themselves.
    EXPECT_FALSE(firebase->IsFirebaseInitialized);
    EXPECT_FALSE(sdk::FirebaseApp::HasDefaultInstance());
    Run<FirebaseInstallationsLoader>();
    Run<FirebaseModulesLoader>();

    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Could not resolve all Firebase dependencies: UnavailableUpdating",
                            "Could not initialize Firebase Installations due to failed Firebase initialization",
                            "Could not initialize Firebase Module due to failed Firebase initialization",
                        }));
    EXPECT_EQ(sdk::FirebaseInstallations::Requests(), 0);
    // Empty means the switch was never touched, which differs from having been set to false.
    EXPECT_FALSE(sdk::Crashlytics::CollectionEnabled().has_value());
    EXPECT_FALSE(sdk::Crashlytics::UserId().has_value());
}

TEST_F(OutsideLoaders, ConsentDecidesThePrivacySwitchesOfEverySdk) {
    using S = GdprStatus;
    // Analytics consent decides analyticsOn and advertising consent decides the options, each
    // without regard to the other. Only OptOut restricts: NotAffected counts like OptIn, so
    // NotAffected with OptOut gives true and "LDU".
    struct Case {
        S analytics;
        S advertising;
        bool analyticsOn;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {S::NotAffected, S::NotAffected, true, {}}, {S::OptIn, S::OptIn, true, {}},
        {S::OptOut, S::OptIn, false, {}},           {S::OptIn, S::OptOut, true, {"LDU"}},
        {S::OptOut, S::OptOut, false, {"LDU"}},     {S::NotAffected, S::OptOut, true, {"LDU"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.analytics)) + "/" +
                     std::to_string(static_cast<int>(c.advertising)));
        // The SDKs keep their settings in statics, so without these resets a step that set nothing
        // could pass on the values of the previous case.
        sdk::FB::Reset();
        sdk::FirebaseApp::Reset();
        engine::CrashReportHandler::Reset();
        Consent(c.analytics, c.advertising);
        Authorization(TrackingAuthorizationStatus::Authorized);
        // Set by hand because FirebaseLoader is not run here, and the modules step does nothing
        // but log an error without it.
        firebase->IsFirebaseInitialized = true;

        Run<FacebookLoader>();
        Run<FirebaseModulesLoader>();
        Run<StavoCrashReporterLoader>();

        EXPECT_EQ(sdk::FB::AdvertiserIDCollectionEnabled(), c.analyticsOn);
        EXPECT_EQ(sdk::FB::AutoLogAppEventsEnabled(), c.analyticsOn);
        EXPECT_EQ(sdk::FB::DataProcessingOptions(), c.options);
        // An empty list must be present here, not missing: without the restriction the option list
        // is still passed on, just with nothing in it.
        EXPECT_EQ(sdk::FB::AudienceNetworkSettings::DataProcessingOptions(), c.options);
        EXPECT_EQ(sdk::Crashlytics::CollectionEnabled(), c.analyticsOn);
        // Refused analytics also withholds the device identifier, here and in the crash report
        // metadata below.
        EXPECT_EQ(sdk::Crashlytics::UserId(), c.analyticsOn ? std::optional<std::string>("device-1234") : std::nullopt);
        EXPECT_EQ(engine::CrashReportHandler::GetUserMetadata("user_id"),
                  c.analyticsOn ? std::optional<std::string>("device-1234") : std::nullopt);
        // The count shows that no other metadata is stored besides the user id.
        EXPECT_EQ(engine::CrashReportHandler::UserMetadataCount(), c.analyticsOn ? 1u : 0u);
    }
}

TEST_F(OutsideLoaders, AdvertiserTrackingFollowsTheTrackingAuthorisation) {
    using T = TrackingAuthorizationStatus;
    // Only a clear refusal, Restricted or Denied, turns tracking off. NotDetermined still counts
    // as allowed.
    const std::pair<T, bool> cases[] = {
        {T::NotRequired, true}, {T::NotDetermined, true}, {T::Authorized, true},
        {T::Restricted, false}, {T::Denied, false},
    };
    for (const auto& [status, tracking] : cases) {
        SCOPED_TRACE(ToString(status));
        for (const bool ios : {false, true}) {
            // Inside the inner loop, so that the iOS pass cannot leave its ad network value behind
            // for the next status, which begins without iOS.
            sdk::FB::Reset();
            CorvaneService::Instance().CurrentPlatform.isIos = ios;
            Authorization(status);
            Run<FacebookLoader>();
            EXPECT_EQ(sdk::FB::AdvertiserTrackingEnabled(), tracking);
            // Only iOS has the ad network's own copy of the tracking switch.
            EXPECT_EQ(sdk::FB::AudienceNetworkSettings::AdvertiserTrackingEnabled(),
                      ios ? std::optional<bool>(tracking) : std::nullopt);
        }
    }
}

TEST_F(OutsideLoaders, InTheEditorTheAdNetworkSettingsAreLeftAlone) {
    CorvaneService::Instance().CurrentPlatform.isStavoEditor = true;
    // iOS is switched on too, which would normally fill in the ad network's tracking switch, so
    // the editor flag must take precedence.
    CorvaneService::Instance().CurrentPlatform.isIos = true;
    Consent(GdprStatus::OptOut, GdprStatus::OptOut);
    Authorization(TrackingAuthorizationStatus::Denied);
    Run<FacebookLoader>();
    EXPECT_EQ(sdk::FB::AdvertiserTrackingEnabled(), false);
    EXPECT_EQ(sdk::FB::DataProcessingOptions(), std::vector<std::string>{"LDU"});
    // Both values are missing, not false or empty, while the main SDK above did receive the
    // refusal and the option.
    EXPECT_FALSE(sdk::FB::AudienceNetworkSettings::AdvertiserTrackingEnabled().has_value());
    EXPECT_FALSE(sdk::FB::AudienceNetworkSettings::DataProcessingOptions().has_value());
}

TEST_F(OutsideLoaders, OnlineServicesStartInProductionAndAFailureIsLoggedErrorByErrorOutermostFirst) {
    Run<StavoServicesLoader>();
    EXPECT_TRUE(engine::StavoServices::IsInitialized());
    EXPECT_EQ(engine::StavoServices::EnvironmentName(), "production");
    EXPECT_TRUE(Errors().empty());

    // Clears the successful start, so the count checked below covers the failing run alone.
    engine::StavoServices::Reset();
    // Three nested errors, outermost first. The last ends in a line break to show how such text is
    // logged.
    engine::StavoServices::SetFailure({"Services could not start", "Sign-in failed", "Host unreachable\n"});
    Run<StavoServicesLoader>();
    EXPECT_FALSE(engine::StavoServices::IsInitialized());
    // One attempt only: the loader logs the failure and completes without trying again.
    EXPECT_EQ(engine::StavoServices::InitializeCount(), 1);
    // The line break appears as a backslash and an n, so each error stays on a single log line.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Services could not start", "Sign-in failed", "Host unreachable\\n"}));
}

TEST_F(OutsideLoaders, TheConsentLoadersPublishTheirServices) {
    // Drops the fixture's store first, so the instance found later can only be the one the loader
    // published.
    gdpr.reset();
    LocaleService locale(nullptr, nullptr);
    loaders.Emplace<LocaleServiceLoader>(contexts).Service = &locale;
    // An accepted player: the step asks nothing and only publishes the store.
    engine::PlayerPrefsStore::SetPath(testsupport::FreshTestDirectory("outsideconsent") / "prefs.sqlite");
    auto prefs = std::make_shared<StavoPlayerPrefs>();
    prefs->SetBool(GdprService::AcceptedKey, true);
    loaders.GetLoader<CreateAppSystemsLoader>().PlayerPrefs = prefs;
    // Added by hand because this loader takes the contexts, and Run can only create loaders
    // without arguments.
    loaders.Emplace<NewUserPptosLoader>(contexts);
    Run<NewUserPptosLoader>();
    NewUserPptosLoader& pptos = loaders.GetLoader<NewUserPptosLoader>();
    ASSERT_NE(pptos.Service, nullptr);
    EXPECT_EQ(&GdprService::Instance(), pptos.Service);

    Run<AttLoader>();
    ASSERT_NE(att->Service, nullptr);
    EXPECT_EQ(AttService::Instance, att->Service);
    // The stored status and the queried one differ on a platform without a prompt: NotRequired
    // here, Authorized on the next line.
    EXPECT_EQ(att->Service->TrackingAuthorizationCurrentStatus(), TrackingAuthorizationStatus::NotRequired);
    EXPECT_EQ(att->Service->GetTrackingAuthorizationStatus(), TrackingAuthorizationStatus::Authorized);
    EXPECT_EQ(att->Service->GetCurrentPlatform(), "android");
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "Skip Consent Alert"));
    // Without a prompt nothing waits before an ad, and the prompt answers at once.
    EXPECT_TRUE(att->Service->AssertConsentAlert().IsCompleted());
    std::optional<TrackingAuthorizationStatus> answer;
    att->Service->RequestTrackingAuthorization([&](TrackingAuthorizationStatus status) { answer = status; });
    // No frame is stepped in between, so the callback must have run inside the call itself.
    EXPECT_EQ(answer, TrackingAuthorizationStatus::Authorized);
}

TEST_F(OutsideLoaders, TheSocialSdkIsInitialisedOnceAndItsCallbackAwaited) {
    // Run steps frames while the task is pending, which leaves room for the SDK's callback to
    // arrive.
    Run<InitFacebookLoader>();
    EXPECT_TRUE(sdk::FB::IsInitialized());
    // Already initialised: the step finishes at once.
    async::Task<void> again = loaders.GetLoader<InitFacebookLoader>().Load(loaders);
    // Checked without stepping a frame: a second load that waited for another callback would still
    // be pending here.
    EXPECT_TRUE(again.IsCompleted());
}

}  // namespace
}  // namespace corvane
