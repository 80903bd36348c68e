#include "ui/effects/EffectView.hpp"

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "model/game/GameEntity.hpp"
#include "tween/Tweens.hpp"
#include "ui/views/EntityLink.hpp"

namespace corvane {

void EffectView::Awake() { OnCreated(); }

void EffectView::OnCreated() {
    engine::Transform& t = transform();
    // An effect at the scene's root outlives the scene, as its pool does.
    if (t.parent() == nullptr) engine::Object::DontDestroyOnLoad(&gameObject());
    _initialPosition = t.localPosition();
    _initialRotation = t.localRotation();
    _initialScale = t.localScale();
}

void EffectView::Link(Contexts& contexts, GameEntity& entity) {
    _destroyTween.Kill();
    StavoView::Link(contexts, entity);
    engine::Transform& t = transform();
    t.SetLocalPosition(entity.hasEffectPosition() ? entity.effectPosition().Value : _initialPosition);
    t.SetLocalRotation(entity.hasEffectRotation() ? entity.effectRotation().Value : _initialRotation);
    t.SetLocalScale(entity.hasEffectScale() ? entity.effectScale().Value : _initialScale);
    _destroyTarget = ecs::EntityHandle<GameEntity>(&entity);
    // The call holds only the view: the entity it ends is the one noted above.
    _destroyTween = tween::Tweens::DelayedCall(_duration, [this] { EndScheduled(); });
}

void EffectView::EndScheduled() {
    GameEntity* target = _destroyTarget.Get();
    _destroyTarget = ecs::EntityHandle<GameEntity>();
    // Only while the entity it was made for is still the linked one and still alive.
    if (target == nullptr || target != LinkedEntity() || !target->isEnabled() || target->isDestroyed()) return;
    target->isDestroyed(true);
}

void EffectView::OnDestroyed(GameEntity& entity) {
    _destroyTween.Kill();
    _destroyTarget = ecs::EntityHandle<GameEntity>();
    // Out from under its parent, which may go before the effect is used again.
    transform().SetParent(nullptr, true);
    StavoView::OnDestroyed(entity);
}

void EffectView::OnDestroy() {
    _destroyTween.Kill();
    GameEntity* entity = LinkedEntity();
    StavoView::OnDestroy();
    if (entity != nullptr && entity->isEnabled()) entity->Destroy();
    if (auto* link = gameObject().GetComponent<EntityLink>()) link->Unlink();
}

}  // namespace corvane
