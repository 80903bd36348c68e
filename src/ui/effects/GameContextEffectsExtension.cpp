/*
 * Builds the Game entities that ask for an effect. The overloads come down to two full forms, one
 * by asset name and one by asset reference. The shorter forms fill the left-out values with
 * std::nullopt and call a full form, which creates the entity, adds the asset component and lets
 * Place add the rest.
 */
#include "ui/effects/GameContextEffectsExtension.hpp"

#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

// Turns the optional values into components. An empty optional adds nothing, which is not the same
// as a given zero: without an EffectColor, for example, RingEffect falls back to white. A null
// parent likewise leaves the entity without a Parent. Every entity that passes through here is
// marked pooled, and callers have no parameter to change that.
GameEntity* GameContextEffectsExtension::Place(GameEntity& entity, std::optional<engine::Vector3> position,
                                               std::optional<engine::Quaternion> rotation,
                                               std::optional<engine::Vector3> scale, std::optional<engine::Color> color,
                                               IView* parent) {
    if (position) entity.AddEffectPosition(*position);
    if (rotation) entity.AddEffectRotation(*rotation);
    if (scale) entity.AddEffectScale(*scale);
    if (color) entity.AddEffectColor(*color);
    if (parent != nullptr) entity.AddParent(parent);
    entity.isPooled(true);
    return &entity;
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, const std::string& asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation,
                                                      std::optional<engine::Vector3> scale,
                                                      std::optional<engine::Color> color, IView* parent) {
    GameEntity* entity = context.CreateEntity();
    // The asset component is the one thing the two full forms do differently, so it is added here
    // and not in Place.
    entity->AddAsset(asset);
    return Place(*entity, position, rotation, scale, color, parent);
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, const std::string& asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation, engine::Color color,
                                                      IView* parent) {
    // Only the full form accepts seven arguments, so this call cannot resolve back to this
    // overload.
    return CreateEffect(context, asset, position, rotation, std::nullopt, std::optional<engine::Color>(color), parent);
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, const std::string& asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation, IView* parent) {
    // With both values empty, neither EffectScale nor EffectColor is added.
    return CreateEffect(context, asset, position, rotation, std::nullopt, std::nullopt, parent);
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, engine::AssetReference* asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation,
                                                      std::optional<engine::Vector3> scale,
                                                      std::optional<engine::Color> color, IView* parent) {
    // ViewGameContextExtension passes true to AddAssetReference for its views, where this form
    // passes false.
    GameEntity* entity = context.CreateEntity();
    // The pool keeps the asset loaded for the next effect of its kind.
    entity->AddAssetReference(asset, false);
    return Place(*entity, position, rotation, scale, color, parent);
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, engine::AssetReference* asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation, engine::Color color,
                                                      IView* parent) {
    // The colour is not optional here, so EffectColor is added even when it is plain white.
    return CreateEffect(context, asset, position, rotation, std::nullopt, std::optional<engine::Color>(color), parent);
}

GameEntity* GameContextEffectsExtension::CreateEffect(GameContext& context, engine::AssetReference* asset,
                                                      std::optional<engine::Vector3> position,
                                                      std::optional<engine::Quaternion> rotation, IView* parent) {
    // Lets a caller give a parent right after the rotation, without placeholders for scale and
    // colour.
    return CreateEffect(context, asset, position, rotation, std::nullopt, std::nullopt, parent);
}

}  // namespace corvane
