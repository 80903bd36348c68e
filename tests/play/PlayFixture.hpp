#pragma once

#include "common/TextImage.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ecs/ISystem.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/audio/AudioContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/autoplay/BoardText.hpp"
#include "puzzle/provider/BoardDelayedCalls.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/random/RandomService.hpp"
#include "tween/AnimationCurve.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane::play_test {

// A Game random service whose every chance draw gives the same answer, for rules that draw.
class FixedChance : public RandomService {
public:
    explicit FixedChance(bool answer) : RandomService(1), _answer(answer) {}
    bool Bool(float) override { return _answer; }

private:
    bool _answer;
};

// The configuration in code, with a flip sound of its own.
class TestQorConfig : public ScriptableQorConfig {
public:
    engine::AudioClip* FlipSound() const override { return flipSound.get(); }
    std::shared_ptr<engine::AudioClip> flipSound = engine::AudioClip::Create("flip", 0.5f);
};

// A sprite drawn from text rows, the TOP row first: '.' black (a hole, or no move in the top row), 'P' the
// player's colour (a solution cell, or one move in the top row), 'E' empty, '1'..'3' the enemy colours 0..2.
inline std::shared_ptr<engine::Sprite> Image(const std::vector<std::string>& rowsTopFirst, std::string name = "test") {
    return test::TextImage(rowsTopFirst, test::LevelPalette(), std::move(name));
}

// Rules of the board on screen driven frame by frame: the contexts, a configuration in code (player, three
// enemy colours, flip time 0.3 s shortened linearly to 0 over ten steps), the board camera, the sound object
// and a seeded Game random service. Frames are stepped by hand: the time advances, the systems under test run
// in their order, then the tweens and delayed calls.
class PlayFixture : public ::testing::Test {
protected:
    static constexpr float FlipTime = 0.3f;

    void SetUp() override {
        engine::StaticReset::RunAll();
        engine::Time::Reset();
        engine::Console::SetEcho(false);
        engine::Screen::SetSize(1080, 1920);
        contexts = &Contexts::sharedInstance();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        catalogs->Read(nlohmann::json{{"Game",
                                       {{"CellRef", "Game/Cell"},
                                        {"LevelMeshRef", "Game/LevelMesh"},
                                        {"FinishSignRef", "Game/FinishSign"},
                                        {"SoundRef", "Game/Sound"}}}});
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());

        config = std::make_shared<TestQorConfig>();
        const engine::Color player(0, 1, 0), red(1, 0, 0), blue(0, 0, 1), yellow(1, 1, 0);
        config->SetEnemyColors({red, blue, yellow});
        config->SetOccupationColors({player, red, blue, yellow});
        config->SetPlayerColor(player);
        config->SetEmptyColor(engine::Color(1, 1, 1));
        config->SetFlipTime(FlipTime);
        config->SetFlipCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
        config->SetStarRequiredCoverage({0.6f, 0.8f, 0.95f});
        config->SetLevelTextures({Image({"PP.", "EE1", "PEE"}, "level0")});
        config->SetBonusTextures({Image({"P..", "EEE"}, "bonus0")});
        contexts->config->ReplaceQorConfig(config.get());

        cameraObject = engine::GameObject::Create("Qor Camera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        contexts->game->ReplaceCamera(camera);

        RandomService::Game = std::make_shared<RandomService>(7);
    }

    void TearDown() override {
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::FrameHost::Instance().Reset();
        engine::Time::Reset();
        engine::Console::SetEcho(true);
    }

    // The sound object: an entity flagged QorSound whose view carries the audio source of the flip sound.
    engine::AudioSource& AddSoundObject() {
        engine::GameObject* object = engine::GameObject::Create("Sound");
        engine::AudioSource& source = object->AddComponent<engine::AudioSource>();
        StavoView& view = object->AddComponent<StavoView>();
        GameEntity* entity = contexts->game->CreateEntity();
        entity->isQorSound(true);
        entity->AddView(&view);
        return source;
    }

    // A board from text rows, the TOP row first: '.' a hole, '_' an empty cell, 'S' an empty cell of the
    // solution, a digit a cell of that occupant. Cells are made in scan order (rows from the bottom up,
    // columns from the left), as the board build does; the solution, the bounds and the per-level state are
    // set as after a board build (the level index last).
    void Build(const std::vector<std::string>& rowsTopFirst, const std::string& type = "Normal", int level = 0) {
        BoardDelayedCalls::Instance().NewBoard();
        std::vector<GameEntity*> old;
        contexts->game->GetGroup(GameMatcher::QorGridCell()).GetEntities(old);
        for (GameEntity* cell : old) {
            cell->RemoveQorGridCell();
            cell->isDestroyed(true);
        }
        const int height = static_cast<int>(rowsTopFirst.size());
        std::vector<engine::Vector2Int> positions;
        std::vector<engine::Vector2> solution;
        for (int y = 0; y < height; ++y) {
            const std::string& row = rowsTopFirst[static_cast<std::size_t>(height - 1 - y)];
            for (int x = 0; x < static_cast<int>(row.size()); ++x) {
                const char c = row[static_cast<std::size_t>(x)];
                if (c == '.') continue;
                GameEntity* cell = contexts->game->CreateEntity();
                cell->AddQorGridCell({x, y});
                if (c == 'S')
                    solution.emplace_back(static_cast<float>(x), static_cast<float>(y));
                else if (c != '_')
                    cell->AddQorOccupation(c - '0', nullptr);
                positions.emplace_back(x, y);
            }
        }
        engine::Vector2Int min = positions.front(), max = positions.front();
        for (auto p : positions) {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        contexts->game->ReplaceLevelBounds(
            engine::Bounds(engine::Vector3((min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f, 0),
                           engine::Vector3(static_cast<float>(max.x - min.x), static_cast<float>(max.y - min.y), 0)));
        contexts->game->ReplaceQorTutorialDrag(solution);
        contexts->game->ReplaceQorLevelType(type);
        contexts->game->ReplaceQorFlipCount(0);
        contexts->game->isQorRoundFinished(false);
        contexts->gameState->isQorSpread(false);
        contexts->gameState->isQorLevelFinished(false);
        contexts->game->ReplaceCurrentLevel(level);
    }

    // The board now, as text rows top first: '.' no cell, '_' empty, a digit the occupant.
    std::vector<std::string> Board(int width, int height) const {
        return BoardText::Rows(*contexts->game, width, height);
    }

    // One frame of `seconds` of real time: the clock, the systems, then tweens and delayed calls.
    void Frame(double seconds, const std::vector<ecs::IExecuteSystem*>& systems) {
        engine::Time::BeginFrame(seconds);
        for (ecs::IExecuteSystem* system : systems) system->Execute();
        tween::Tweens::Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    }

    int CountApp(const ecs::Matcher& matcher) const { return contexts->app->GetGroup(matcher).count(); }
    int CountGame(const ecs::Matcher& matcher) const { return contexts->game->GetGroup(matcher).count(); }

    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::shared_ptr<TestQorConfig> config;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace corvane::play_test
