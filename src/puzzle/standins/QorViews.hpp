#pragma once

#include "engine/Behaviour.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "events/gamestate/IAnyStartRoundListener.hpp"
#include "puzzle/views/CellView.hpp"
#include "ui/modal/ModalStavoView.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {
class GameStateEntity;
}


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
    // Shown: the game is ready to be seen, so the splash screen goes (sets the App flag GameReady).
    void Show(Callback callback = nullptr) override;

    void Play();

    // Builds the screen's own canvas with its Play button under `root` (the prefab's object).
    static void BuildPrefab(engine::GameObject& root);

private:
    void DestroyListener();
    GameStateEntity* _listener = nullptr;
};

// The main menu's Play button: a click plays through the menu view it belongs to.
class QorMainMenuPlayButton : public engine::Cloneable<QorMainMenuPlayButton, engine::Behaviour>,
                              public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace corvane
