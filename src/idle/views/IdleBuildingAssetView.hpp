#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Transform.hpp"
#include "engine/world/Renderer.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// Sits on each building model: names the part that takes the area's colour and the level's material, and
// sways the building's sign (one swing of ±12 degrees every 4 s, from a random phase).
class IdleBuildingAssetView : public engine::Cloneable<IdleBuildingAssetView, engine::Behaviour> {
public:
    static constexpr float MaxAngle = 12.0f;
    static constexpr float Duration = 4.0f;

    IdleBuildingAssetView() = default;
    IdleBuildingAssetView(const IdleBuildingAssetView& other)
        : Cloneable(other), RendererToColor(other.RendererToColor), SignParent(other.SignParent) {}

    WidgetRef<engine::Renderer> RendererToColor;
    WidgetRef<engine::Transform> SignParent;

    float phase() const { return _t; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _t = 0.0f;
};

}  // namespace corvane
