#include "level/LevelCounterSystems.hpp"

#include "app/CorvaneService.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/standins/LtvService.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/gamestate/GameStateContext.hpp"

namespace corvane {

namespace {

template <class Has, class Get>
double ValueOr0(Has has, Get get) {
    return has() ? static_cast<double>(get()) : 0.0;
}
}  // namespace

TotalLevelStartsSystem::TotalLevelStartsSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::StartLevel().Added()), _contexts(contexts) {}

void TotalLevelStartsSystem::Initialize() {
    Contexts* c = &_contexts;
    LtvService::Instance().RegisterRetrievingFunction(LtvParameter::LevelStarts, [c] {
        return ValueOr0([c] { return c->gameState->hasTotalLevelStarts(); },
                        [c] { return c->gameState->totalLevelStarts().Value; });
    });
    LtvService::Instance().RegisterRetrievingFunction(LtvParameter::LevelStartsFirstSession, [c] {
        return ValueOr0([c] { return c->gameState->hasTotalLevelStartsFirstSession(); },
                        [c] { return c->gameState->totalLevelStartsFirstSession().Value; });
    });
}

void TotalLevelStartsSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameStateContext& state = *_contexts.gameState;
    state.ReplaceTotalLevelStarts(
        LevelService::Increment(state.hasTotalLevelStarts() ? state.totalLevelStarts().Value : 0));
    if (CorvaneService::Instance().IsFirstSession())
        state.ReplaceTotalLevelStartsFirstSession(LevelService::Increment(
            state.hasTotalLevelStartsFirstSession() ? state.totalLevelStartsFirstSession().Value : 0));
}

TotalLevelCompletesSystem::TotalLevelCompletesSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

void TotalLevelCompletesSystem::Initialize() {
    Contexts* c = &_contexts;
    LtvService::Instance().RegisterRetrievingFunction(LtvParameter::LevelCompletes, [c] {
        return ValueOr0([c] { return c->gameState->hasTotalLevelCompletes(); },
                        [c] { return c->gameState->totalLevelCompletes().Value; });
    });
    LtvService::Instance().RegisterRetrievingFunction(LtvParameter::LevelCompletesFirstSession, [c] {
        return ValueOr0([c] { return c->gameState->hasTotalLevelCompletesFirstSession(); },
                        [c] { return c->gameState->totalLevelCompletesFirstSession().Value; });
    });
}

void TotalLevelCompletesSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameStateContext& state = *_contexts.gameState;
    state.ReplaceTotalLevelCompletes(
        LevelService::Increment(state.hasTotalLevelCompletes() ? state.totalLevelCompletes().Value : 0));
    if (CorvaneService::Instance().IsFirstSession())
        state.ReplaceTotalLevelCompletesFirstSession(LevelService::Increment(
            state.hasTotalLevelCompletesFirstSession() ? state.totalLevelCompletesFirstSession().Value : 0));
}

TotalLevelRetriesSystem::TotalLevelRetriesSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::StartLevel().Added()), _contexts(contexts) {}

void TotalLevelRetriesSystem::Initialize() {
    Contexts* c = &_contexts;
    LtvService::Instance().RegisterRetrievingFunction(LtvParameter::Retries, [c] {
        return ValueOr0([c] { return c->gameState->hasTotalLevelRetries(); },
                        [c] { return c->gameState->totalLevelRetries().Value; });
    });
}

void TotalLevelRetriesSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    if (!game.hasCurrentLevelMetaData() || !game.currentLevelMetaData().Data) return;
    const LevelMetaData& record = *game.currentLevelMetaData().Data;
    if (record.Retries <= 0 && record.Fails <= 0) return;
    GameStateContext& state = *_contexts.gameState;
    state.ReplaceTotalLevelRetries(
        LevelService::Increment(state.hasTotalLevelRetries() ? state.totalLevelRetries().Value : 0));
}

}  // namespace corvane
