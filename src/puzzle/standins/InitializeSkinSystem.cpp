/*
 * Builds the default block skin from the configuration and puts it on an entity in the game
 * context, selecting it when its type has no selection yet. The configuration must be in place
 * before Initialize runs, or no skin is made.
 */
#include "puzzle/standins/InitializeSkinSystem.hpp"

#include "engine/Console.hpp"
#include "engine/world/Sprite.hpp"
#include "engine/world/Texture2D.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "puzzle/skins/PlaceableSkinData.hpp"
#include "services/config/IQorConfig.hpp"

namespace Qor {

std::shared_ptr<PlaceableSkinData> InitializeSkinSystem::MakeDefaultSkin(corvane::Contexts& contexts) {
    auto skin = std::make_shared<PlaceableSkinData>();
    if (contexts.config->hasQorConfig() && contexts.config->qor() != nullptr)
        skin->Colors = contexts.config->qor()->OccupationColors();
    // One empty slot per colour keeps the three lists the same length: five colours give five null
    // textures and five null meshes.
    skin->Textures.assign(skin->Colors.size(), nullptr);
    skin->Mesh.assign(skin->Colors.size(), nullptr);
    // Made on the first call and shared by every record built afterwards.
    static const std::shared_ptr<engine::Sprite> icon = [] {
        auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::Color32(255, 255, 255, 255));
        auto sprite = engine::Sprite::Create(texture);
        sprite->SetName("MovesIcon");
        return sprite;
    }();
    skin->MovesIcon = icon;
    return skin;
}

void InitializeSkinSystem::Initialize() {
    if (!_contexts.config->hasQorConfig()) {
        engine::Console::LogWarning("No puzzle configuration: the blocks have no skin");
        return;
    }
    corvane::GameContext& game = *_contexts.game;
    // Finding the entity by id keeps a second run from creating a duplicate.
    corvane::GameEntity* skin = game.GetEntityWithSkinId(DefaultSkinId);
    if (skin == nullptr) {
        skin = game.CreateEntity();
        skin->AddSkinId(DefaultSkinId);
    }
    skin->ReplaceSkinData(MakeDefaultSkin(_contexts));
    // Another skin's entity may hold the selection for this type, so checking this entity alone
    // could add a second one.
    if (!skin->hasSkinSelected() && game.GetEntityWithSkinSelected(SkinType) == nullptr)
        skin->AddSkinSelected(SkinType, DefaultSkinId, "Default");
}

}  // namespace Qor
