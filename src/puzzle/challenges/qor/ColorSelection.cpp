/*
 * Ties one swatch to the game-wide picked colour. A tap writes that colour to the game context,
 * and the size change comes back through the listener, so each swatch reacts alike whichever one
 * was tapped. The listener sits on an entity the swatch creates in Start and gives up in
 * OnDestroy.
 */
#include "puzzle/challenges/qor/ColorSelection.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/world/MeshRenderer.hpp"
#include "engine/world/Shader.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/config/IQorConfig.hpp"
#include "tween/TransformTweens.hpp"

namespace Qor {

namespace {

int BaseColorId() {
    static const int id = engine::Shader::PropertyToID("_BaseColor");
    return id;
}

}  // namespace

void ColorSelection::Awake() {
    // A copied swatch starts without a mesh, so it looks up its own child "Holder/Mesh" here.
    if (Mesh == nullptr)
        if (engine::Transform* found = transform().Find(std::string(HolderName) + "/" + MeshName))
            Mesh = found->gameObject().GetComponent<engine::MeshRenderer>();
}

void ColorSelection::Start() {
    corvane::GameContext& game = *corvane::Contexts::sharedInstance().game;
    corvane::GameEntity* listener = game.CreateEntity();
    listener->AddAnyColorSelectedListener(this);
    listener->AddAnyColorSelectedRemovedListener(this);
    _listenerEntity = ecs::EntityHandle<corvane::GameEntity>(listener);
    // Catches up with a colour picked before this swatch existed. The comparison uses _color, and
    // SetColor does not rescale, so the colour should be set before this runs.
    if (game.hasColorSelected()) OnAnyColorSelected(*listener, game.colorSelected().Value);
}

void ColorSelection::OnDestroy() {
    _scaleTween.Kill(false);
    corvane::GameEntity* listener = _listenerEntity.Get();
    _listenerEntity = ecs::EntityHandle<corvane::GameEntity>();
    if (listener == nullptr || !listener->isEnabled()) return;
    // The listeners hold a pointer to this object, so they come off before the entity is flagged
    // as destroyed.
    if (listener->hasAnyColorSelectedListener()) listener->RemoveAnyColorSelectedListener(this, true);
    if (listener->hasAnyColorSelectedRemovedListener()) listener->RemoveAnyColorSelectedRemovedListener(this, true);
    listener->isDestroyed(true);
}

void ColorSelection::SetColor(int color) {
    _color = color;
    if (Mesh == nullptr) return;
    Mesh->GetPropertyBlock(_mpb);
    const auto& colors = corvane::Contexts::sharedInstance().config->qor()->OccupationColors();
    // An index outside the palette, such as -1 or 5 with five colours, leaves the block's colour
    // alone, though _color still takes it.
    if (color >= 0 && static_cast<std::size_t>(color) < colors.size())
        _mpb.SetColor(BaseColorId(), colors[static_cast<std::size_t>(color)]);
    Mesh->SetPropertyBlock(_mpb);
}

void ColorSelection::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    corvane::GameContext& game = *corvane::Contexts::sharedInstance().game;
    if (game.hasColorSelected() && game.colorSelected().Value == _color) return;
    game.ReplaceColorSelected(_color);
}

void ColorSelection::OnAnyColorSelected(corvane::GameEntity& /*entity*/, int32_t value) {
    if (Mesh == nullptr) return;
    const float scale = value == _color ? SelectedScale : OtherScale;
    // Stops the running tween so that two do not drive the same scale.
    _scaleTween.Kill(false);
    _scaleTween = tween::DOScale(Mesh->transform(), engine::Vector3{scale, scale, scale}, 0.5f);
}

void ColorSelection::OnAnyColorSelectedRemoved(corvane::GameEntity& /*entity*/) {}

}  // namespace Qor
