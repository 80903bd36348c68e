#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ecs/EntityHandle.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "events/game/IGameDestroyedListener.hpp"
#include "model/types/ViewPool.hpp"
#include "ui/views/IView.hpp"

namespace corvane {

class StavoChildView;

// The base of every view linked to a Game entity. Linking activates the object, ties it to the entity, listens
// for the entity's Destroyed flag and links the child views; when the entity is marked Destroyed the view
// cleans up: it goes back to the pool of its asset name (pooled entities) or destroys its object.
//
// The entity is held through a generation-checked handle: once the entity object has been destroyed or reused
// for another entity, the view no longer sees it, so a pooled view never acts on a recycled entity.
class StavoView : public engine::Cloneable<StavoView, engine::Behaviour>, public IView, public IGameDestroyedListener {
public:
    StavoView() = default;
    // Copies of a template start unlinked and collect their own child views.
    StavoView(const StavoView& other);
    ~StavoView() override;

    const std::string& name() const override;
    void name(std::string value) override;
    engine::GameObject& gameObject() const override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnDestroyed(GameEntity& entity) override;
    virtual void Cleanup(bool isPooled);

    // The linked entity while it is alive and still the entity that was linked; null otherwise.
    GameEntity* LinkedEntity() const;
    Contexts* contexts() const { return _contexts; }

    // Sub-views that follow this view's link. Left empty, it is filled on the first link with the child views
    // of this object's hierarchy (inactive ones too) that belong to no nearer view and have AutoCollect set.
    std::vector<StavoChildView*> ChildViews;

protected:
    // Ends the listener registration if the object goes while still linked (for example with its scene), so
    // no event ever reaches a freed view; a view that goes while waiting in its pool (with its parent or its
    // scene) leaves the pool, so no later request is handed a freed view.
    void OnDestroy() override;

    ecs::EntityHandle<GameEntity> _linkedEntity;
    Contexts* _contexts = nullptr;

private:
    void CollectChildViews();
    void RemoveEntityLink();

    bool _childViewsCollected = false;
    // The pool this view waits in, between its cleanup and the next link.
    std::weak_ptr<ViewPool> _waitingIn;
    // Whether this view sits in the entity's Destroyed listeners.
    bool _listening = false;
};

}  // namespace corvane
