/*
 * Adds a second blocker set to the base view's rule. A change in either set ends in the inherited
 * UpdateVisible, which calls the IsVisible override here.
 */
#include "ui/gameui/DefaultGameUiView.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void DefaultGameUiView::Link(Contexts& contexts, GameEntity& entity) {
    GameUiView::Link(contexts, entity);
    // Registered after the base Link, because that begins by calling RemoveBlockerListeners, which
    // would take this registration away again.
    entity.AddAnyDefaultGameUiBlockersListener(this);
}

void DefaultGameUiView::OnAnyDefaultGameUiBlockers(GameEntity& /*entity*/,
                                                   const std::shared_ptr<ObjectSet>& /*value*/) {
    UpdateVisible();
}

void DefaultGameUiView::RemoveBlockerListeners() {
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->hasAnyDefaultGameUiBlockersListener())
        entity->RemoveAnyDefaultGameUiBlockersListener(this, true);
    GameUiView::RemoveBlockerListeners();
}

bool DefaultGameUiView::IsVisible() const {
    if (!GameUiView::IsVisible()) return false;
    GameContext& game = *contexts()->game;
    // A missing component counts as an empty set.
    return !game.hasDefaultGameUiBlockers() || game.defaultGameUiBlockers().Value->empty();
}

}  // namespace corvane
