#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppController.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "puzzle/autoplay/AutoPlayer.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "startup/FirstScene.hpp"

namespace corvane::playthrough {

inline std::string DataFolder() { return std::string(CORVANE_SOURCE_DIR) + "/data"; }

// One whole game over the shipped data, as the program starts it, on a stepped clock: a fresh preferences
// store, the first scene, and frames of 1/30 s (every delay of the game is longer than a frame).
class GameFixture : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 30.0;

    void SetUp() override {
        AppController::RegisterStaticResetHooks();
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Console::StartCapture();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("corvane-playthrough-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::PlayerPrefsStore::SetPath(folder / "prefs.db");
        engine::Application::SetDataPath(DataFolder());
        engine::FrameHost::Instance().SetClock(engine::FrameHost::Clock::Stepped);
        engine::FrameHost::Instance().SetStepSeconds(FrameSeconds);
    }

    void TearDown() override {
        engine::FrameHost::Instance().Shutdown();
        engine::PlayerPrefsStore::ResetInstance();
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(true);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The first scene of the program; the game loads in the frames that follow.
    void StartGame() {
        auto catalogs = std::make_shared<AddressableAssetsCatalogCollection>();
        ASSERT_TRUE(catalogs->Load(DataFolder() + "/catalogs/AddressableAssetsCatalogCollection.json"));
        FirstScene::Build(catalogs);
    }

    AutoPlayer& AddPlayer(AutoPlayer::Options options) {
        engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
        return object->AddComponent<AutoPlayer>(std::move(options));
    }

    // Steps frames until `done` holds or `limit` frames ran; the frames run.
    static int StepUntil(const std::function<bool()>& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            engine::FrameHost::Instance().Step();
            ++frames;
        }
        return frames;
    }

    static std::vector<std::string> Exceptions() { return engine::Console::Captured(engine::LogChannel::Exception); }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += "\n  " + line;
        return text;
    }

    std::filesystem::path folder;
};

}  // namespace corvane::playthrough
