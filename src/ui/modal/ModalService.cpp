/*
 * Answers questions about open modals from one entity group and closes modals by marking them
 * Destroyed. The service is owned by a function-local static, and Instance is a plain pointer to
 * it that Create sets and StaticReload clears.
 */
#include "ui/modal/ModalService.hpp"

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

ModalService* ModalService::Instance = nullptr;

namespace {
std::unique_ptr<ModalService>& Owned() {
    static std::unique_ptr<ModalService> owned;
    return owned;
}
}  // namespace

void ModalService::Create(Contexts& contexts) {
    engine::StaticReset::Register("ModalService", [] { StaticReload(); });
    // A second Create frees the previous service, so pointers to it must not be kept across the
    // call.
    Owned() = std::make_unique<ModalService>(contexts);
    Instance = Owned().get();
}

void ModalService::StaticReload() {
    // Cleared before the service is freed, so Instance does not point at a deleted object.
    Instance = nullptr;
    Owned().reset();
}

ModalService::ModalService(Contexts& contexts)
    : _modalGroup(&contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::ModalCategory}).NoneOf({GameComponentsLookup::Destroyed}))) {}

const std::vector<GameEntity*>& ModalService::Members() { return _modalGroup->GetEntities(_modalGroupBuffer); }

// Marking an entity Destroyed takes it out of the group, so the loop runs over the copy from
// Members() and not over the group itself.
void ModalService::CloseAllModals(ModalCategory category) {
    for (GameEntity* entity : Members())
        if (entity->modalCategory().Value == category && !entity->isDestroyed()) entity->isDestroyed(true);
}

bool ModalService::HasAnyModalUi() const { return _modalGroup->count() > 0; }

bool ModalService::HasAnyEnabledModalUi() const {
    for (GameEntity* entity : _modalGroup->members())
        if (!entity->isDestroyed()) return true;
    return false;
}

// The search starts at index 1: with members A, B, C where A and C are both top of their stacks,
// the result is C.
GameEntity* ModalService::GetTopModalEntity() {
    const std::vector<GameEntity*>& members = Members();
    if (members.empty()) return nullptr;
    for (std::size_t i = 1; i < members.size(); ++i)
        if (members[i]->isTopModal()) return members[i];
    return members.front();
}

}  // namespace corvane
