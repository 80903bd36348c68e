#pragma once

// The shipped game booted for a benchmark program: the source tree's data, a scratch preferences store in a
// folder of its own, and a stepped clock of 1/60 s. Boot builds the first scene; the program steps on to the
// state it measures. Needs CORVANE_SOURCE_DIR and the game library.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/AppController.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/LevelImage.hpp"
#include "services/config/IQorConfig.hpp"
#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/PlayerPrefsStore.hpp"
#include "engine/StaticReset.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "startup/FirstScene.hpp"

namespace corvane::bench {

class ShippedGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static std::string DataPath() { return std::string(CORVANE_SOURCE_DIR) + "/data"; }

    // Builds the first scene, or says why not (prefixed with `program`) and returns false.
    bool Boot(const std::string& program) {
        AppController::RegisterStaticResetHooks();
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        folder_ = std::filesystem::temp_directory_path() / ("corvane-" + program + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::PlayerPrefsStore::SetPath(folder_ / "prefs.db");
        engine::Application::SetDataPath(DataPath());
        auto& host = engine::FrameHost::Instance();
        host.SetClock(engine::FrameHost::Clock::Stepped);
        host.SetStepSeconds(kFrame);
        auto catalogs = std::make_shared<AddressableAssetsCatalogCollection>();
        if (!catalogs->Load(DataPath() + "/catalogs/AddressableAssetsCatalogCollection.json")) {
            std::fprintf(stderr, "%s: no catalogs\n", program.c_str());
            return false;
        }
        FirstScene::Build(catalogs);
        return true;
    }

    // Waits for the game to come up with its level and presses the main menu's play; false when it does not come.
    static bool StartRound() {
        auto& host = engine::FrameHost::Instance();
        Contexts& contexts = Contexts::sharedInstance();
        for (int i = 0; i < 600 && !(contexts.app->activeGameEntity() && contexts.game->hasCurrentLevel()); ++i)
            host.Step();
        if (!contexts.game->hasCurrentLevel()) return false;
        contexts.gameState->isStartRound(true);
        host.StepFrames(5);
        return true;
    }

    // The index of the shipped normal level with the most cells; `cells` receives its count.
    static int LargestLevel(int& cells) {
        IQorConfig& config = *Contexts::sharedInstance().config->qor();
        int best = 0;
        cells = 0;
        for (std::size_t i = 0; i < config.LevelTextures().size(); ++i) {
            const int count = static_cast<int>(LevelImage::ReadBoard(*config.LevelTextures()[i], config).cells.size());
            if (count > cells) {
                cells = count;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    void Shutdown() {
        engine::FrameHost::Instance().RequestQuit();
        engine::FrameHost::Instance().Shutdown();
        engine::PlayerPrefsStore::ResetInstance();
        engine::StaticReset::RunAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

}  // namespace corvane::bench
