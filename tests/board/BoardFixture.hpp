#pragma once

#include "common/TextImage.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/BoardText.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"

namespace corvane::board_test {

// Colours of the test images. Player and empty and the enemies are far apart; `NearRed` matches both
// enemy entries 0 and 3 (the first one must win).
inline const engine::Color Red(1.0f, 0.0f, 0.0f);
inline const engine::Color Blue(0.0f, 0.0f, 1.0f);
inline const engine::Color Yellow(1.0f, 1.0f, 0.0f);
inline const engine::Color DarkRed(0.85f, 0.0f, 0.0f);
inline const engine::Color Player(0.0f, 1.0f, 0.0f);
inline const engine::Color Empty(1.0f, 1.0f, 1.0f);

// A sprite drawn from text rows, the TOP row first (as one reads it): '.' black (a hole on a board, no move
// in the top row), 'P' player, 'E' empty, '1'..'4' enemy colours 0..3, 'N' a red that matches enemies 0 and 3,
// 'A' empty colour with alpha 0, 'n' just inside the tolerance of empty, 'o' just outside it, 'x' grey.
inline std::shared_ptr<engine::Sprite> Image(const std::vector<std::string>& rowsTopFirst, std::string name = "test") {
    return test::TextImage(rowsTopFirst, test::LevelPalette(), std::move(name));
}

// A configuration in code: enemy colours red, blue, yellow and a darker red (entry 3, which 'N' also
// matches), five occupant colours.
inline std::shared_ptr<ScriptableQorConfig> MakeConfig() {
    auto config = std::make_shared<ScriptableQorConfig>();
    config->SetEnemyColors({Red, Blue, Yellow, DarkRed});
    config->SetOccupationColors({Player, Red, Blue, Yellow, DarkRed});
    config->SetPlayerColor(Player);
    config->SetEmptyColor(Empty);
    config->SetStarRequiredCoverage({0.6f, 0.8f, 0.95f});
    return config;
}

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Console::SetEcho(false);
        engine::Screen::SetSize(1080, 1920);
        contexts = &Contexts::sharedInstance();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"Game", {{"CellRef", "Game/Cell"}, {"LevelMeshRef", "Game/LevelMesh"}}}});
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());
        config = MakeConfig();
        config->SetLevelTextures({Image({"PP.", "EE1", "PEE"}, "level0")});
        config->SetBonusTextures({Image({"P..", "EEE"}, "bonus0")});
        contexts->config->ReplaceQorConfig(config.get());

        cameraObject = engine::GameObject::Create("Qor Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        contexts->game->ReplaceCamera(camera);
    }

    void TearDown() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::FrameHost::Instance().Reset();
        engine::Console::SetEcho(true);
    }

    // Cells of the board now in the position index, as text rows top first: '.' none, '_' empty, digits the
    // occupant.
    std::vector<std::string> Board(int width, int height) const {
        return BoardText::Rows(*contexts->game, width, height);
    }

    int LiveCells() const { return contexts->game->GetGroup(GameMatcher::QorGridCell()).count(); }

    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::shared_ptr<ScriptableQorConfig> config;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace corvane::board_test
