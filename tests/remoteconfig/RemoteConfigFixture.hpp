/*
 * Plays the remote-configuration part of start-up against a source chosen by the test and exposes
 * what was applied and reported. A test calls WriteSource, then Run, and then reads the
 * configuration objects or the query methods, which search the inherited proxy and the captured
 * console. Run empties those records before it starts, so the queries speak of the latest run
 * only.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "async/Task.hpp"
#include "common/LocalHttpServer.hpp"
#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "level/PrefabLevelConfig.hpp"
#include "model/Contexts.hpp"
#include "remoteconfig/FirebaseRemoteConfigFetcher.hpp"
#include "remoteconfig/FirebaseRemoteConfigService.hpp"
#include "remoteconfig/RemoteConfigAbTestTracking.hpp"
#include "sdk/firebase/FirebaseRemoteConfig.hpp"
#include "services/appconfig/ScriptableAppConfig.hpp"
#include "services/appconfig/ScriptableServiceConfig.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "tracking/TrackingFixture.hpp"

namespace corvane::testsupport {

// One "process" per Run: fresh contexts with the app, service (and, when asked, level) configurations as
// authored, then the remote-configuration steps of start-up (store the SDK's values, attach, fetch and
// activate, apply, A/B tracking). The preferences store and the SDK's values file live in a test folder
// and carry over from one run to the next.
class RemoteConfigFixture : public TrackingFixture {
protected:
    void SetUp() override {
        // The base goes first because it provides the hub used below. The hub is not rebuilt by
        // Run, so consent is given once for all runs of a test.
        TrackingFixture::SetUp();
        engine::FrameHost::Instance().Reset();
        dir = FreshTestDirectory("remoteconfig");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        hub->SetGdprConsent(true);
    }

    void TearDown() override {
        // The fetcher refers to the service, and the service holds a pointer to the hub, so they
        // are released in that order and before the base cleans up.
        fetcher.reset();
        service.reset();
        engine::PlayerPrefsStore::ResetInstance();
        TrackingFixture::TearDown();
    }

    void WriteSource(const std::string& text) {
        const auto path = dir / "source.json";
        // Binary mode keeps the bytes as given, including invalid UTF-8. The temporary stream
        // closes at the end of the statement, so the file is complete before the SDK learns its
        // path.
        std::ofstream(path, std::ios::binary) << text;
        sdk::FirebaseRemoteConfig::SetSource(path.string());
    }

    // Starts one process: authored configurations, then the steps of start-up. Returns whether the fetch
    // and activation succeeded.
    bool Run(bool withLevel = false) {
        // The old service was built on the old contexts and SDK instance, so it and its fetcher go
        // before either is replaced. The contexts in turn are replaced before the configurations
        // they point to are freed.
        fetcher.reset();
        service.reset();
        sdk::FirebaseRemoteConfig::Restart();
        Contexts::sharedInstance(std::make_unique<Contexts>());
        Contexts& contexts = Contexts::sharedInstance();
        app = std::make_unique<ScriptableAppConfig>();
        // 60 is the authored value: a test that reads it after Run knows that no remote value was
        // applied.
        app->AdFreeSeconds(60);
        serviceConfig = std::make_unique<ScriptableServiceConfig>();
        contexts.config->SetAppConfig(app.get());
        contexts.config->SetServiceConfig(serviceConfig.get());
        if (withLevel) AttachLevel();
        proxy->events.clear();
        proxy->properties.clear();
        sink->lines.clear();
        engine::Console::ClearCaptured();

        auto& remote = sdk::FirebaseRemoteConfig::DefaultInstance();
        service = std::make_unique<FirebaseRemoteConfigService>(contexts, remote, hub.get());
        fetcher = std::make_unique<FirebaseRemoteConfigFetcher>(*service, false, true);
        service->UpdateRemoteConfigsComponent(true);
        // The lambda captures nothing and takes all it needs as parameters. Parameters live in the
        // coroutine's frame, whereas captures would vanish with the temporary lambda at the end of
        // this statement, while the steps are still running.
        auto steps = [](FirebaseRemoteConfigFetcher& f, ConfigContext& config,
                        engine::TimeSpan expiration) -> async::Task<void> {
            co_await f.InitRemoteConfig(config);
            co_await f.LoadRemoteConfig(expiration);
        }(*fetcher, *contexts.config, remote.DefaultCacheExpiration());
        EXPECT_TRUE(StepUntil([&] { return steps.IsCompleted(); }));
        prefs = std::make_unique<StavoPlayerPrefs>();
        // Runs after the fetch has ended so that it sees the newly activated values. It also runs
        // when the fetch failed, with whatever values the SDK holds.
        RemoteConfigAbTestTracking::UpdateAbTestTracking(*prefs, *hub, remote.AllValues());
        return fetcher->AreRemoteConfigsLoaded();
    }

    // The level configuration arriving later, as the game module brings it.
    PrefabLevelConfig& AttachLevel() {
        // The assignment frees the level object of an earlier call, so references returned before
        // are no longer valid.
        level = std::make_unique<PrefabLevelConfig>();
        Contexts::sharedInstance().config->SetLevelConfig(level.get());
        return *level;
    }

    // The "remote_config_value" events: name, value, previous_value, has_changed.
    std::vector<std::vector<std::string>> ChangeEvents() const {
        std::vector<std::vector<std::string>> found;
        for (const auto& event : proxy->events) {
            if (event.name != "remote_config_value") continue;
            std::vector<std::string> row;
            // An event with fewer than four parameters gives a shorter row instead of a read past
            // the end.
            for (std::size_t i = 0; i < 4 && i < event.parameters.size(); ++i)
                row.push_back(event.parameters[i].StringValue());
            found.push_back(row);
        }
        return found;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : proxy->events) names.push_back(event.name);
        return names;
    }

    // Compares whole lines, so a line that merely contains the text does not count.
    bool HasErrorLine(const std::string& text) const {
        for (const auto& line : engine::Console::Captured(engine::LogChannel::Error))
            if (line == text) return true;
        return false;
    }

    std::filesystem::path dir;
    // The contexts receive plain pointers to these configurations, so the fixture has to keep them
    // alive for as long as a run's contexts are in use.
    std::unique_ptr<ScriptableAppConfig> app;
    std::unique_ptr<ScriptableServiceConfig> serviceConfig;
    std::unique_ptr<PrefabLevelConfig> level;
    std::unique_ptr<FirebaseRemoteConfigService> service;
    std::unique_ptr<FirebaseRemoteConfigFetcher> fetcher;
    std::unique_ptr<StavoPlayerPrefs> prefs;
};

}  // namespace corvane::testsupport
