/*
 * Measures frames of a real cell board, once while its blocks breathe and once while a row of
 * cells is claimed, in time and in heap allocations. Board builds the whole scene in its
 * constructor: catalogue, config, a level drawn into a texture, camera and systems, in that order,
 * since each later part reads what the earlier ones put in place. From then on Board::Frames
 * drives everything: the frame host steps, Runner's Update calls the root feature, and the systems
 * react to what the benchmark changed in the contexts. The contexts, the frame host and the random
 * service are shared by the process, so a single Board may live at a time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/CountingAllocator.hpp"

#include "app/systems/Feature.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Console.hpp"
#include "engine/FrameHost.hpp"
#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/StaticReset.hpp"
#include "engine/addressables/Addressables.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/input/PhysicsRaycaster.hpp"
#include "engine/input/PointerInput.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "events/app/AppEventSystems.hpp"
#include "events/game/GameEventSystems.hpp"
#include "events/gamestate/GameStateEventSystems.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppCleanupSystems.hpp"
#include "model/audio/AudioCleanupSystems.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/CustomLevelProvider.hpp"
#include "puzzle/QorAssets.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/skins/SkinFeature.hpp"
#include "services/assets/AddressableAssetsCatalogCollection.hpp"
#include "services/random/RandomService.hpp"
#include "ui/views/AddViewFromAssetReferenceSystem.hpp"

namespace {

using namespace corvane;

// Ties the systems to the frame loop: the engine's per-frame Update calls `step`. The function is
// assigned after AddComponent returns, so an empty one is skipped.
class Runner : public engine::Cloneable<Runner, engine::Behaviour> {
public:
    std::function<void()> step;

protected:
    void Update() override {
        if (step) step();
    }
};

// A size x size board of cells with the game's cell prefab, the skin, the event systems and the cleanups,
// driven frame by frame on the stepped clock. Every other cell holds a red block, the top row gives
// `size` moves.
struct Board {
    explicit Board(int size) {
        engine::StaticReset::RunAll();
        engine::FrameHost::Instance().Bind();
        engine::FrameHost::Instance().SetStepSeconds(1.0 / 60.0);
        engine::Console::SetEcho(false);
        engine::Screen::SetSize(360, 640);
        contexts = &Contexts::sharedInstance();
        engine::Addressables::LoadCatalogFromJson(
            {{"assets",
              {{{"address", "Game/Cell"}, {"name", "Cell"}, {"kind", "prefab"}},
               {{"address", "Game/LevelMesh"}, {"name", "LevelMesh"}, {"kind", "prefab"}}}}},
            ".");
        QorAssets::Register();
        catalogs = std::make_unique<AddressableAssetsCatalogCollection>();
        // These references resolve by address, so "Game/Cell" and "Game/LevelMesh" must match the
        // catalogue loaded above.
        catalogs->Read(nlohmann::json{{"Game", {{"CellRef", "Game/Cell"}, {"LevelMeshRef", "Game/LevelMesh"}}}});
        // The context gets a raw pointer, as it does for the config below. Board owns both
        // objects, and its members are freed only after the destructor's body has reset the
        // contexts.
        contexts->config->SetAddressableAssetsCatalog(catalogs.get());

        config = std::make_shared<ScriptableQorConfig>();
        config->SetEnemyColors({engine::Color(1, 0, 0)});
        // Red stands at index 1 here, and 1 is the colour BM_ClaimStep passes in its claims.
        config->SetOccupationColors({engine::Color(0, 1, 0), engine::Color(1, 0, 0)});
        config->SetPlayerColor(engine::Color(0, 1, 0));
        config->SetEmptyColor(engine::Color(1, 1, 1));
        config->SetStarRequiredCoverage({0.6f, 0.8f, 0.95f});
        // One row more than the board, for the moves. With size 7 the texture has 56 pixels: 25
        // red and 24 white in a checkerboard over rows 0 to 6, and 7 green in row 7. The pixel
        // colours equal the enemy, empty and player colours set above, so a change to one side
        // needs the same change to the other.
        auto texture = std::make_shared<engine::Texture2D>(size, size + 1);
        for (int y = 0; y < size + 1; ++y)
            for (int x = 0; x < size; ++x)
                texture->SetPixel32(
                    x, y,
                    y == size ? engine::Color32(0, 255, 0)
                              : ((x + y) % 2 == 0 ? engine::Color32(255, 0, 0) : engine::Color32(255, 255, 255)));
        config->SetLevelTextures({engine::Sprite::Create(texture)});
        config->SetBonusTextures({engine::Sprite::Create(texture)});
        contexts->config->ReplaceQorConfig(config.get());
        RandomService::Game = std::make_shared<RandomService>(3);

        engine::GameObject* cameraObject = engine::GameObject::Create("QorCamera");
        camera = &cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        contexts->game->ReplaceCamera(camera);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        root = std::make_shared<Feature>();
        root->Add(std::make_shared<Qor::SkinFeature>(*contexts));
        root->Add(std::make_shared<AddViewFromAssetReferenceSystem>(*contexts));
        root->Add(std::make_shared<AppEventSystems>(*contexts));
        root->Add(std::make_shared<GameStateEventSystems>(*contexts));
        root->Add(std::make_shared<GameEventSystems>(*contexts));
        root->Add(std::make_shared<AppCleanupSystems>(*contexts));
        root->Add(std::make_shared<AudioCleanupSystems>(*contexts));
        root->Add(std::make_shared<GameCleanupSystems>(*contexts));
        root->CommitChanges();
        root->Initialize();
        // The lambda captures `this`, so a Board must stay at the address where it was built.
        engine::GameObject::Create("Systems")->AddComponent<Runner>().step = [this] {
            root->Execute();
            root->Cleanup();
        };
        provider = std::make_unique<CustomLevelProvider>(*contexts);
        provider->CreateLevel(0);
        // Half a second of game time at 1/60 s, so that the work of creating the level is over
        // before a benchmark measures.
        Frames(30);
    }
    ~Board() {
        root->TearDown();
        root.reset();
        // A static pointer outlives the Board, so it has to be dropped by hand.
        RandomService::Game.reset();
        engine::StaticReset::RunAll();
        Contexts::ResetSharedInstance();
        engine::FrameHost::Instance().Reset();
    }
    static void Frames(int n) { engine::FrameHost::Instance().StepFrames(n); }

    Contexts* contexts = nullptr;
    std::unique_ptr<AddressableAssetsCatalogCollection> catalogs;
    std::shared_ptr<ScriptableQorConfig> config;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Feature> root;
    std::unique_ptr<CustomLevelProvider> provider;
};

// Call it straight after the timed loop: it reads the counter itself, so whatever is allocated
// between the loop and this call would be charged to the iterations.
void Report(benchmark::State& state, long long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                                                       static_cast<double>(state.iterations()));
}

// One frame of a board whose blocks all breathe: no step, so the frame allocates nothing.
void BM_BreathingBoardFrame(benchmark::State& state) {
    Board board(static_cast<int>(state.range(0)));
    board.contexts->gameState->isQorSpread(true);
    // Lets the systems react to the flag first, so the cost of switching it on is not counted as
    // part of a steady frame.
    Board::Frames(5);
    const long long before = g_allocations.load();
    for (auto _ : state) Board::Frames(1);
    Report(state, before);
}
BENCHMARK(BM_BreathingBoardFrame)->Arg(7)->Arg(15);

// One spreading step's worth of claims: a row of empty cells claimed from the red cell beside each, then
// the frames of their flips. Counts what a step costs.
void BM_ClaimStep(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration needs a fresh board, as the claims use up the empty cells. It lives on
        // the heap so that it can be torn down below while the timing is paused.
        auto board = std::make_unique<Board>(size);
        GameContext& game = *board->contexts->game;
        state.ResumeTiming();
        const long long before = g_allocations.load();
        for (int x = 0; x < size; ++x) {
            // Column 0 claims (0, 1) from the red (0, 0), column 1 claims (1, 0) from the red (1,
            // 1), and so on: one claim per column, in line with the checkerboard of the texture.
            const int y = (x + 1) % 2;  // the empty cells of rows 0 and 1, claimed from the red one below or above
            GameEntity* cell = game.GetEntityWithQorGridCell({x, y});
            GameEntity* source = game.GetEntityWithQorGridCell({x, 1 - y});
            if (cell != nullptr && source != nullptr && !cell->hasQorOccupation())
                cell->ReplaceQorOccupation(1, source);
        }
        // The flips run inside the measure, so a step's figure holds the claims and the 30 frames
        // after them.
        Board::Frames(30);
        // Summed before the board goes, so that neither its teardown nor the next construction is
        // counted.
        allocations += g_allocations.load() - before;
        state.PauseTiming();
        board.reset();
        state.ResumeTiming();
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["allocs/cell"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations() * size));
}
// The count is fixed because each iteration also builds and destroys a board untimed. Left to
// choose by measured time, the library could run many more of them.
BENCHMARK(BM_ClaimStep)->Arg(7)->Arg(15)->Iterations(20);

}  // namespace
