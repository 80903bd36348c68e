#pragma once

#include "events/gamestate/IAnyStartRoundListener.hpp"
#include "ui/modal/ModalStavoView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {
class GameStateEntity;
}

namespace Qor {

// The view of one board cell. It links to its cell entity; taps, drops, flips and the skin look come with
// the cell view's own work.
class CellView : public engine::Cloneable<CellView, corvane::StavoView> {
public:
    CellView() = default;
    CellView(const CellView& other) : Cloneable(other) {}
};

}  // namespace Qor

namespace corvane {

// The main menu screen as the game opens it at start: a Game screen that closes when a round starts. Play
// clears Pause when it is set and otherwise sets StartRound, which closes the screen.
class QorMainMenuView : public engine::Cloneable<QorMainMenuView, ModalStavoView>, public IAnyStartRoundListener {
public:
    QorMainMenuView() = default;
    QorMainMenuView(const QorMainMenuView& other) : Cloneable(other) {}
    ~QorMainMenuView() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnAnyStartRound(GameStateEntity& entity) override;

    void Play();

private:
    void DestroyListener();
    GameStateEntity* _listener = nullptr;
};

}  // namespace corvane
