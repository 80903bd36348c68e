#pragma once

#include <optional>
#include <vector>

#include "engine/Math.hpp"

namespace engine {
class AssetReference;
}

namespace corvane {

class GameContext;
class GameEntity;
class IView;

// Creation of pooled effect entities (confetti and the like). Until the effect views exist this keeps a
// record of every request and creates a bare entity that carries nothing a view system would act on, so
// callers and tests can see what was asked for.
class GameContextEffectsExtension {
public:
    struct Request {
        engine::AssetReference* asset = nullptr;
        std::optional<engine::Vector3> position;
        std::optional<engine::Quaternion> rotation;
        std::optional<engine::Vector3> scale;
        std::optional<engine::Color> color;
        IView* parent = nullptr;
    };

    static GameEntity* CreateEffect(GameContext& context, engine::AssetReference* asset,
                                    std::optional<engine::Vector3> position, std::optional<engine::Quaternion> rotation,
                                    std::optional<engine::Vector3> scale, std::optional<engine::Color> color,
                                    IView* parent);

    // Every request since the last reset, oldest first.
    static const std::vector<Request>& Requests();
    static void StaticReload();
};

}  // namespace corvane
