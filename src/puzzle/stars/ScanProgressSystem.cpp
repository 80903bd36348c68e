/*
 * Creates one entity on Initialize, parents it to the game canvas and gives it the star bar's
 * asset reference. The asset catalog must be available by then.
 */
#include "puzzle/stars/ScanProgressSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void ScanProgressSystem::Initialize() {
    GameEntity* entity = _contexts.game->CreateEntity();
    entity->AddParent(ViewGameContextExtension::GameCanvas(*_contexts.game));
    entity->AddAssetReference(&Assets::CatalogCollection()->Stars.StarBarRef, false);
}

}  // namespace corvane
