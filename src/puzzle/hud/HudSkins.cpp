#include "puzzle/hud/HudSkins.hpp"

#include "model/game/GameMatcher.hpp"

namespace Qor {

bool HudSkins::AnySkinOfType(corvane::GameContext& game, std::string_view type) {
    for (corvane::GameEntity* entity : game.GetGroup(corvane::GameMatcher::SkinData()).GetEntities()) {
        const auto& record = entity->skinData().Value;
        if (record && record->Type() == type) return true;
    }
    return false;
}

}  // namespace Qor
