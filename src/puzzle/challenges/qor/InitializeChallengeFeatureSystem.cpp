/*
 * Runs the startup steps of the challenge feature, both fed from the shared asset catalogues.
 */
#include "puzzle/challenges/qor/InitializeChallengeFeatureSystem.hpp"

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace Qor {

void InitializeChallengeFeatureSystem::Initialize() {
    corvane::AddressableAssetsCatalogCollection& catalogs = *corvane::Assets::CatalogCollection();
    // Stored before the canvas view is made, so code that runs while the view is being built can
    // already read the challenge settings.
    _contexts.config->ReplaceChallengeConfig(_loader.Load<corvane::PrefabChallengeConfig>(
        catalogs.QorChallenge.QorChallengeConfigRef, "PrefabChallengeConfig"));
    corvane::ViewGameContextExtension::CreateGameCanvasView(*_contexts.game,
                                                            &catalogs.QorChallenge.QorChallengeGameUiRef, true);
}

}  // namespace Qor
