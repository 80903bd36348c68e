#pragma once

#include <cstdint>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "engine/world/MaterialPropertyBlock.hpp"
#include "events/game/IAnyColorSelectedListener.hpp"
#include "events/game/IAnyColorSelectedRemovedListener.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/Tween.hpp"

namespace engine {
class MeshRenderer;
}

namespace Qor {

// One swatch of the flood-fill palette: shows its colour, grows while it is the picked colour and shrinks
// otherwise, and picks its colour when tapped.
class ColorSelection : public engine::Cloneable<ColorSelection, engine::Behaviour>,
                       public engine::IPointerClickHandler,
                       public corvane::IAnyColorSelectedListener,
                       public corvane::IAnyColorSelectedRemovedListener {
public:
    static constexpr float SelectedScale = 120.0f;
    static constexpr float OtherScale = 80.0f;

    ColorSelection() = default;
    ColorSelection(const ColorSelection& other) : Cloneable(other), Mesh(nullptr) {}

    // The swatch's mesh; a copy finds its own by name.
    engine::MeshRenderer* Mesh = nullptr;
    static constexpr const char* MeshName = "Mesh";
    // The mesh's parent, which brings the swatch scales to board units.
    static constexpr const char* HolderName = "Holder";

    void SetColor(int color);
    int color() const { return _color; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnAnyColorSelected(corvane::GameEntity& entity, int32_t value) override;
    void OnAnyColorSelectedRemoved(corvane::GameEntity& entity) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int _color = 0;
    engine::MaterialPropertyBlock _mpb;
    ecs::EntityHandle<corvane::GameEntity> _listenerEntity;
    tween::Tween _scaleTween;
};

}  // namespace Qor
