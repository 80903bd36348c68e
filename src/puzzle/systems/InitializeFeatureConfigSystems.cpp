/*
 * Start-up systems that fill the config context and create the entities behind some of the game's
 * views. Five of them load a settings asset named by the catalog collection, through a loader each
 * system owns, and put the result into the matching config component; the level system then also
 * asks for a canvas view. The last two load no settings: they create a game entity and give it an
 * asset reference. Code that reads a config component needs the matching system to have run first.
 */
#include "puzzle/systems/InitializeFeatureConfigSystems.hpp"

#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "services/config/ICurrencyConfig.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/config/ILevelCurrencyConfig.hpp"
#include "services/config/ILightingConfig.hpp"
#include "services/config/IPhysicsConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void InitializeLevelFeatureSystem::Initialize() {
    AddressableAssetsCatalogCollection& catalogs = *Assets::CatalogCollection();
    _contexts.config->ReplaceLevelConfig(
        _loader.Load<ILevelConfig>(catalogs.QorLevel.QorLevelConfigRef, "ILevelConfig"));
    ViewGameContextExtension::CreateGameCanvasView(*_contexts.game, &catalogs.QorLevel.QorBottomUiSkipHintRef, true);
}

void InitializeCurrencyFeatureSystem::Initialize() {
    _contexts.config->ReplaceCurrencyConfig(_loader.Load<ICurrencyConfig>(
        Assets::CatalogCollection()->QorCurrency.QorCurrencyConfigRef, "ICurrencyConfig"));
}

void InitializeLevelCurrencyFeatureSystem::Initialize() {
    _contexts.config->ReplaceLevelCurrencyConfig(_loader.Load<ILevelCurrencyConfig>(
        Assets::CatalogCollection()->LevelCurrency.QorLevelCurrencyConfigRef, "ILevelCurrencyConfig"));
}

void InitializeLightingFeatureSystem::Initialize() {
    _contexts.config->ReplaceLightingConfig(
        _loader.Load<ILightingConfig>(Assets::CatalogCollection()->Lighting.QorLightingConfigRef, "ILightingConfig"));
}

void InitializePhysicsFeatureSystem::Initialize() {
    _contexts.config->ReplacePhysicsConfig(
        _loader.Load<IPhysicsConfig>(Assets::CatalogCollection()->Physics.QorPhysicsConfigRef, "IPhysicsConfig"));
}

void LoadUiDisplaySystem::Initialize() {
    GameEntity* entity = _contexts.game->CreateEntity();
    // The canvas is looked up once, during this call, and becomes the entity's parent.
    entity->AddParent(ViewGameContextExtension::GameCanvas(*_contexts.game));
    entity->AddAssetReference(&Assets::CatalogCollection()->Game.TryGridRef, false);
}

void InitSoundSystem::Initialize() {
    GameEntity* entity = _contexts.game->CreateEntity();
    entity->AddAssetReference(&Assets::CatalogCollection()->Game.SoundRef, false);
    // SpreadSystem finds the entity through this flag and throws std::logic_error if there is none
    // when it starts the flip sound.
    entity->isQorSound(true);
}

}  // namespace corvane
