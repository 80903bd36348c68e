/*
 * Switches its object off and on with the idle world flag, through listeners on an entity of its
 * own. The listeners sit on the entity and not on the object, so the hidden object can still be
 * told to show again.
 */
#include "idle/views/DisableOnIdleView.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void DisableOnIdleView::Awake() { LinkToNewEntity(); }

void DisableOnIdleView::Link(Contexts& contexts, GameEntity& entity) {
    StavoView::Link(contexts, entity);
    entity.AddAnyIdleWorldListener(static_cast<IAnyIdleWorldListener*>(this));
    entity.AddAnyIdleWorldRemovedListener(static_cast<IAnyIdleWorldRemovedListener*>(this));
}

void DisableOnIdleView::OnAnyIdleWorld(GameEntity&) { gameObject().SetActive(false); }

void DisableOnIdleView::OnAnyIdleWorldRemoved(GameEntity&) { gameObject().SetActive(true); }

}  // namespace corvane
