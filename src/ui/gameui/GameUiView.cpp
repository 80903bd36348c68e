/*
 * Switches the view's object on and off with GameUiBlockers. The linked entity carries the
 * listener registration, so linking, unlinking and destruction all go through
 * RemoveBlockerListeners first.
 */
#include "ui/gameui/GameUiView.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "model/game/GameEntity.hpp"

namespace corvane {

void GameUiView::Link(Contexts& contexts, GameEntity& entity) {
    // Has to come before the base Link, while LinkedEntity still gives the previous entity.
    RemoveBlockerListeners();
    StavoView::Link(contexts, entity);
    entity.AddAnyGameUiBlockersListener(this);
    // Sets the starting state without waiting for a blocker change.
    UpdateVisible();
}

void GameUiView::Unlink() {
    RemoveBlockerListeners();
    StavoView::Unlink();
}

void GameUiView::OnDestroy() {
    RemoveBlockerListeners();
    StavoView::OnDestroy();
}

void GameUiView::RemoveBlockerListeners() {
    if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->hasAnyGameUiBlockersListener())
        entity->RemoveAnyGameUiBlockersListener(this, true);
}

void GameUiView::OnAnyGameUiBlockers(GameEntity& /*entity*/, const std::shared_ptr<ObjectSet>& /*value*/) {
    UpdateVisible();
}

bool GameUiView::IsVisible() const {
    GameContext& game = *contexts()->game;
    return !game.hasGameUiBlockers() || game.gameUiBlockers().Value->empty();
}

void GameUiView::UpdateVisible() {
    // IsVisible dereferences the contexts, so a view that has none keeps its current state.
    if (contexts() == nullptr) return;
    gameObject().SetActive(IsVisible());
}

}  // namespace corvane
