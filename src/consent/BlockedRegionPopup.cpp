/*
 * Takes the completion source of the asynchronous canvas view from the linked entity, or null if
 * the entity has none, after the base class has linked itself.
 */
#include "consent/BlockedRegionPopup.hpp"

#include "model/game/GameEntity.hpp"

namespace corvane {

void BlockedRegionPopup::Link(Contexts& contexts, GameEntity& entity) {
    ModalUiPopup::Link(contexts, entity);
    tcs = entity.hasAsyncCanvasView() ? entity.asyncCanvasView().Value : nullptr;
}

}  // namespace corvane
