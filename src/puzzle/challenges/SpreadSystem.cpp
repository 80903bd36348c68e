/*
 * Recolours outward from one tapped cell. Filter lets through occupations that ask for a wave,
 * Execute starts Roll from the first of them, and Roll recolours one ring of neighbours, then
 * calls itself with that ring as the new sources. The old colour and the starter's spreading state
 * stay fixed through the recursion, while the delay grows and one flip service counts the rings.
 */
#include "puzzle/challenges/SpreadSystem.hpp"

#include <cmath>

#include "engine/DateTime.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/systems/FliptimeService.hpp"
#include "services/time/TimeService.hpp"

namespace corvane {

namespace {

// A tick is 100 nanoseconds, so 10,000 of them make a millisecond.
int64_t UnixMilliseconds(const engine::DateTime& time) {
    return (time.Ticks() - engine::DateTime::UnixEpochTicks) / 10'000;
}

}  // namespace

SpreadSystem::SpreadSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::VandrelOccupation().Added()), _contexts(contexts) {}

bool SpreadSystem::Filter(GameEntity& entity) {
    return entity.hasVandrelOccupation() && entity.vandrelOccupation().TriggerWave;
}

void SpreadSystem::Execute(std::vector<GameEntity*>& entities) {
    // One wave per pass: a second tap collected in the same pass starts none.
    GameEntity* tapped = entities.front();
    FliptimeService fliptimeService;
    const std::vector<GameEntity*> sources{tapped};
    Roll(sources, fliptimeService.GetVandrelFlipTime(_contexts) + 0.1f, tapped->vandrelOccupation().OldValue,
         fliptimeService, tapped->isVandrelSpreading());
}

void SpreadSystem::Roll(const std::vector<GameEntity*>& sources, float delay, int oldValue,
                        FliptimeService& fliptimeService, bool starterSpreading) {
    GameContext& game = *_contexts.game;
    const engine::DateTime now = TimeService::Instance().Now();
    // The ring's due time on the clock in whole milliseconds: a delay of 0.25 gives now + 250.
    const int64_t nextTrigger = UnixMilliseconds(now) + static_cast<int64_t>(std::floor(delay * 1000.0));
    std::vector<GameEntity*> next;
    for (GameEntity* source : sources) {
        const int color = source->vandrelOccupation().Value;
        const engine::Vector2Int position = source->qorGridCell().Value;
        for (const engine::Vector2Int& offset : _adjacentPositions) {
            GameEntity* neighbour = game.GetEntityWithQorGridCell(position + offset);
            if (neighbour == nullptr || !neighbour->hasVandrelOccupation()) continue;
            const auto& occupation = neighbour->vandrelOccupation();
            if (occupation.Value != oldValue) continue;
            const bool spreading = neighbour->isVandrelSpreading();
            // If the starter was still spreading, only spreading cells due later than this ring
            // join. Otherwise resting cells join, and spreading ones only when they are due
            // earlier.
            const bool joins = starterSpreading ? spreading && nextTrigger < occupation.NextTrigger
                                                : !spreading || occupation.NextTrigger < nextTrigger;
            if (!joins) continue;
            neighbour->ReplaceVandrelOccupation(color, source, false, delay, -1, nextTrigger, starterSpreading);
            next.push_back(neighbour);
        }
    }
    // Counted before the next flip time is asked for. Delays add up: flip times of 0.3 and then
    // 0.25 put the first two rings at 0.4 and 0.65.
    fliptimeService.Flips += 1;
    if (!next.empty())
        Roll(next, fliptimeService.GetVandrelFlipTime(_contexts) + delay, oldValue, fliptimeService, starterSpreading);
}

}  // namespace corvane
