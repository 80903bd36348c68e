/*
 * Builds the ordered list of systems that run the challenges. The constructor stores the contexts
 * and calls AddSystems, which creates each system over those same contexts. The start and unlock
 * systems go through virtual hooks, so a derived class can replace them without touching the rest
 * of the order.
 */
#include "puzzle/challenges/ChallengeFeature.hpp"

#include <memory>

#include "meta/lives/LifeFeature.hpp"
#include "puzzle/challenges/ChallengeMovesFeature.hpp"
#include "puzzle/challenges/ChallengeProgressionSystems.hpp"
#include "puzzle/challenges/ChallengeUserDataMigrationSystem.hpp"
#include "puzzle/challenges/ChallengeUserDataSystems.hpp"
#include "puzzle/challenges/CheckCompleteSystem.hpp"
#include "puzzle/challenges/InitializeChallengeSystem.hpp"
#include "puzzle/challenges/SpreadSystem.hpp"

namespace corvane {

// During this constructor virtual calls resolve to this class's own hooks, even when a derived
// object is being built, hence the deferred constructor.
ChallengeFeature::ChallengeFeature(Contexts& contexts) : _contexts(contexts) { AddSystems(); }

// To be called once per object, since each call creates and adds a whole new set of systems.
void ChallengeFeature::AddSystems() {
    Contexts& contexts = _contexts;
    Add(std::make_shared<LifeFeature>(contexts));
    Add(std::make_shared<InitializeChallengeSystem>(contexts));
    // Added ahead of the user data systems below, so that old saves are converted before they are
    // loaded.
    Add(std::make_shared<ChallengeUserDataMigrationSystem>(contexts));
    Add(std::make_shared<ChallengeUserDataLoadedSystem>(contexts));
    Add(std::make_shared<CurrentChallengeLevelMetaDataUserDataSystem>(contexts));
    Add(std::make_shared<ChallengeRewardClaimedUserDataSystem>(contexts));
    Add(std::make_shared<ChallengeStateUserDataSystem>(contexts));
    Add(std::make_shared<HardChallengeStateUserDataSystem>(contexts));
    Add(std::make_shared<ChallengeScoreUserDataSystem>(contexts));
    Add(std::make_shared<ChallengeAvailableSystem>(contexts));
    AddChallengeUnlockSystem(contexts);
    AddStartChallengeSystem(contexts);
    Add(std::make_shared<ChallengeFailSystem>(contexts));
    Add(std::make_shared<ChallengeCompleteSystem>(contexts));
    Add(std::make_shared<GameUiChallengeBlockerSystem>(contexts));
    Add(std::make_shared<ChallengeMovesFeature>(contexts));
    Add(std::make_shared<SpreadSystem>(contexts));
    Add(std::make_shared<Vandrel::CheckCompleteSystem>(contexts));
}

void ChallengeFeature::AddStartChallengeSystem(Contexts& contexts) {
    Add(std::make_shared<StartChallengeSystem>(contexts));
}

void ChallengeFeature::AddChallengeUnlockSystem(Contexts& contexts) {
    Add(std::make_shared<ChallengeUnlockSystem>(contexts));
}

}  // namespace corvane
