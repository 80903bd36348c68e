/*
 * Keeps effect requests in one list shared by the whole program and answers each with a new entity
 * flagged as pooled. The list grows until StaticReload empties it.
 */
#include "puzzle/standins/GameContextEffectsExtension.hpp"

#include "engine/StaticReset.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

namespace {

std::vector<GameContextEffectsExtension::Request>& Store() {
    // Built on first use, so it does not depend on the initialization order of other statics.
    static std::vector<GameContextEffectsExtension::Request> requests;
    return requests;
}

}  // namespace

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, engine::AssetReference* asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation,
                                                      std::optional<engine::Vector3> scale,
                                                      std::optional<engine::Color> color, IView* parent) {
    engine::StaticReset::Register("corvane.GameContextEffectsExtension", [] { StaticReload(); });
    // The asset and parent are kept as plain pointers; the list does not keep them alive.
    Store().push_back(Request{asset, position, rotation, scale, color, parent});
    GameEntity* entity = context.CreateEntity();
    entity->isPooled(true);
    return entity;
}

// A later CreateEffect may reallocate the list, so do not hold references to its elements.
const std::vector<GameContextEffectsExtension::Request>& GameContextEffectsExtension::Requests() { return Store(); }

void GameContextEffectsExtension::StaticReload() { Store().clear(); }

}  // namespace corvane
