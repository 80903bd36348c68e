/*
 * Gives the asset tests a fresh engine, a small catalog on disk and the code that builds what the
 * catalog describes. SetUp resets the engine, writes the data files, loads the catalog and then
 * registers the prefab builders and the config reader. A test loads by address, advances time with
 * Frame and reads captured log lines with Lines. TearDown resets the engine again and deletes the
 * folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"

namespace corvane::assets_test {

// Counts its callbacks and notes how many children its object had when Awake ran.
class Probe : public engine::Cloneable<Probe, engine::Behaviour> {
public:
    // Shared by all probes, templates and copies alike, so SetUp has to set it back to 0 for each
    // test.
    static inline int awakes = 0;
    // -1 means that Awake has not run, which 0 could not say, as that is a valid number of
    // children.
    int childrenAtAwake = -1;

protected:
    void Awake() override {
        ++awakes;
        childrenAtAwake = static_cast<int>(transform().children().size());
    }
};

// A configuration object: the component of that kind on the loaded object.
class TestConfig : public engine::Cloneable<TestConfig, engine::Component> {
public:
    int Lives = 0;
    std::string Title;
};

// Fresh engine and addressable system per test, with a catalog written to a temporary data folder.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before all other steps, so nothing an earlier test left in the engine's static
        // state reaches this one.
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        Probe::awakes = 0;
        // The test's name is part of the path, so the tests of one run do not share a folder.
        folder = std::filesystem::temp_directory_path() /
                 ("corvane_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "configs");
        Write("configs/test.json", R"({"Lives": 5, "Title": "Hello"})");
        Write("text/base.txt", "Greeting = Hi\n");
        WriteImage("levels/1.png");
        // The JSON library makes an object of a braced list only if each element is a pair
        // starting with a string, so {"critical"} stays an array of one label. Tests rely on these
        // entries: the shared label and its order, the 2048 bytes of the config, the 100 bytes of
        // the bundle and its pack.
        const nlohmann::json catalog = {
            {"assets",
             {{{"address", "Popups/Generic"},
               {"name", "GenericPopup"},
               {"kind", "prefab"},
               {"labels", {"critical"}},
               {"bundles", {"popups"}}},
              {{"address", "Views/Camera"}, {"name", "AppCamera"}, {"kind", "prefab"}, {"labels", {"critical"}}},
              {{"address", "Configs/Test"},
               {"name", "TestConfig"},
               {"kind", "config"},
               {"type", "TestConfig"},
               {"file", "configs/test.json"},
               {"labels", {"configs"}},
               {"downloadSize", 2048}},
              {{"address", "Text/base"}, {"name", "base"}, {"kind", "text"}, {"file", "text/base.txt"}},
              {{"address", "Levels/1"}, {"name", "Level1"}, {"kind", "sprite"}, {"file", "levels/1.png"}},
              {{"address", "Levels/Broken"}, {"name", "Broken"}, {"kind", "sprite"}, {"file", "text/base.txt"}}}},
            {"bundles", {{"popups", {{"downloadSize", 100}}}}},
            {"assetPacks", {{"popups", "popup_pack"}}},
        };
        Write("catalog.json", catalog.dump());
        // File entries are relative to the catalog's folder. If this assertion fails, GoogleTest
        // skips the test body.
        ASSERT_TRUE(engine::Addressables::LoadCatalog((folder / "catalog.json").string()));
        // The key is the entry's "name", not its address: Popups/Generic is built by the function
        // registered as "GenericPopup". For configs, the entry's "type" picks the reader.
        engine::Addressables::RegisterPrefab("GenericPopup", [](engine::GameObject& root) {
            root.AddComponent<Probe>();
            engine::GameObject* child = engine::GameObject::Create("Title");
            child->transform().SetParent(&root.transform(), false);
            child->AddComponent<Probe>();
        });
        engine::Addressables::RegisterPrefab("AppCamera", [](engine::GameObject&) {});
        engine::Addressables::RegisterConfig<TestConfig>("TestConfig",
                                                         [](TestConfig& config, const nlohmann::json& data) {
                                                             // Both at and get throw, on an absent member or a
                                                             // wrong type, and the load then fails with that
                                                             // error.
                                                             config.Lives = data.at("Lives").get<int>();
                                                             config.Title = data.at("Title").get<std::string>();
                                                         });
    }
    void TearDown() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
        std::error_code ignored;
        // This overload reports through the error code instead of throwing, so a folder that
        // cannot be removed does not fail the test.
        std::filesystem::remove_all(folder, ignored);
    }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder / relative).parent_path());
        // Replaces any earlier contents. The temporary stream closes at the end of the statement,
        // so the file is complete when Write returns.
        std::ofstream(folder / relative) << text;
    }
    // A 2 x 1 image: a red pixel, then a half-transparent blue one.
    void WriteImage(const std::string& relative);
    static void Frame(int frames = 1) { engine::FrameHost::Instance().StepFrames(frames); }
    static std::vector<std::string> Lines(engine::LogChannel channel) { return engine::Console::Captured(channel); }

    std::filesystem::path folder;
};

}  // namespace corvane::assets_test
