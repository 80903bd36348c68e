#include "puzzle/standins/QorViews.hpp"

#include "model/Contexts.hpp"
#include "model/ListenerContextExtension.hpp"
#include "model/game/GameEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateEntity.hpp"

namespace corvane {

QorMainMenuView::~QorMainMenuView() { DestroyListener(); }

void QorMainMenuView::Link(Contexts& contexts, GameEntity& entity) {
    ModalStavoView::Link(contexts, entity);
    DestroyListener();
    _listener = contexts.gameState->CreateEntity();
    _listener->Retain(this);
    _listener->AddAnyStartRoundListener(this);
}

void QorMainMenuView::Unlink() {
    DestroyListener();
    ModalStavoView::Unlink();
}

void QorMainMenuView::DestroyListener() {
    if (_listener == nullptr) return;
    GameStateEntity* listener = _listener;
    _listener = nullptr;
    if (listener->isEnabled()) listener->Destroy();
    listener->Release(this);
}

void QorMainMenuView::OnAnyStartRound(GameStateEntity& /*entity*/) {
    GameEntity* linked = LinkedEntity();
    if (linked != nullptr && linked->isEnabled() && !linked->isDestroyed()) linked->isDestroyed(true);
}

void QorMainMenuView::Play() {
    GameStateContext& state = *Contexts::sharedInstance().gameState;
    if (state.isPause()) {
        state.isPause(false);
    } else {
        state.isStartRound(true);
    }
}

}  // namespace corvane
