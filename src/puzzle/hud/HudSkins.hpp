#pragma once

#include <string>
#include <string_view>

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "model/types/SkinData.hpp"

namespace Qor {

// Finding the skin records the board's surroundings are drawn with.
class HudSkins {
public:
    static constexpr std::string_view EnvironmentType = "Environment";
    static constexpr std::string_view PlaceableType = "Placeable";

    // Whether any skin entity holds a record of that type.
    static bool AnySkinOfType(corvane::GameContext& game, std::string_view type);

    // The record of the skin with that id, when it is a T.
    template <class T>
    static const T* ById(corvane::GameContext& game, const std::string& id) {
        corvane::GameEntity* entity = game.GetEntityWithSkinId(id);
        if (entity == nullptr || !entity->hasSkinData()) return nullptr;
        return dynamic_cast<const T*>(entity->skinData().Value.get());
    }

    // Whether the HUD's button plates are opaque: the selected environment skin asks for it; without any
    // environment skin, or while none is selected, they are invisible.
    static bool OpaqueButtons(corvane::GameContext& game);

    // The record of the selected skin of that type, when there is one and it is a T.
    template <class T>
    static const T* Selected(corvane::GameContext& game, std::string_view type) {
        corvane::GameEntity* selection = game.GetEntityWithSkinSelected(std::string(type));
        if (selection == nullptr) return nullptr;
        return ById<T>(game, selection->skinSelected().Id);
    }
};

}  // namespace Qor
