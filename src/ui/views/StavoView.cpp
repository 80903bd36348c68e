/*
 * Link registers the view on its entity and hands the same entity down to the child views. The
 * entity's destroyed event then runs through OnDestroyed into Cleanup, which destroys the object
 * or deactivates it and pushes it into the pool filed under the object's name. The entity handle
 * and _listening together decide whether a registration must still be taken back, while _waitingIn
 * remembers the pool until the next Link or the object's end.
 */
#include "ui/views/StavoView.hpp"

#include <utility>

#include "engine/Console.hpp"
#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/views/EntityLink.hpp"
#include "ui/views/StavoChildView.hpp"

namespace corvane {

GameEntity* StavoView::LinkedEntity() const { return _linkedEntity.Get(); }

StavoView::StavoView(const StavoView& other) : Cloneable(other) {}

StavoView::~StavoView() = default;

const std::string& StavoView::name() const { return engine::Component::gameObject().name(); }
void StavoView::name(std::string value) { engine::Component::gameObject().SetName(std::move(value)); }
engine::GameObject& StavoView::gameObject() const { return engine::Component::gameObject(); }

void StavoView::Link(Contexts& contexts, GameEntity& entity) {
    // A pooled view is linked again without an unlink: its old entity, if somehow still alive, must not keep
    // calling it.
    GameEntity* previous = _linkedEntity.Get();
    if (previous != nullptr && previous != &entity && _listening) {
        if (previous->hasGameDestroyedListener()) previous->RemoveGameDestroyedListener(this, true);
        _listening = false;
    }
    // Linking the same live entity twice keeps the existing registration, so the listener is not
    // added a second time.
    const bool alreadyListening = _listening && previous == &entity;
    _waitingIn.reset();  // handed out by its pool
    _linkedEntity = ecs::EntityHandle<GameEntity>(&entity);
    _contexts = &contexts;
    gameObject().SetActive(true);
    gameObject().GetOrAddComponent<EntityLink>().Link(entity);
    if (!alreadyListening) entity.AddGameDestroyedListener(this);
    _listening = true;
    CollectChildViews();
    for (StavoChildView* child : ChildViews)
        if (child != nullptr) child->Link(contexts, entity);
}

void StavoView::Unlink() {
    // The handle gives null once the entity is gone, and then there is no registration left to
    // take back.
    if (GameEntity* entity = _linkedEntity.Get(); entity != nullptr && _listening && entity->hasGameDestroyedListener())
        entity->RemoveGameDestroyedListener(this, true);
    _listening = false;
    _linkedEntity = ecs::EntityHandle<GameEntity>();
    for (StavoChildView* child : ChildViews)
        if (child != nullptr) child->Unlink();
    RemoveEntityLink();
}

void StavoView::OnDestroyed(GameEntity& entity) { Cleanup(entity.isPooled()); }

void StavoView::Cleanup(bool isPooled) {
    RemoveEntityLink();
    if (!isPooled) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    gameObject().SetActive(false);
    // The pool is looked up by the object's current name, so a pooled view must keep the name its
    // pool was made under.
    GameEntity* poolEntity = _contexts != nullptr ? _contexts->game->GetEntityWithObjectPool(name()) : nullptr;
    if (poolEntity == nullptr) {
        // Without its pool the view has nowhere to wait: it goes like an unpooled one.
        engine::Console::LogError("No view pool for " + name());
        engine::Object::Destroy(&gameObject());
        return;
    }
    const std::shared_ptr<ViewPool>& pool = poolEntity->objectPool().Value;
    pool->Push(this);
    // Held weakly: a waiting view does not keep its pool alive, and OnDestroy skips the removal if
    // the pool went first.
    _waitingIn = pool;
}

void StavoView::OnDestroy() {
    if (const std::shared_ptr<ViewPool> pool = _waitingIn.lock()) pool->Remove(this);
    _waitingIn.reset();
    if (GameEntity* entity = _linkedEntity.Get(); entity != nullptr && _listening && entity->hasGameDestroyedListener())
        entity->RemoveGameDestroyedListener(this, true);
    _listening = false;
}

void StavoView::CollectChildViews() {
    // Collected once per view; a list filled by hand before the first link is kept as it is.
    if (_childViewsCollected) return;
    _childViewsCollected = true;
    if (!ChildViews.empty()) return;
    // With view A holding view B holding a child C, A skips C because the nearest view above C is
    // B.
    for (StavoChildView* child : gameObject().GetComponentsInChildren<StavoChildView>(true))
        if (child->AutoCollect && child->gameObject().GetComponentInParent<StavoView>() == this)
            ChildViews.push_back(child);
}

void StavoView::RemoveEntityLink() {
    if (auto* link = gameObject().GetComponent<EntityLink>()) link->Unlink();
}

}  // namespace corvane
