#pragma once

#include <optional>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "events/game/IAnyLevelBoundsListener.hpp"
#include "events/game/IAnySkinSelectedListener.hpp"
#include "ui/views/StavoView.hpp"

namespace engine {
class GameObject;
class MeshFilter;
class Renderer;
class Transform;
}  // namespace engine

namespace Qor {

class EnvironmentView;

// The ground under the board and the environment around it: the view of the level entity. Linking builds
// the ground mesh for the board's bounds, places the grid in the board's pit and puts up the selected
// environment skin (its ground and grid materials and its animated environment object). A new environment
// skin swaps all of that at once; new bounds refit the environment (the ground stays).
class LevelBackgroundView : public engine::Cloneable<LevelBackgroundView, corvane::StavoView>,
                            public corvane::IAnySkinSelectedListener,
                            public corvane::IAnyLevelBoundsListener {
public:
    LevelBackgroundView() = default;
    LevelBackgroundView(const LevelBackgroundView& other);
    ~LevelBackgroundView() override;

    void Link(corvane::Contexts& contexts, corvane::GameEntity& entity) override;
    void Unlink() override;

    void OnAnySkinSelected(corvane::GameEntity& entity, const std::string& type, const std::string& id,
                           const std::string& method) override;
    void OnAnyLevelBounds(corvane::GameEntity& entity, const engine::Bounds& value) override;

    // The current environment object's view, or null.
    EnvironmentView* environment() const;

    engine::MeshFilter* meshFilter = nullptr;
    engine::GameObject* GridQuad = nullptr;
    engine::Transform* EnvironmentParent = nullptr;
    engine::Renderer* GridRenderer = nullptr;
    engine::Renderer* GroundRenderer = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ResolveParts();
    void GenerateGround();
    void UpdateEnvironment();
    void RemoveListeners();

    engine::ObjectRef<EnvironmentView> _environment;
    // The entity whose listeners this view holds (its linked entity when the listeners were added).
    ecs::EntityHandle<corvane::GameEntity> _listening;

    // Where the template's parts sit, for a copy to find its own.
    struct PartPaths {
        std::optional<std::vector<int>> meshFilter, GridQuad, EnvironmentParent, GridRenderer, GroundRenderer;
    };
    std::optional<PartPaths> _paths;
};

}  // namespace Qor
