/*
 * Each counter system has two jobs: at initialisation it registers a getter with the
 * lifetime-value service, and on a batch of changes it adds one to a value in the game state. The
 * shared templates take a counter's has, get and replace accessors as member pointers, so those
 * pointers alone decide which counter is touched. The reactions catch up with a reloaded save
 * first, because the new number is built on the one in the context.
 */
#include "level/LevelCounterSystems.hpp"

#include "app/CorvaneService.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/ltv/LtvService.hpp"

namespace corvane {

namespace {

using CounterHas = bool (GameStateContext::*)();
// The component type differs from counter to counter, so this alias is a template, while the other
// two signatures are the same for all counters.
template <class C>
using CounterGet = const C& (GameStateContext::*)();
using CounterReplace = void (GameStateContext::*)(int32_t);

// A counter's stored value, 0 while it has never been counted.
template <class C>
int32_t CountOf(GameStateContext& state, CounterHas has, CounterGet<C> get) {
    // The has check comes first, so get is not called for a component that is absent.
    return (state.*has)() ? (state.*get)().Value : 0;
}

// Supplies a counter's current value to the lifetime-value service.
template <class C>
void SupplyCounter(Contexts* c, LtvParam parameter, CounterHas has, CounterGet<C> get) {
    // The lambda keeps the contexts pointer and the accessors, not a number, so each call reads
    // the value of that moment. The contexts must therefore outlive the registration.
    LtvService::Instance().RegisterRetrievingFunction(parameter,
                                                      [c, has, get] { return CountOf(*c->gameState, has, get); });
}

// An absent counter becomes 1 and 4 becomes 5, while INT32_MAX stays as it is, because
// LevelService::Increment saturates instead of overflowing.
template <class C>
void IncrementCounter(GameStateContext& state, CounterHas has, CounterGet<C> get, CounterReplace replace) {
    (state.*replace)(LevelService::Increment(CountOf(state, has, get)));
}

}  // namespace

// The trigger watches the game context, although the counters themselves live in the game state.
LevelCounterSystem::LevelCounterSystem(Contexts& contexts, const ecs::TriggerOnEvent& trigger)
    : ReactiveSystem(*contexts.game, trigger), _contexts(contexts) {}

// LevelService::CreateRequest puts StartLevel on a new entity, so the count moves with the
// request, whichever start method made it.
TotalLevelStartsSystem::TotalLevelStartsSystem(Contexts& contexts)
    : LevelCounterSystem(contexts, GameMatcher::StartLevel().Added()) {}

void TotalLevelStartsSystem::Initialize() {
    SupplyCounter(&_contexts, LtvParam::LevelStarts, &GameStateContext::hasTotalLevelStarts,
                  &GameStateContext::totalLevelStarts);
    SupplyCounter(&_contexts, LtvParam::LevelStartsFirstSession, &GameStateContext::hasTotalLevelStartsFirstSession,
                  &GameStateContext::totalLevelStartsFirstSession);
}

void TotalLevelStartsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();  // counts on from the reloaded value
    GameStateContext& state = *_contexts.gameState;
    IncrementCounter(state, &GameStateContext::hasTotalLevelStarts, &GameStateContext::totalLevelStarts,
                     &GameStateContext::ReplaceTotalLevelStarts);
    // A start in the first session raises both counters; in later sessions the companion keeps its
    // value.
    if (CorvaneService::Instance().IsFirstSession())
        IncrementCounter(state, &GameStateContext::hasTotalLevelStartsFirstSession,
                         &GameStateContext::totalLevelStartsFirstSession,
                         &GameStateContext::ReplaceTotalLevelStartsFirstSession);
}

TotalLevelCompletesSystem::TotalLevelCompletesSystem(Contexts& contexts)
    : LevelCounterSystem(contexts, GameMatcher::LevelComplete().Added()) {}

void TotalLevelCompletesSystem::Initialize() {
    SupplyCounter(&_contexts, LtvParam::LevelCompletes, &GameStateContext::hasTotalLevelCompletes,
                  &GameStateContext::totalLevelCompletes);
    SupplyCounter(&_contexts, LtvParam::LevelCompletesFirstSession,
                  &GameStateContext::hasTotalLevelCompletesFirstSession,
                  &GameStateContext::totalLevelCompletesFirstSession);
}

// The level type is not looked at, so a won bonus or challenge level counts too, unlike in the
// reports of LevelCompleteSystem.
void TotalLevelCompletesSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();  // counts on from the reloaded value
    GameStateContext& state = *_contexts.gameState;
    IncrementCounter(state, &GameStateContext::hasTotalLevelCompletes, &GameStateContext::totalLevelCompletes,
                     &GameStateContext::ReplaceTotalLevelCompletes);
    if (CorvaneService::Instance().IsFirstSession())
        IncrementCounter(state, &GameStateContext::hasTotalLevelCompletesFirstSession,
                         &GameStateContext::totalLevelCompletesFirstSession,
                         &GameStateContext::ReplaceTotalLevelCompletesFirstSession);
}

// The trigger is the one TotalLevelStartsSystem uses, so a retry raises both the starts and the
// retries.
TotalLevelRetriesSystem::TotalLevelRetriesSystem(Contexts& contexts)
    : LevelCounterSystem(contexts, GameMatcher::StartLevel().Added()) {}

void TotalLevelRetriesSystem::Initialize() {
    SupplyCounter(&_contexts, LtvParam::Retries, &GameStateContext::hasTotalLevelRetries,
                  &GameStateContext::totalLevelRetries);
}

void TotalLevelRetriesSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    LevelService::CatchUpWithReload();  // counts on from the reloaded value
    GameContext& game = *_contexts.game;
    // Without a play record nothing tells a retry from a first attempt, so the start is not
    // counted here.
    if (!game.hasCurrentLevelMetaData() || !game.currentLevelMetaData().Data) return;
    const LevelMetaData& record = *game.currentLevelMetaData().Data;
    // Either number is enough: Fails 1 with Retries 0 counts as a retry, while two zeros mean a
    // first attempt.
    if (record.Retries <= 0 && record.Fails <= 0) return;
    IncrementCounter(*_contexts.gameState, &GameStateContext::hasTotalLevelRetries,
                     &GameStateContext::totalLevelRetries, &GameStateContext::ReplaceTotalLevelRetries);
}

}  // namespace corvane
