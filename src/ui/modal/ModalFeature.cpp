/*
 * Stores the stack categories in the game context, then adds the modal systems in a fixed order.
 * The categories are written during construction, so they are in place before any of these systems
 * is initialised or executed.
 */
#include "ui/modal/ModalFeature.hpp"

#include <memory>
#include <utility>

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "ui/modal/AddModalSystem.hpp"
#include "ui/modal/AddModalToHistorySystem.hpp"
#include "ui/modal/InitializeModalHistorySystem.hpp"
#include "ui/modal/InitializeModalServiceSystem.hpp"
#include "ui/modal/RemoveModalFromHistorySystem.hpp"
#include "ui/modal/RemoveModalSystem.hpp"
#include "ui/modal/RemoveModalWhenDestroyedSystem.hpp"

namespace corvane {

ModalFeature::ModalFeature(Contexts& contexts, std::vector<ModalCategory> categories,
                           TrackTopModalSystem::TrackingSource tracking) {
    if (contexts.game->hasModalCategories())
        contexts.game->ReplaceModalCategories(categories);
    else
        contexts.game->SetModalCategories(categories);
    Add(std::make_shared<InitializeModalServiceSystem>(contexts));
    Add(std::make_shared<RemoveModalWhenDestroyedSystem>(contexts));
    Add(std::make_shared<InitializeModalHistorySystem>(contexts));
    Add(std::make_shared<AddModalToHistorySystem>(contexts));
    Add(std::make_shared<RemoveModalFromHistorySystem>(contexts));
    // The source is moved into the system here, so `tracking` must not be used below this line.
    Add(std::make_shared<TrackTopModalSystem>(contexts, std::move(tracking)));
    // Removal is added ahead of addition; keep the two in this order when inserting systems.
    Add(std::make_shared<RemoveModalSystem>(contexts));
    Add(std::make_shared<AddModalSystem>(contexts));
}

}  // namespace corvane
