#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "puzzle/skins/EnvironmentView.hpp"
#include "tween/Tween.hpp"

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace Qor {

// A chocolate machine: every few seconds a bar of a random colour drops off the assembly line, whose belt
// texture scrolls while it rolls. Its parts are the children "ChocolateRoot" (with "Chocolate" below it),
// "ChocolateMachine" and "AssemblyLine".
class ChocolateEnvironmentView : public engine::Cloneable<ChocolateEnvironmentView, EnvironmentView> {
public:
    void Awake() override;
    void Update() override;
    void AnimateEnvironment() override;
    void DestroyEnvironment() override;
    void OnDestroy() override { DestroyEnvironment(); }

    engine::Transform* ChocolateRoot = nullptr;
    engine::Transform* Chocolate = nullptr;
    engine::Transform* ChocolateMachine = nullptr;
    engine::Vector3 FallPosition{0.0f, -2.0f, 0.0f};
    engine::Vector3 FallRotation{0.0f, 0.0f, 80.0f};
    engine::MeshRenderer* AssemblyLine = nullptr;
    float RollSpeed = 0.5f;
    engine::MeshRenderer* ChocolateRenderer = nullptr;
    std::vector<engine::Color> ChocolateColors;

    float rollPosition() const { return _rollPosition; }
    bool rolling() const { return _rolling; }

private:
    tween::Sequence _chocolateTween;
    float _rollPosition = 0.0f;
    bool _rolling = false;
};

}  // namespace Qor
