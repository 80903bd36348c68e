/*
 * Sets up the engine, the shared contexts, a preferences store and a themes asset for tests of
 * ThemesService. A test first calls WriteThemes, which writes the asset file and registers it
 * under the address the config points to, then Init, which creates the service and runs it.
 * Preferences that should already be stored have to be set before Init. Everything written lands
 * in one directory per test, which TearDown deletes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "common/TestEnvironment.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"
#include "ui/theme/ScriptableThemesConfig.hpp"
#include "ui/theme/ThemesService.hpp"

namespace corvane::theme_test {

inline std::string SourceDir() { return CORVANE_SOURCE_DIR; }
inline std::string ShippedThemesFile() { return SourceDir() + "/data/addressables/configs/ThemesConfig.json"; }

inline nlohmann::json ShippedThemes() {
    std::ifstream in(ShippedThemesFile());
    return nlohmann::json::parse(in);
}

// A fresh engine, contexts and preferences store of the test's own, the shipped UI sprites, and a themes
// asset at "Configs/ThemesConfig" read from a file the test writes.
class ThemeTest : public ::testing::Test {
protected:
    // The statics are reset first, so that the later steps configure a fresh engine. The store's
    // path is set before the preferences object is made, so the test works on its own file.
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        testsupport::CaptureLogging();
        engine::Application::SetDataPath(SourceDir() + "/data");
        dir = testsupport::FreshTestDirectory("corvane-theme");
        engine::PlayerPrefsStore::SetPath(dir / "prefs.db");
        prefs = std::make_unique<StavoPlayerPrefs>();
        contexts = &Contexts::sharedInstance();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Configs.ThemesConfigRef = engine::AssetReference("Configs/ThemesConfig");
        // Passes a raw pointer; the fixture stays the owner. The catalogue is destroyed with the
        // fixture, after TearDown has reset the shared contexts.
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        ScriptableThemesConfig::Register();
    }

    // The service goes first, while the engine and the contexts it was initialised with still
    // exist. The preferences store is reset before the directory holding its file is removed.
    void TearDown() override {
        service.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::PlayerPrefsStore::ResetInstance();
        std::filesystem::remove_all(dir);
        engine::Console::SetEcho(true);
    }

    // Takes the text as it is, so a test can write invalid JSON. The address in the catalogue must
    // match the reference made in SetUp, and the file name is resolved against the test's
    // directory.
    void WriteThemes(const std::string& text) {
        std::ofstream(dir / "ThemesConfig.json") << text;
        nlohmann::json catalog = {{"assets",
                                   {{{"address", "Configs/ThemesConfig"},
                                     {"name", "ThemesConfig"},
                                     {"kind", "config"},
                                     {"type", "ThemesConfig"},
                                     {"file", "ThemesConfig.json"}}}}};
        ASSERT_TRUE(engine::Addressables::LoadCatalogFromJson(catalog, dir.string()));
    }
    void WriteThemes(const nlohmann::json& data) { WriteThemes(data.dump()); }

    // Runs the service's initialisation to its end.
    async::Task<void> Init() {
        // Steps at most five frames, so a task that never ends cannot hang the test. The task may
        // therefore come back unfinished, and callers have to check its state.
        service = std::make_unique<ThemesService>();
        async::Task<void> task = service->Init(*contexts, *prefs);
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) engine::FrameHost::Instance().StepFrames(1);
        return task;
    }

    // Rethrowing is the way to get at the text behind an exception pointer. Something not derived
    // from std::exception passes through to the caller.
    std::string ErrorOf(const async::Task<void>& task) const {
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    std::filesystem::path dir;
    std::unique_ptr<StavoPlayerPrefs> prefs;
    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::unique_ptr<ThemesService> service;
};

}  // namespace corvane::theme_test
