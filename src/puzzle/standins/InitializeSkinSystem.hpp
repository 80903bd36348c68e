#pragma once

#include <memory>

#include "ecs/ISystem.hpp"

namespace corvane {
class Contexts;
}

namespace Qor {

class PlaceableSkinData;

// Until the skin catalogue is in place: the one block skin every player has, "Placeable" id
// `DefaultSkinId`, selected. Its colours are the configuration's occupant colours, its textures and meshes
// empty (plain colour, the configuration's default mesh) and its moves icon a plain white sprite. Made once:
// running again (a game switch back) refreshes the record and keeps the selection.
class InitializeSkinSystem : public ecs::IInitializeSystem {
    ECS_SYSTEM_NAME("Qor.InitializeSkinSystem")

public:
    static constexpr const char* DefaultSkinId = "Placeable.Default";
    static constexpr const char* SkinType = "Placeable";

    explicit InitializeSkinSystem(corvane::Contexts& contexts) : _contexts(contexts) {}
    void Initialize() override;

    // The record of the default skin for the configuration now in the Config context.
    static std::shared_ptr<PlaceableSkinData> MakeDefaultSkin(corvane::Contexts& contexts);

private:
    corvane::Contexts& _contexts;
};

}  // namespace Qor
