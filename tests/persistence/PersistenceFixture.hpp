/*
 * Runs each persistence test against a real store file in its own directory, with logging captured
 * so that tests can count the lines. The base fixture resets the process-wide state and points the
 * device store at that file. The template adds preferences over the store and user data over the
 * preferences, and takes them down in reverse before the file goes. Values written through the
 * user data can therefore be checked in the store directly or, after reopening, in what reached
 * the disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/TestEnvironment.hpp"
#include "engine/Console.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/logging/LoggingInitializingService.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/userdata/QorUserData.hpp"

namespace corvane::testing {

// Preferences that count the saves that reach the store.
class CountingPrefs : public StavoPlayerPrefs {
public:
    explicit CountingPrefs(engine::PlayerPrefsStore& store) : StavoPlayerPrefs(store) {}
    void Save() override {
        // Counted before the base call, so a save that throws still counts. A save made directly
        // on the store does not pass here.
        ++saves;
        StavoPlayerPrefs::Save();
    }
    int saves = 0;
};

// The lists are public and returned by reference, so a test can add migrations after the user data
// has been given the config's address.
class FakeAppConfig : public IAppConfig {
public:
    void Update() override {}
    int32_t TargetFrameRate() const override { return 60; }
    engine::Vector2 ReferenceResolution() const override { return {}; }
    const std::vector<std::string>& CurrencyIds() const override { return currencyIds; }
    const std::vector<std::shared_ptr<PrefsToPrefsMigration>>& LocalMigrations() const override { return local; }
    const std::vector<std::shared_ptr<PrefsToCloudMigration>>& CloudMigrations() const override { return cloud; }
    bool UseRemoteConfig() const override { return false; }
    bool EnableInstagramButton() const override { return false; }
    bool TapticFeedbackEnabledByDefault() const override { return true; }
    bool UseWebViewForCompliancePopups() const override { return false; }

    std::vector<std::string> currencyIds{"GC"};
    std::vector<std::shared_ptr<PrefsToPrefsMigration>> local;
    std::vector<std::shared_ptr<PrefsToCloudMigration>> cloud;
};

// A clean process state, logging routed to a captured console, and a store file of the test's own
// (which the device store also points at).
class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        testsupport::CaptureLogging();
        dir = testsupport::FreshTestDirectory("corvane-persistence");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
    }
    void TearDown() override {
        // The store is reset before the directory holding its file is deleted.
        engine::PlayerPrefsStore::ResetInstance();
        engine::StaticReset::RunAll();
        LoggingInitializingService::StaticReload();
        engine::Console::Reset();
        std::filesystem::remove_all(dir);
    }

    engine::PlayerPrefsStore& Store() { return engine::PlayerPrefsStore::Instance(); }
    // Drops the device store without saving and opens the file again: what a restart sees.
    engine::PlayerPrefsStore& Reopen() {
        engine::PlayerPrefsStore::SetPath(dir / "prefs.sqlite");
        return engine::PlayerPrefsStore::Instance();
    }

    static std::vector<std::string> Lines(engine::LogChannel channel) { return engine::Console::Captured(channel); }
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    static std::size_t CountContaining(engine::LogChannel channel, const std::string& text) {
        const auto lines = Lines(channel);
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::filesystem::path dir;
};

// The persistence test with preferences of the given kind over the store and the user data over them.
template <class Prefs>
class UserDataFixture : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        prefs = std::make_unique<Prefs>(Store());
        data = std::make_unique<QorUserData>(*prefs, &config, &Store());
    }
    void TearDown() override {
        // Reverse order of construction: the data was built on the preferences, and both were
        // built on the store that the base class resets.
        data.reset();
        prefs.reset();
        PersistenceTest::TearDown();
    }
    // Held by the fixture because the data receives its address in SetUp.
    FakeAppConfig config;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<QorUserData> data;
};

}  // namespace corvane::testing
