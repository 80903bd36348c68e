/*
 * Holds the link between a child view and its entity, and forwards name and object access to the
 * engine component.
 */
#include "ui/views/StavoChildView.hpp"

#include "engine/GameObject.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

GameEntity* StavoChildView::LinkedEntity() const { return _linkedEntity.Get(); }

const std::string& StavoChildView::name() const { return engine::Component::gameObject().name(); }
void StavoChildView::name(std::string value) { engine::Component::gameObject().SetName(std::move(value)); }
// The qualified call reaches the base accessor; unqualified, it would call itself without end.
engine::GameObject& StavoChildView::gameObject() const { return engine::Component::gameObject(); }

void StavoChildView::Link(Contexts& contexts, GameEntity& entity) {
    _contexts = &contexts;
    _linkedEntity = ecs::EntityHandle<GameEntity>(&entity);
}

// Only the entity is cleared; _contexts keeps its value from the last Link.
void StavoChildView::Unlink() { _linkedEntity = ecs::EntityHandle<GameEntity>(); }

engine::Transform& StavoChildView::transform() {
    // Looked up on first use and kept for later calls.
    if (_transform == nullptr) _transform = &engine::Component::transform();
    return *_transform;
}

}  // namespace corvane
