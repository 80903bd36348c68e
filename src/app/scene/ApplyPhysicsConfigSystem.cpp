/*
 * Copies the current physics configuration into the engine's global gravity settings; the changed
 * entities act only as a trigger.
 */
#include "app/scene/ApplyPhysicsConfigSystem.hpp"

#include "engine/world/Physics.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigMatcher.hpp"
#include "services/config/IPhysicsConfig.hpp"

namespace corvane {

ApplyPhysicsConfigSystem::ApplyPhysicsConfigSystem(Contexts& contexts)
    : ecs::ReactiveSystem<ConfigEntity>(*contexts.config, ConfigMatcher::PhysicsConfig().Added()),
      _contexts(contexts) {}

bool ApplyPhysicsConfigSystem::Filter(ConfigEntity& entity) { return entity.hasPhysicsConfig(); }

void ApplyPhysicsConfigSystem::Execute(std::vector<ConfigEntity*>& /*entities*/) {
    IPhysicsConfig* config = _contexts.config->physics();
    // With no configuration present, both gravities keep their previous values.
    if (config == nullptr) return;
    engine::Physics::SetGravity(config->Gravity3D());
    // 2D and 3D physics hold separate gravities, so each is set.
    engine::Physics2D::SetGravity(config->Gravity2D());
}

}  // namespace corvane
