/*
 * Gives a view a Game entity on request and ends that entity together with the view.
 */
#include "idle/views/OwnEntityView.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

GameEntity& OwnEntityView::LinkToNewEntity() {
    Contexts& contexts = Contexts::sharedInstance();
    GameEntity& entity = *contexts.game->CreateEntity();
    Link(contexts, entity);
    return entity;
}

void OwnEntityView::OnDestroy() {
    // Taken before the base's OnDestroy, so the entity is at hand whatever that does to the link.
    GameEntity* entity = LinkedEntity();
    StavoView::OnDestroy();
    if (entity == nullptr) return;
    Unlink();
    // Something else may have destroyed it already.
    if (entity->isEnabled()) entity->Destroy();
}

}  // namespace corvane
