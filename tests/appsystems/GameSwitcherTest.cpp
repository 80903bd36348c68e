/*
 * Drives whole game switches through the app systems and checks what each leaves behind. A test
 * calls Start, requests a switch through GameSwitcherService and runs a frame; inside that frame's
 * Execute the old game is torn down and the new game's systems enter the barriers. TestGame and
 * its probe system count life-cycle calls and create entities in five contexts, so tests can see
 * which are tagged, removed or kept. Start must come first, because it builds and initialises the
 * app and notes how many game entities the app owns.
 */
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "app/features/IGame.hpp"
#include "app/gameswitcher/GameSwitcherLoader.hpp"
#include "app/gameswitcher/GameSwitcherService.hpp"
#include "app/gameswitcher/SwitchGameSystem.hpp"
#include "model/types/ViewPool.hpp"
#include "startup/LocalBackendFeature.hpp"

using namespace corvane;

namespace {

// Carries a number through the switch, so the probe can show that parameters are readable while
// the new game initialises.
struct LevelParameter : IGameSwitcherParameter {
    explicit LevelParameter(int level) : Level(level) {}
    int Level;
};

// The probe refers to the game and the game builds the probe, so the game is declared here and the
// probe's bodies follow the full class.
class TestGame;

// The test game's only system: on initialise it makes one entity in every context (one Input entity tagged
// by hand, since nothing tags Input entities) and a pool with one waiting view; it records what it sees.
class GameProbeSystem : public ecs::IInitializeSystem, public ecs::IExecuteSystem, public ecs::ITearDownSystem {
    ECS_SYSTEM_NAME("Test.GameProbeSystem")

public:
    explicit GameProbeSystem(TestGame& game) : game_(game) {}
    void Initialize() override;
    void Execute() override;
    void TearDown() override;

private:
    TestGame& game_;
};

class TestGameFeatures : public Feature {
    ECS_SYSTEM_NAME("Test.GameFeatures")

public:
    explicit TestGameFeatures(TestGame& game) { Add(std::make_shared<GameProbeSystem>(game)); }
};

class TestAfterEventsFeatures : public Feature {
    ECS_SYSTEM_NAME("Test.AfterEventsFeatures")
};

int gViewMarker = 0;
// An address for storing and comparing only. It points to an int, so nothing may call through it,
// which is why Start replaces the hook that destroys pooled views.
IView* const kPooledView = reinterpret_cast<IView*>(&gViewMarker);

class TestGame : public IGame {
public:
    TestGame(std::string name, bool withAfterEvents) : name_(std::move(name)), withAfterEvents_(withAfterEvents) {}

    std::string Name() const override { return name_; }
    // Builds the tree on the first call and returns the same one until Reset, so tests can compare
    // it by pointer with the barrier's content. A game that is entered, left and entered again
    // reaches builds == 2.
    std::shared_ptr<Feature> ViewBarrierSystems() override {
        if (!tree_) {
            tree_ = std::make_shared<TestGameFeatures>(*this);
            ++builds;
        }
        return tree_;
    }
    // Null for a game without such systems, and the barrier then stays empty.
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override {
        if (withAfterEvents_ && !after_) after_ = std::make_shared<TestAfterEventsFeatures>();
        return after_;
    }
    // Drops both trees so that the next activation starts with fresh systems. The counters are
    // kept and therefore add up over activations.
    void Reset() override {
        tree_.reset();
        after_.reset();
        ++resets;
    }

    int builds = 0;
    int resets = 0;
    int initializes = 0;
    int executes = 0;
    int tearDowns = 0;
    // Stays -1 when no LevelParameter was found at initialise.
    int levelSeenAtInit = -1;
    // Shared with the pool entity, so a test can still inspect the pool after that entity is gone.
    std::shared_ptr<ViewPool> pool;

private:
    std::string name_;
    bool withAfterEvents_;
    std::shared_ptr<Feature> tree_;
    std::shared_ptr<Feature> after_;
};

void GameProbeSystem::Initialize() {
    ++game_.initializes;
    Contexts& contexts = Contexts::sharedInstance();
    // The parameters last only for the switch: they can be read here, but a test that asks after
    // the frame gets null.
    if (auto parameter = GameSwitcherService::Instance()->GetParameter<LevelParameter>()) {
        game_.levelSeenAtInit = parameter->Level;
    }
    // These entities get no tag from the probe, so a tag that tests find on them was set by the
    // app.
    contexts.game->CreateEntity();
    contexts.gameState->CreateEntity();
    contexts.config->CreateEntity();
    contexts.audio->CreateEntity();
    contexts.input->CreateEntity()->AddGameTag(game_.Name());
    game_.pool = std::make_shared<ViewPool>([] { return kPooledView; });
    // One waiting view means a teardown should empty the pool and report exactly one destroyed
    // view.
    game_.pool->Push(kPooledView);
    // The second Game entity of each activation, hence the count of 2 that tests expect for a
    // running game.
    contexts.game->CreateEntity()->AddObjectPool(game_.Name() + " pool", game_.pool);
}

void GameProbeSystem::Execute() { ++game_.executes; }
void GameProbeSystem::TearDown() { ++game_.tearDowns; }

// Inserted into the app systems: when armed, makes one Game entity in the next pass over the app tree.
class TeardownProbeSystem : public ecs::IExecuteSystem {
    ECS_SYSTEM_NAME("Test.TeardownProbeSystem")

public:
    // Static, because the system is created inside AddSystems, where a test has no handle on it.
    // Start resets the flag, as it would otherwise carry over between tests.
    static inline bool armed = false;
    static inline std::string activeWhenFired;
    void Execute() override {
        if (!armed) return;
        // Disarmed before the entity is made, so one arming gives one entity however often the
        // tree runs.
        armed = false;
        Contexts& contexts = Contexts::sharedInstance();
        AppEntity* active = contexts.app->activeGameEntity();
        activeWhenFired = active ? active->game().GameName : "";
        contexts.game->CreateEntity();
    }
};

class TeardownProbeFeature : public IFeature {
public:
    std::vector<std::unique_ptr<Loader>> GetLoaders(Contexts&) override { return {}; }
    void AddSystems(Contexts&, AppSystems& systems) override {
        // Names no neighbours, so the probe goes to the end of the top level, behind
        // GameSwitcherFeature.
        systems.Insert<AppSystems>(std::make_shared<TeardownProbeSystem>());
    }
    IFeatureSettingsView* InstantiateSettingsSection(engine::Transform*) override { return nullptr; }
    void OnDestroySettingsSection() override {}
};

struct GameSpec {
    const char* name;
    bool withAfterEvents;
};

}  // namespace

class GameSwitcherTest : public AppFixture {
protected:
    void SetUp() override { AppFixture::SetUp(); }
    void TearDown() override {
        // The hook is static and its lambda captures this fixture, so it must not outlast the
        // test.
        SwitchGameSystem::DestroyPooledView = nullptr;
        AppFixture::TearDown();
    }

    // Game entities the app systems make for themselves at start (canvases, camera and their listeners).
    size_t appEntities = 0;

    void Start(const std::vector<GameSpec>& games) {
        std::vector<ProgramType> types{ProgramType::Of<LocalBackendFeature>(), ProgramType::Of<TeardownProbeFeature>()};
        TeardownProbeSystem::armed = false;
        for (const GameSpec& game : games) {
            // The spec is captured by value, as the factory runs after the loop variable is gone.
            types.push_back(ProgramType{game.name, typeid(TestGame), {}, [game] {
                                            return std::make_unique<TestGame>(game.name, game.withAfterEvents);
                                        }});
        }
        BuildApp(std::move(types));
        // In place of the program's own hook: the pooled views here are stand-ins without engine objects.
        SwitchGameSystem::DestroyPooledView = [this](IView* view) { destroyedViews.push_back(view); };
        app->Initialize();
        // Counted after Initialize, once the app has made its own entities. Tests then expect this
        // number plus those they caused.
        appEntities = contexts->game->count();
    }

    // Valid after Start and for names given to it, since the entity is used without a null check.
    // The cast holds because Start registers its games as TestGame.
    TestGame& Game(const std::string& name) {
        return static_cast<TestGame&>(*contexts->app->GetEntityWithGame(name)->game().Game);
    }
    // Gives an empty string when no game is active.
    std::string ActiveName() {
        AppEntity* active = contexts->app->activeGameEntity();
        return active ? active->game().GameName : std::string();
    }
    Feature& ViewBarrier() { return *contexts->app->appSystemsViewBarrier().Value; }
    Feature& AfterBarrier() { return *contexts->app->appSystemsAfterEventsBarrier().Value; }
    // One full frame. A switch requested beforehand is carried out in this Execute.
    void Frame() {
        app->Execute();
        app->Cleanup();
    }
    template <class Ctx>
    std::size_t Tagged(Ctx& context, const std::string& name) {
        return context.GetEntitiesWithGameTag(name).Count();
    }

    std::vector<IView*> destroyedViews;
};

TEST_F(GameSwitcherTest, OneAppEntityPerGameOrderedByName) {
    // Passed as B, A on purpose, so the order by name below can't come from the input order.
    Start({{"B", false}, {"A", false}});
    ASSERT_NE(contexts->app->GetEntityWithGame("A"), nullptr);
    ASSERT_NE(contexts->app->GetEntityWithGame("B"), nullptr);
    EXPECT_EQ(features->GetGames()[0]->Name(), "A");
    EXPECT_EQ(ActiveName(), "");
    ASSERT_NE(GameSwitcherService::Instance(), nullptr);
}

TEST_F(GameSwitcherTest, SwitchActivatesTheGameInsideTheViewBarrierAndTagsItsEntities) {
    Start({{"A", false}, {"B", false}});
    contexts->game->CreateEntity();  // before any game: no tag

    GameSwitcherService::Instance()->SwitchGame("A", {std::make_shared<LevelParameter>(7)});
    Frame();  // the switch runs the game's tree from inside the app systems' execute

    TestGame& a = Game("A");
    EXPECT_EQ(ActiveName(), "A");
    EXPECT_FALSE(contexts->app->hasRequestGameSwitch());
    EXPECT_EQ(a.initializes, 1);
    EXPECT_EQ(a.executes, 1);  // once at once; the barrier joins the tree after this frame's pass over it
    EXPECT_EQ(a.levelSeenAtInit, 7);
    EXPECT_EQ(GameSwitcherService::Instance()->GetParameter<LevelParameter>(), nullptr);
    ASSERT_EQ(ViewBarrier().AllSystems().size(), 1u);
    EXPECT_EQ(ViewBarrier().AllSystems()[0]->SystemName(), "Test.GameFeatures");
    EXPECT_TRUE(AfterBarrier().AllSystems().empty());

    EXPECT_EQ(Tagged(*contexts->game, "A"), 2u);  // the probe entity and the pool entity
    EXPECT_EQ(Tagged(*contexts->gameState, "A"), 1u);
    EXPECT_EQ(Tagged(*contexts->config, "A"), 1u);
    EXPECT_EQ(Tagged(*contexts->audio, "A"), 1u);
    // The three are the untagged entity made before the switch, the probe's entity and the pool
    // entity.
    EXPECT_EQ(contexts->game->count(), appEntities + 3u);  // three more than the app systems made for themselves

    Frame();
    EXPECT_EQ(a.executes, 2);  // now part of every frame
}

TEST_F(GameSwitcherTest, SecondSwitchTearsTheOldGameDownAndStartsTheNewOne) {
    Start({{"A", false}, {"B", true}});
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    TestGame& a = Game("A");
    const std::shared_ptr<ViewPool> poolOfA = a.pool;

    GameSwitcherService::Instance()->SwitchGame("B", {});
    Frame();
    TestGame& b = Game("B");

    EXPECT_EQ(ActiveName(), "B");
    EXPECT_EQ(a.tearDowns, 1);
    EXPECT_EQ(a.resets, 1);
    // Covers all five contexts the probe fills, including Input, where the probe set the tag
    // itself.
    for (auto count : {Tagged(*contexts->game, "A"), Tagged(*contexts->gameState, "A"), Tagged(*contexts->config, "A"),
                       Tagged(*contexts->audio, "A"), Tagged(*contexts->input, "A")}) {
        EXPECT_EQ(count, 0u);
    }
    EXPECT_EQ(poolOfA->Count(), 0u);
    EXPECT_EQ(destroyedViews, std::vector<IView*>{kPooledView});

    EXPECT_EQ(b.initializes, 1);
    ASSERT_EQ(ViewBarrier().AllSystems().size(), 1u);
    // Same pointer: the call returns the tree the switch already built, not another one.
    EXPECT_EQ(ViewBarrier().AllSystems()[0].get(), b.ViewBarrierSystems().get());
    ASSERT_EQ(AfterBarrier().AllSystems().size(), 1u);
    EXPECT_EQ(AfterBarrier().AllSystems()[0]->SystemName(), "Test.AfterEventsFeatures");
    EXPECT_EQ(Tagged(*contexts->game, "B"), 2u);

    // Switching away from a game with after-events systems empties that barrier too.
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    EXPECT_EQ(ActiveName(), "A");
    EXPECT_TRUE(AfterBarrier().AllSystems().empty());
    EXPECT_EQ(a.builds, 2);  // a fresh tree after Reset
    EXPECT_EQ(Tagged(*contexts->game, "B"), 0u);
    EXPECT_EQ(Tagged(*contexts->game, "A"), 2u);
}

TEST_F(GameSwitcherTest, EntityMadeDuringTheTeardownPassKeepsTheOldTagAndSurvives) {
    Start({{"A", false}, {"B", false}});
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    // The probe runs after the switcher, so it first fires in the pass the teardown runs from inside the
    // switch (the app tree re-entered from one of its own systems).
    TeardownProbeSystem::armed = true;
    GameSwitcherService::Instance()->SwitchGame("B", {});
    Frame();
    // A is still the active game while its teardown pass runs, so an entity made then takes A's
    // tag.
    EXPECT_EQ(TeardownProbeSystem::activeWhenFired, "A");
    EXPECT_EQ(ActiveName(), "B");
    // The one entity left is the one made in the pass; the two that A made for itself are gone.
    EXPECT_EQ(Tagged(*contexts->game, "A"), 1u);
    EXPECT_EQ(Tagged(*contexts->game, "B"), 2u);
}

TEST_F(GameSwitcherTest, RequestForTheActiveGameRestartsIt) {
    Start({{"A", false}});
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    // Asking for the running game is not ignored. It goes through teardown and start again, so
    // initializes reaches 2 while the tagged entities stay at 2 instead of growing to 4.
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    TestGame& a = Game("A");
    EXPECT_EQ(ActiveName(), "A");
    EXPECT_EQ(a.tearDowns, 1);
    EXPECT_EQ(a.initializes, 2);
    EXPECT_EQ(ViewBarrier().AllSystems().size(), 1u);
    EXPECT_EQ(Tagged(*contexts->game, "A"), 2u);
}

TEST_F(GameSwitcherTest, UnknownNameLeavesNoActiveGame) {
    Start({{"A", false}});
    GameSwitcherService::Instance()->SwitchGame("A", {});
    Frame();
    // The running game is torn down even though no game has the requested name, which leaves both
    // the active game and the barrier empty.
    GameSwitcherService::Instance()->SwitchGame("Missing", {});
    Frame();
    EXPECT_EQ(ActiveName(), "");
    EXPECT_TRUE(ViewBarrier().AllSystems().empty());
    EXPECT_EQ(Tagged(*contexts->game, "A"), 0u);
    GameEntity* fresh = contexts->game->CreateEntity();
    // Only the app's own entities and the fresh one remain, and the fresh one has no tag because
    // no game is active.
    EXPECT_EQ(contexts->game->count(), appEntities + 1u);
    EXPECT_FALSE(fresh->hasGameTag());
}

TEST_F(GameSwitcherTest, LoaderRequestsTheOnlyGameOtherwiseMarksTheAppReady) {
    struct Case {
        std::vector<GameSpec> games;
        bool requested;
    };
    const std::vector<Case> cases = {{{}, false}, {{{"A", false}}, true}, {{{"A", false}, {"B", false}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games.size());
        // Each case needs a new app. The framework has already run SetUp once and runs TearDown at
        // the end, so calling them in this order keeps the pairs balanced.
        TearDown();
        SetUp();
        Start(c.games);
        GameSwitcherLoader::RequestFirstGame();
        EXPECT_EQ(contexts->app->hasRequestGameSwitch(), c.requested);
        // Exactly one of the two happens: a request for a single game, or the ready flag for none
        // or several.
        EXPECT_EQ(contexts->app->isGameReady(), !c.requested);
        Frame();
        EXPECT_EQ(ActiveName(), c.requested ? "A" : "");
    }
}

TEST_F(GameSwitcherTest, ParametersAreFoundByTypeInStoredOrder) {
    struct OtherParameter : IGameSwitcherParameter {};
    // A service of its own is enough here. No app is built and no frame runs, so the request just
    // stays in the context and the name needn't belong to a game.
    GameSwitcherService service(*contexts);
    auto first = std::make_shared<LevelParameter>(1);
    auto other = std::make_shared<OtherParameter>();
    auto second = std::make_shared<LevelParameter>(2);
    service.SwitchGame("Any", {first, other, second});
    EXPECT_EQ(contexts->app->requestGameSwitch().Value, "Any");
    EXPECT_EQ(service.GetParameter<LevelParameter>(), first);
    // The parameter of the other type between the two is skipped, and both matches keep their
    // order.
    EXPECT_EQ(service.GetParameters<LevelParameter>(), (std::vector<std::shared_ptr<LevelParameter>>{first, second}));
    EXPECT_EQ(service.GetParameter<OtherParameter>(), other);
    service.ClearParameters();
    EXPECT_EQ(service.GetParameter<LevelParameter>(), nullptr);
    EXPECT_TRUE(service.GetParameters<OtherParameter>().empty());
}
