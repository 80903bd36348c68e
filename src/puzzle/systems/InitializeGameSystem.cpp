/*
 * Sets up the state that the rest of the game reads: the current render pipeline, two config
 * components, the Game random service and two views on the game context.
 */
#include "puzzle/systems/InitializeGameSystem.hpp"

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "puzzle/ScriptableQorConfig.hpp"
#include "puzzle/config/QorConfigAssets.hpp"
#include "services/assets/RenderPipelineAsset.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IGameConfig.hpp"
#include "services/random/RandomService.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void InitializeGameSystem::Initialize() {
    _renderPipeline = Assets::Load<RenderPipelineAsset>(false, "Qor RenderPipelineAsset");
    RenderPipelineAsset::SetCurrent(_renderPipeline.get());

    _qorConfig = Assets::Load<ScriptableQorConfig>(false, "Qor Config");
    // The context gets a bare pointer, so the member is assigned first and has to stay set while
    // the component is read.
    _contexts.config->ReplaceQorConfig(_qorConfig.get());
    _gameConfig = Assets::Load<IGameConfig>(false, "Qor GameConfig");
    _contexts.config->ReplaceGameConfig(_gameConfig.get());

    AddressableAssetsCatalogCollection& catalogs = *Assets::CatalogCollection();

    // The seed is drawn from the App service, which must exist by now; equal seeds start equal
    // Game services.
    RandomService::Game = std::make_shared<RandomService>(RandomService::App->Int());

    ViewGameContextExtension::CreateGameCanvasView(*_contexts.game, &catalogs.QorGameUi.QorGameUiRef, true);
    ViewGameContextExtension::CreateGameScreen(*_contexts.game, &catalogs.MainMenu.QorMainMenuRef, true);
}

}  // namespace corvane
