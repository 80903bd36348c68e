/*
 * Answers skin questions by reading the game context afresh on each call, so a result holds only
 * until the skins or the selection change.
 */
#include "puzzle/hud/HudSkins.hpp"

#include "model/game/GameMatcher.hpp"
#include "puzzle/skins/EnvironmentSkinData.hpp"

namespace Qor {

bool HudSkins::AnySkinOfType(corvane::GameContext& game, std::string_view type) {
    for (corvane::GameEntity* entity : game.GetGroup(corvane::GameMatcher::SkinData()).GetEntities()) {
        const auto& record = entity->skinData().Value;
        // A skin entity may carry a null record, which counts as no match.
        if (record && record->Type() == type) return true;
    }
    return false;
}

bool HudSkins::OpaqueButtons(corvane::GameContext& game) {
    if (!AnySkinOfType(game, EnvironmentType)) return false;
    const auto* skin = Selected<EnvironmentSkinData>(game, EnvironmentType);
    return skin != nullptr && skin->OpaqueButtons;
}

}  // namespace Qor
