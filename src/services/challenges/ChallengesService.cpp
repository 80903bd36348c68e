/*
 * Maps a challenge level to its key in the user data, reads and writes the save there, and
 * compares challenge costs with the wallet balance. Everything is static and goes through
 * BackendService on each call, so nothing is cached here. Without a backend, reads give defaults,
 * writes are dropped and the balance counts as 0.
 */
#include "services/challenges/ChallengesService.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/backend/BackendService.hpp"
#include "services/userdata/IBackendUserData.hpp"
#include "services/wallet/IBackendWallet.hpp"

namespace corvane {

namespace {

constexpr const char* SoftCurrency = "GC";

// With no wallet the balance is 0, so a challenge that costs 0 still counts as affordable.
int32_t Balance() {
    const IBackendWallet* wallet = BackendService::Instance().GetWallet();
    return wallet != nullptr ? wallet->GetBalance(SoftCurrency) : 0;
}

}  // namespace

// A game named "Solo" at level 12 gives "Solo.C.12". With no active game the name stays empty and
// the key is ".C.12", so reads and writes belonging to a game need it active.
std::string ChallengesService::GetDataPath(Contexts& contexts, int32_t level) {
    std::string game;
    if (contexts.app) {
        const AppEntity* active = contexts.app->activeGameEntity();
        if (active != nullptr && active->hasGame()) game = active->game().GameName;
    }
    return game + ".C." + std::to_string(level);
}

PlayerChallengeSave ChallengesService::GetChallengeSave(Contexts& contexts, int32_t level) {
    IBackendUserData* data = BackendService::Instance().GetUserData();
    if (data == nullptr) return {};
    return data->GetObject<PlayerChallengeSave>(GetDataPath(contexts, level));
}

// Replaces the whole object, so to change one field start from the result of GetChallengeSave.
void ChallengesService::SetChallengeSave(Contexts& contexts, int32_t level, const PlayerChallengeSave& save) {
    IBackendUserData* data = BackendService::Instance().GetUserData();
    if (data != nullptr) data->SetObject(GetDataPath(contexts, level), save);
}

bool ChallengesService::IsChallengeAffordable(int32_t challengeCost) { return Balance() >= challengeCost; }

bool ChallengesService::AnyChallengeAffordable(Contexts& contexts) {
    if (!contexts.game) return false;
    const int32_t balance = Balance();
    // The group holds entities with both components, which makes the two unchecked getters in the
    // loop valid.
    auto& group =
        contexts.game->GetGroup(GameMatcher::AllOf({GameMatcher::ChallengeState(), GameMatcher::ChallengeCosts()}));
    for (GameEntity* entity : group.GetEntities()) {
        if (entity->challengeState().Value == ChallengeState::Available && entity->challengeCosts().Value <= balance)
            return true;
    }
    return false;
}

}  // namespace corvane
