/*
 * Re-evaluates the open modals when a Modal or GameUiIgnoreModal component comes or goes, and adds
 * or removes its own address in GameUiBlockers to match.
 */
#include "ui/gameui/GameUiModalStackBlockerSystem.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameComponentsLookup.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameMatcher.hpp"

namespace corvane {

GameUiModalStackBlockerSystem::GameUiModalStackBlockerSystem(Contexts& contexts)
    : ReactiveSystem(*contexts.game,
                     {GameMatcher::Modal().Added(), GameMatcher::Modal().Removed(),
                      GameMatcher::GameUiIgnoreModal().Added(), GameMatcher::GameUiIgnoreModal().Removed()}),
      _contexts(contexts),
      _group(&contexts.game->GetGroup(
          GameMatcher::AllOf({GameComponentsLookup::ModalCategory})
              .NoneOf({GameComponentsLookup::GameUiIgnoreModal, GameComponentsLookup::Destroyed}))) {}

// Execute looks at the group and not at the collected entities, so even one that has just lost its
// component must count as a trigger.
bool GameUiModalStackBlockerSystem::Filter(GameEntity& /*entity*/) { return true; }

void GameUiModalStackBlockerSystem::Execute(std::vector<GameEntity*>& /*entities*/) {
    GameContext& game = *_contexts.game;
    if (!game.hasGameUiBlockers()) return;
    const auto blockers = game.gameUiBlockers().Value;
    // Both branches tell whether the set changed: with a second modal opened over a first, insert
    // finds the address present and gives false.
    const bool changed = _group->count() == 0 ? blockers->erase(this) > 0 : blockers->insert(this).second;
    if (changed) game.ReplaceGameUiBlockers(blockers);
}

}  // namespace corvane
