/*
 * Logs the failure, then closes the entity only if it is enabled and is a modal or awaited.
 */
#include "ui/views/ViewCreationFailure.hpp"

#include <exception>
#include <stdexcept>

#include "engine/Console.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void ViewCreationFailure::Handle(GameEntity& entity, const std::string& message) {
    if (!message.empty()) engine::Console::LogError(message);
    if (!entity.isEnabled()) return;
    const bool awaited = entity.hasAsyncCanvasView();
    if (!entity.isModal() && !awaited) return;
    // The source is faulted first, so the exception is already set when the Destroyed flag goes
    // up.
    if (awaited && entity.asyncCanvasView().Value)
        entity.asyncCanvasView().Value->TrySetException(
            std::make_exception_ptr(std::runtime_error("The view could not be created: " + message)));
    if (!entity.isDestroyed()) entity.isDestroyed(true);
}

}  // namespace corvane
