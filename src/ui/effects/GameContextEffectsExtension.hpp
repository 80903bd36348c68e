#pragma once

#include <optional>
#include <string>

#include "engine/Math.hpp"

namespace engine {
class AssetReference;
}

namespace corvane {

class GameContext;
class GameEntity;
class IView;

// The way every feature asks for a short-lived effect (confetti, rings, particles): one pooled Game entity
// naming the effect's asset (a built-in resource by name, or an addressable reference that the view keeps
// loaded) and, optionally, where to put it, how to turn, scale and tint it, and the view to put it under.
// The view systems attach a pooled EffectView, which places itself and ends its entity after its duration.
class GameContextEffectsExtension {
public:
    static GameEntity* CreateEffect(GameContext& context, const std::string& asset,
                                    std::optional<engine::Vector3> position, std::optional<engine::Quaternion> rotation,
                                    std::optional<engine::Vector3> scale, std::optional<engine::Color> color,
                                    IView* parent = nullptr);
    static GameEntity* CreateEffect(GameContext& context, const std::string& asset,
                                    std::optional<engine::Vector3> position, std::optional<engine::Quaternion> rotation,
                                    engine::Color color, IView* parent = nullptr);
    static GameEntity* CreateEffect(GameContext& context, const std::string& asset,
                                    std::optional<engine::Vector3> position = std::nullopt,
                                    std::optional<engine::Quaternion> rotation = std::nullopt, IView* parent = nullptr);

    static GameEntity* CreateEffect(GameContext& context, engine::AssetReference* asset,
                                    std::optional<engine::Vector3> position, std::optional<engine::Quaternion> rotation,
                                    std::optional<engine::Vector3> scale, std::optional<engine::Color> color,
                                    IView* parent = nullptr);
    static GameEntity* CreateEffect(GameContext& context, engine::AssetReference* asset,
                                    std::optional<engine::Vector3> position, std::optional<engine::Quaternion> rotation,
                                    engine::Color color, IView* parent = nullptr);
    static GameEntity* CreateEffect(GameContext& context, engine::AssetReference* asset,
                                    std::optional<engine::Vector3> position = std::nullopt,
                                    std::optional<engine::Quaternion> rotation = std::nullopt, IView* parent = nullptr);

private:
    static GameEntity* Place(GameEntity& entity, std::optional<engine::Vector3> position,
                             std::optional<engine::Quaternion> rotation, std::optional<engine::Vector3> scale,
                             std::optional<engine::Color> color, IView* parent);
};

}  // namespace corvane
