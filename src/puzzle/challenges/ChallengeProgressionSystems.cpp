/*
 * Moves challenges through their states and turns a start request into a running level. Each
 * system reacts to a component on the game context: completed levels make challenges available, an
 * unlock request charges the wallet, a start request sets the level type and number, and a level
 * result marks the current challenge. The systems do not call each other; a state written by one
 * can trigger another, as when completing a normal challenge opens its hard variant. The last
 * system keeps the default game interface blocked while a challenge level is set.
 */
#include "puzzle/challenges/ChallengeProgressionSystems.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "analytics/tracking/Tracking.hpp"
#include "engine/Console.hpp"
#include "level/ILevelProvider.hpp"
#include "level/LevelMetaData.hpp"
#include "level/LevelService.hpp"
#include "level/LevelTrackingExtension.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "puzzle/challenges/ChallengeEntities.hpp"
#include "puzzle/challenges/ChallengeTrackingExtension.hpp"
#include "puzzle/provider/IChallengeLevelProvider.hpp"
#include "services/backend/BackendService.hpp"
#include "services/wallet/CurrencyTrackingExtension.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

constexpr const char* SoftCurrency = "GC";

// Returns a copy, so callers cannot change the stored data; without stored data they get defaults.
LevelMetaData CurrentData(GameContext& game) {
    if (game.hasCurrentLevelMetaData() && game.currentLevelMetaData().Data) return *game.currentLevelMetaData().Data;
    return {};
}

}  // namespace

// --- availability --------------------------------------------------------------------------------------------

ChallengeAvailableSystem::ChallengeAvailableSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, {GameMatcher::LevelComplete().Added(), GameMatcher::CompletedLevels().Added(),
                                      GameMatcher::ChallengeState().Added()}),
      _contexts(contexts),
      _group(contexts.game->GetGroup(
          GameMatcher::AllOf({GameMatcher::ChallengeUnlockLevel(), GameMatcher::ChallengeState()}))) {}

// The triggering entity does not matter, as Execute goes over the whole group; what counts is that
// the completed levels are known.
bool ChallengeAvailableSystem::Filter(GameEntity&) { return _contexts.game->hasCompletedLevels(); }

void ChallengeAvailableSystem::Execute(std::vector<GameEntity*>&) {
    // The level the player is now on: with 9 completed levels this is 10, so a challenge with
    // unlock level 10 opens.
    const int reached = LevelService::CompletedLevels() + 1;
    GameContext& game = *_contexts.game;
    // The states are replaced inside this loop, which therefore walks the entities gathered in
    // _buffer.
    for (GameEntity* entity : _group.GetEntities(_buffer)) {
        if (entity->challengeUnlockLevel().Value > reached) continue;
        // Only an unavailable challenge may change, so one that is unlocked, failed or completed
        // is not set back. This also ends the chain of triggers, since the system reacts to the
        // state that it writes.
        if (entity->challengeState().Value != ChallengeState::Unavailable) continue;
        if (entity->hasChallengeLevel() && entity->challengeLevel().Difficulty == ChallengeDifficulty::Hard) {
            // A hard challenge also needs the normal one of the same number to be completed. If
            // that one is missing or has no state, the hard one stays unavailable. Completing the
            // normal one changes its state, which runs this system again.
            const GameEntity* normal =
                game.GetEntityWithChallengeLevel(entity->challengeLevel().Value, ChallengeDifficulty::Normal);
            if (normal == nullptr || !normal->hasChallengeState() ||
                normal->challengeState().Value != ChallengeState::Completed)
                continue;
        }
        entity->ReplaceChallengeState(ChallengeState::Available);
    }
}

// --- unlock --------------------------------------------------------------------------------------------------

ChallengeUnlockSystem::ChallengeUnlockSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::ChallengeUnlock().Added()), _contexts(contexts) {}

bool ChallengeUnlockSystem::Filter(GameEntity& entity) {
    return entity.hasChallengeState() && entity.isChallengeUnlock();
}

void ChallengeUnlockSystem::Execute(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // A request for a challenge in any other state is skipped, so one that is already unlocked
        // is not charged twice.
        if (entity->challengeState().Value != ChallengeState::Available) continue;
        const int level = entity->hasChallengeLevel() ? entity->challengeLevel().Value : 0;
        // A challenge without a costs component is unlocked for free.
        if (entity->hasChallengeCosts()) {
            IBackendWallet* wallet = BackendService::Instance().GetWallet();
            const int cost = entity->challengeCosts().Value;
            // The payment must succeed before anything is tracked or unlocked. On failure only
            // this entity is skipped, and the rest of the batch is still handled.
            if (wallet == nullptr || !wallet->TryTakeCurrency(SoftCurrency, cost)) continue;
            // The balance is read after the cost was taken, so the tracked value is what the
            // player has left.
            if (Tracking::Instance != nullptr)
                CurrencyTrackingExtension::TrackCurrencySpend(
                    *Tracking::Instance, "unlock_challenge", cost, wallet->GetBalance(SoftCurrency),
                    "challenge_" + std::to_string(level), CurrencyTrackingExtension::SoftCurrency);
        }
        if (Tracking::Instance != nullptr)
            ChallengeTrackingExtension::TrackChallengeLevelUnlock(*Tracking::Instance, level);
        entity->ReplaceChallengeState(ChallengeState::Unlocked);
    }
}

// --- start ---------------------------------------------------------------------------------------------------

StartChallengeSystem::StartChallengeSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::StartChallenge().Added()), _contexts(contexts) {}

// The type check here is what lets Execute cast the provider to a reference, a cast that would
// throw for a provider without challenges.
bool StartChallengeSystem::Filter(GameEntity& entity) {
    GameContext& game = *_contexts.game;
    return entity.hasStartChallenge() && game.hasLevelProvider() &&
           dynamic_cast<IChallengeLevelProvider*>(game.levelProvider().Value) != nullptr;
}

int StartChallengeSystem::GetChallengeLevel(const std::vector<GameEntity*>& entities) {
    // When several requests arrive together the last one wins, and a negative number becomes 0:
    // requests 3 and 7 give 7, and -1 gives 0. The list must not be empty.
    return std::max(entities.back()->startChallenge().Value, 0);
}

// Returns the level unchanged; Execute passes the number through here once the metadata is in
// place and uses the result from then on.
int StartChallengeSystem::GetChallengeLevelAfterMetaDataReplaced(int level) { return level; }

void StartChallengeSystem::TrackLevelStart(int level) {
    if (Tracking::Instance != nullptr)
        LevelTrackingExtension::TrackLevelStart(*Tracking::Instance, level, level, false,
                                                std::string(LevelService::ChallengeType));
}

void StartChallengeSystem::Execute(std::vector<GameEntity*>& entities) {
    // The number must be read before the loop below destroys the request entities.
    int number = GetChallengeLevel(entities);
    // All requests are removed before the number is checked, so a rejected one does not linger.
    for (GameEntity* entity : entities) entity->Destroy();
    GameContext& game = *_contexts.game;
    const int count = game.hasChallengeCount() ? game.challengeCount().Value : 0;
    // Numbers count from 0: with 5 challenges, 0 to 4 start and 5 is refused. Without a count
    // component the count is 0 and every request is refused. Nothing about the current level has
    // been touched at this point.
    if (number >= count) {
        engine::Console::Log("StartChallenge: challenge " + std::to_string(number) + " does not exist (" +
                             std::to_string(count) + " challenges); the request is ignored");
        return;
    }
    LevelService::InitializeChallengeMetaData(number);
    LevelService::CleanUp();
    if (game.hasCurrentLevelMetaData()) {
        const auto& current = game.currentLevelMetaData();
        // The retry is counted on a copy that replaces the old data, so others holding the shared
        // pointer do not see their data change. A level without data starts from defaults.
        auto data = std::make_shared<LevelMetaData>(current.Data ? *current.Data : LevelMetaData{});
        data->Retries += 1;
        game.ReplaceCurrentLevelMetaData(current.Level, current.Type, data);
    }
    number = GetChallengeLevelAfterMetaDataReplaced(number);
    // The type goes in before the level number, because systems that react to the new current
    // level, such as ChallengeMovesStartSystem, require a level type.
    game.ReplaceLevelType(std::string(LevelService::ChallengeType));
    game.ReplaceCurrentLevel(number);
    ILevelProvider* provider = game.levelProvider().Value;
    // The level is created only after its type and number are set; the start notice and the
    // tracking follow once it exists.
    dynamic_cast<IChallengeLevelProvider&>(*provider).CreateChallenge(number);
    provider->OnLevelStart(number);
    TrackLevelStart(number);
}

// --- end -----------------------------------------------------------------------------------------------------

ChallengeFailSystem::ChallengeFailSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelFailed().Added()), _contexts(contexts) {}

bool ChallengeFailSystem::Filter(GameEntity& entity) { return entity.isLevelFailed(); }

void ChallengeFailSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    // The failure flag is shared with normal levels, which must not be tracked or marked here.
    if (!ChallengeEntities::IsChallengeLevel(game)) return;
    GameEntity* challenge = ChallengeEntities::Current(game);
    if (Tracking::Instance != nullptr)
        ChallengeTrackingExtension::TrackChallengeLevelFail(*Tracking::Instance, LevelService::CurrentLevel(),
                                                            CurrentData(game));
    if (challenge == nullptr) return;
    // Losing a replay does not take away an earlier completion: Completed stays, while any other
    // state, or none, becomes Failed.
    if (!challenge->hasChallengeState() || challenge->challengeState().Value != ChallengeState::Completed)
        challenge->ReplaceChallengeState(ChallengeState::Failed);
}

ChallengeCompleteSystem::ChallengeCompleteSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelComplete().Added()), _contexts(contexts) {}

bool ChallengeCompleteSystem::Filter(GameEntity& entity) { return entity.isLevelComplete(); }

void ChallengeCompleteSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    if (!ChallengeEntities::IsChallengeLevel(game)) return;
    if (Tracking::Instance != nullptr)
        ChallengeTrackingExtension::TrackChallengeLevelComplete(*Tracking::Instance, LevelService::CurrentLevel(),
                                                                CurrentData(game));
    if (GameEntity* challenge = ChallengeEntities::Current(game))
        challenge->ReplaceChallengeState(ChallengeState::Completed);
}

// --- the default interface -----------------------------------------------------------------------------------

GameUiChallengeBlockerSystem::GameUiChallengeBlockerSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game, GameMatcher::LevelType().Added()), _contexts(contexts) {}

bool GameUiChallengeBlockerSystem::Filter(GameEntity& entity) { return entity.hasLevelType(); }

void GameUiChallengeBlockerSystem::Execute(std::vector<GameEntity*>&) {
    GameContext& game = *_contexts.game;
    // Both the component and the set it points to may be absent, and then there is nothing to
    // block.
    if (!game.hasDefaultGameUiBlockers() || !game.defaultGameUiBlockers().Value) return;
    const std::shared_ptr<ObjectSet> blockers = game.defaultGameUiBlockers().Value;
    const bool changed =
        ChallengeEntities::IsChallengeLevel(game) ? blockers->insert(this).second : blockers->erase(this) > 0;
    // The set was changed in place, which the context does not notice, so the component is
    // replaced to notify listeners. Going from one challenge to the next leaves the set as it was
    // and sends no notice.
    if (changed) game.ReplaceDefaultGameUiBlockers(blockers);
}

}  // namespace corvane
