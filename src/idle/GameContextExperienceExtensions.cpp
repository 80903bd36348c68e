/*
 * Creates the entities that ask for idle experience. Both CollectExperienceAt overloads start from
 * CollectExperience and add the source position to the entity it returns. The vector type alone
 * picks the overload, and with it the component: a Vector2 is stored as a screen position, a
 * Vector3 as a world position.
 */
#include "idle/GameContextExperienceExtensions.hpp"

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

GameEntity* GameContextExperienceExtensions::CollectExperience(GameContext& context, int32_t amount) {
    GameEntity* entity = context.CreateEntity();
    entity->AddIdleGainExperience(amount);
    return entity;
}

GameEntity* GameContextExperienceExtensions::CollectExperienceAt(GameContext& context, engine::Vector2 screenPosition,
                                                                 int32_t amount) {
    GameEntity* entity = CollectExperience(context, amount);
    entity->AddCurrencySourceScreen(screenPosition);
    return entity;
}

GameEntity* GameContextExperienceExtensions::CollectExperienceAt(GameContext& context, engine::Vector3 worldPosition,
                                                                 int32_t amount) {
    GameEntity* entity = CollectExperience(context, amount);
    entity->AddCurrencySourceWorld(worldPosition);
    return entity;
}

}  // namespace corvane
