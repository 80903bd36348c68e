#pragma once

#include "engine/Component.hpp"
#include "ui/effects/EffectView.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace engine {
class Transform;
}

namespace corvane {

// The confetti of a won level: two emitters, fitted to the board camera when it is orthographic (at the
// bottom corners of its view, scaled with it); with a perspective camera they keep the asset's places.
class LevelCompleteParticlesView : public engine::Cloneable<LevelCompleteParticlesView, EffectView> {
public:
    LevelCompleteParticlesView() = default;
    LevelCompleteParticlesView(const LevelCompleteParticlesView& other)
        : Cloneable(other), ConfettiLeft(other.ConfettiLeft), ConfettiRight(other.ConfettiRight) {}

    WidgetRef<engine::Transform> ConfettiLeft;
    WidgetRef<engine::Transform> ConfettiRight;

    void Link(Contexts& contexts, GameEntity& entity) override;

    // The confetti asset: the view with its two emitters.
    static void BuildPrefab(engine::GameObject& root);

private:
    void SetConfettiView(bool orthographic);
};

}  // namespace corvane
