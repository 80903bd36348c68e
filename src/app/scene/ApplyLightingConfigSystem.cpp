/*
 * Replaces the scene's lighting from the current configuration. The changed entities only trigger
 * the work; the values are read from the config context, so several changes in one run are applied
 * once.
 */
#include "app/scene/ApplyLightingConfigSystem.hpp"

#include <string>

#include "engine/world/RenderSettings.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "services/config/ILightingConfig.hpp"

namespace corvane {

ApplyLightingConfigSystem::ApplyLightingConfigSystem(Contexts& contexts)
    : ecs::ReactiveSystem<ConfigEntity>(*contexts.config, ConfigMatcher::LightingConfig().Added()),
      _contexts(contexts) {}

bool ApplyLightingConfigSystem::Filter(ConfigEntity& entity) { return entity.hasLightingConfig(); }

void ApplyLightingConfigSystem::Execute(std::vector<ConfigEntity*>& /*entities*/) {
    ILightingConfig* config = _contexts.config->lighting();
    if (config == nullptr) return;

    // The old light loses its directional flag as it is marked destroyed, so the new light below
    // is not a second one carrying it.
    if (GameEntity* light = _contexts.game->directionalLightEntity()) {
        light->isDestroyed(true);
        light->isDirectionalLight(false);
    }

    // When this is off, the old light is still removed and nothing replaces it.
    if (config->UseDirectionalLight()) {
        std::string gameName;
        if (AppEntity* active = _contexts.app->activeGameEntity()) gameName = active->game().GameName;
        GameEntity* light = _contexts.game->CreateEntity();
        light->isDirectionalLight(true);
        // A GameName of "Chess" gives the asset "Chess Directional Light".
        light->AddAssetString(gameName + " Directional Light", true);
    }

    engine::RenderSettings::SetAmbientLight(config->AmbientColor());
    engine::RenderSettings::SetFog(config->Fog());
    engine::RenderSettings::SetFogColor(config->FogColor());
    // The cast keeps the number, so both sides must number the modes alike.
    engine::RenderSettings::SetFogMode(static_cast<engine::FogMode>(config->FogMode()));
    engine::RenderSettings::SetFogDensity(config->Density());
    engine::RenderSettings::SetFogStartDistance(config->FogStart());
    engine::RenderSettings::SetFogEndDistance(config->FogEnd());
}

}  // namespace corvane
