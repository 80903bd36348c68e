/*
 * Opens whichever screen the challenge catalog's reference names, so replacing that reference is
 * enough to switch screens.
 */
#include "puzzle/challenges/ChallengeScreens.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void ChallengeScreens::OpenChallengesScreen(Contexts& contexts) {
    ViewGameContextExtension::CreateGameScreen(
        *contexts.game, &Assets::CatalogCollection()->QorChallenge.QorChallengesScreenRef, false);
}

// Works on later opens, provided `catalogs` is the collection that Assets::CatalogCollection()
// returns.
void ChallengeScreens::UseListScreen(AddressableAssetsCatalogCollection& catalogs) {
    catalogs.QorChallenge.QorChallengesScreenRef = engine::AssetReference(ListScreenAddress);
}

}  // namespace corvane
