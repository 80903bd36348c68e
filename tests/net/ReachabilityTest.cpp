/*
 * Runs the reachability service against a local HTTP server, with frames stepped by hand. A probe
 * goes to the configured host, its answer sets the reachability value in the app context, and
 * being offline also pauses the game. The last test covers a second path, where one system mirrors
 * the device's connectivity and another reports it to tracking. Contexts, the service, tracking
 * and connectivity are all global, so the fixture sets them before each test, and a test must set
 * its host before calling Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/LocalHttpServer.hpp"
#include "engine/Application.hpp"
#include "engine/FrameHost.hpp"
#include "model/Contexts.hpp"
#include "analytics/tracking/ReachabilityTrackingExtension.hpp"
#include "engine/web/WebRequest.hpp"
#include "reachability/NetworkStatusSystem.hpp"
#include "reachability/ReachabilityService.hpp"
#include "reachability/ReachabilitySystem.hpp"
#include "reachability/TrackNetworkStatusSystem.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane {
namespace {

using testsupport::LocalHttpServer;
using testsupport::StepUntil;

// Calls through the interface, which works even if the concrete system hides its own Execute.
void RunSystem(ecs::IExecuteSystem& system) { system.Execute(); }

// An app configuration whose reachability settings the test sets.
class ReachabilityConfig final : public ScriptableAppConfig {
public:
    std::string host;
    bool use = true;
    const std::string& ReachabilityHost() const override { return host; }
    bool UseReachability() const override { return use; }
    // Tiny intervals let the next probe follow within a short wait.
    float ReachabilityOnlineInterval() const override { return 0.01f; }
    float ReachabilityOfflineInterval() const override { return 0.01f; }
};

class Reachability : public TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        // New contexts come first, because the configuration is set on them. They get the address
        // of the member, so a test can still change host or use afterwards.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        Contexts::sharedInstance().config->SetAppConfig(&config);
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        server.Start();
        Tracking::Instance = hub.get();
        hub->SetGdprConsent(true);
    }
    void TearDown() override {
        // The service goes before the server it probes, and the global tracking pointer is cleared
        // before the base fixture, which supplies the hub, tears down.
        ReachabilityService::SetInstance(nullptr);
        server.Stop();
        Tracking::Instance = nullptr;
        TrackingFixture::TearDown();
    }

    // The service started as at the end of start-up.
    ReachabilityService& Start() {
        // The system is local and ends with this function; the service is reached through its
        // static instance and stays until SetInstance replaces it.
        ReachabilitySystem system(Contexts::sharedInstance());
        system.Initialize();
        Contexts::sharedInstance().app->areAllServicesInitialized(true);
        static_cast<ecs::IExecuteSystem&>(system).Execute();
        return *ReachabilityService::Instance();
    }

    // The corvane:: qualifier is needed, since plain Reachability means the fixture class in here.
    corvane::Reachability State() const { return Contexts::sharedInstance().app->reachability().Value; }
    // Counts every live modal entity, whatever its view.
    std::size_t Popups() const {
        std::size_t count = 0;
        for (GameEntity* e : Contexts::sharedInstance().game->GetEntities())
            if (e->isEnabled() && !e->isDestroyed() && e->isModal()) ++count;
        return count;
    }

    ReachabilityConfig config;
    LocalHttpServer server;
};

TEST_F(Reachability, TheProbeAnswersDecideOnlineAndOffline) {
    struct Case {
        const char* path;
        corvane::Reachability expected;
    };
    // An error status doesn't always mean offline: 429 counts as online, while 503 and 404 don't.
    for (const Case& c :
         {Case{"/status/200", corvane::Reachability::Online}, Case{"/status/429", corvane::Reachability::Online},
          Case{"/status/503", corvane::Reachability::Offline}, Case{"/status/404", corvane::Reachability::Offline}}) {
        SCOPED_TRACE(c.path);
        config.host = server.Url(c.path);
        // Fresh contexts keep one case's answer from ending the next case's wait: the Online left
        // by 200 would otherwise satisfy it before 429 is probed.
        Contexts::sharedInstance(std::make_unique<Contexts>());
        Contexts::sharedInstance().config->SetAppConfig(&config);
        Start();
        // No frame has been stepped since Start, so no answer can have been handled yet.
        EXPECT_EQ(State(), corvane::Reachability::None);
        ASSERT_TRUE(StepUntil([&] { return State() != corvane::Reachability::None; }));
        EXPECT_EQ(State(), c.expected);
        ReachabilityService::SetInstance(nullptr);
    }
}

TEST_F(Reachability, NoConnectivityIsOfflineAtOnceWithOnePopupAndThePauseStaysAfterComingBack) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    config.host = server.Url("/status/200");
    Start();
    // Read without stepping a frame: lost connectivity decides at once, although the server would
    // answer 200.
    EXPECT_EQ(State(), corvane::Reachability::Offline);
    EXPECT_TRUE(Contexts::sharedInstance().gameState->isPause());
    engine::FrameHost::Instance().StepFrames(10);
    // Staying offline for ten frames must not stack popups; having none passes too.
    EXPECT_LE(Popups(), 1u);
    EXPECT_EQ(std::count_if(sink->lines.begin(), sink->lines.end(), [](const auto& l) { return l.text == "Offline"; }),
              1);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The result is kept so that captured exceptions are printed before the assertion can end the
    // test.
    const bool online = StepUntil([&] { return State() == corvane::Reachability::Online; });
    for (const auto& line : engine::Console::Captured(engine::LogChannel::Exception)) ADD_FAILURE() << line;
    ASSERT_TRUE(online);
    EXPECT_EQ(ReachabilityService::Instance()->Popup(), nullptr);
    EXPECT_TRUE(Contexts::sharedInstance().gameState->isPause());
}

TEST_F(Reachability, SwitchedOffAtTheEndOfStartUpNoProbeRunsAllRun) {
    config.use = false;
    config.host = server.Url("/status/503");
    Start();
    // The switch counts only at the end of start-up, so turning it on now must start nothing.
    config.use = true;
    engine::FrameHost::Instance().StepFrames(30);
    // A probe would have been answered with 503 and turned this to Offline; the next check also
    // rules out one still waiting for its answer.
    EXPECT_EQ(State(), corvane::Reachability::None);
    EXPECT_EQ(engine::WebRequest::InFlight(), 0u);
}

TEST_F(Reachability, TheNetworkStatusIsReportedWhenStartUpEndsAndAtEveryChange) {
    Contexts& contexts = Contexts::sharedInstance();
    NetworkStatusSystem mirror(contexts);
    TrackNetworkStatusSystem track(contexts);
    // The mirror runs ahead of the tracker each time, so that the tracker sees the current
    // connectivity.
    mirror.Execute();
    RunSystem(track);
    EXPECT_TRUE(proxy->properties.empty());  // not before start-up has ended
    contexts.app->areAllServicesInitialized(true);
    RunSystem(track);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    mirror.Execute();
    RunSystem(track);
    mirror.Execute();
    RunSystem(track);  // no change, no report
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    mirror.Execute();
    RunSystem(track);
    // Four tracker runs after start-up give three reports: the local network as wifi, the carrier
    // network as data, nothing for the unchanged run, then offline.
    EXPECT_EQ(proxy->properties,
              (std::vector<std::pair<std::string, std::string>>{
                  {"network_status", "wifi"}, {"network_status", "data"}, {"network_status", "offline"}}));
    EXPECT_TRUE(sink->Has(spdlog::level::debug, "TrackNetworkStatus Status: ReachableViaCarrierDataNetwork"));
    // The cast makes a value outside the three reported above, which must not be given one of
    // their texts.
    EXPECT_EQ(ReachabilityTrackingExtension::NetworkStatusValue(static_cast<engine::NetworkReachability>(7)), "");
}

}  // namespace
}  // namespace corvane
