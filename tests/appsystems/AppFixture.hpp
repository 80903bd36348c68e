/*
 * Builds and dismantles the app systems around each test that derives from the fixture. SetUp
 * clears static state and puts an asset catalog into the shared contexts; a test then calls
 * BuildApp with the feature types it wants. BuildApp leaves the tree committed but not
 * initialised, so a test that needs running systems calls Initialize itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/AppSystems.hpp"
#include "app/features/FeatureService.hpp"
#include "engine/Console.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/addressables/AssetReference.hpp"
#include "model/Contexts.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "services/profiling/PerformanceService.hpp"

// Fresh process state, the shared contexts, and app systems built the way start-up builds them: constructed,
// extended by the features of the given types, committed and published in the App context.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        contexts = &corvane::Contexts::sharedInstance();
        // The app systems make the root canvases and the camera from the shipped catalog when they initialise.
        ASSERT_TRUE(
            engine::Addressables::LoadCatalog(std::string(CORVANE_SOURCE_DIR) + "/data/addressables/catalog.json"));
        // The config context receives a raw pointer, so the fixture keeps the collection alive
        // until TearDown has reset the contexts.
        catalogs = std::make_unique<corvane::AddressableAssetsCatalogCollection>();
        catalogs->View.SafeAppCanvasRef = engine::AssetReference("View/SafeAppCanvas");
        catalogs->View.SafeGameCanvasRef = engine::AssetReference("View/SafeGameCanvas");
        catalogs->View.AppCameraRef = engine::AssetReference("View/AppCamera");
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
    }

    void TearDown() override {
        // The app goes first, while the contexts, preferences and features it was built with still
        // exist.
        app.reset();
        // Compared before the reset, and cleared only if it is this fixture's service, so an
        // instance set by a test is left alone.
        if (corvane::FeatureService::Instance == features.get()) corvane::FeatureService::Instance = nullptr;
        features.reset();
        engine::StaticReset::RunAll();
        corvane::Contexts::ResetSharedInstance();
        catalogs.reset();
        engine::Console::SetEcho(true);
    }

    void BuildApp(std::vector<corvane::ProgramType> types) {
        profiler = std::make_unique<corvane::PerformanceService>();
        features = std::make_unique<corvane::FeatureService>(*profiler, std::move(types));
        corvane::FeatureService::Instance = features.get();
        prefs = std::make_unique<corvane::StavoPlayerPrefs>();
        app = std::make_shared<corvane::AppSystems>(*contexts, nullptr, *prefs);
        features->AddSystems(*contexts, *app);
        app->CommitChanges();
        // Published as a raw pointer after the commit; the fixture stays the owner.
        contexts->app->SetAppSystems(app.get());
    }

    corvane::Contexts* contexts = nullptr;
    std::unique_ptr<corvane::PerformanceService> profiler;
    std::unique_ptr<corvane::FeatureService> features;
    std::unique_ptr<corvane::StavoPlayerPrefs> prefs;
    std::shared_ptr<corvane::AppSystems> app;
    std::unique_ptr<corvane::AddressableAssetsCatalogCollection> catalogs;
};
