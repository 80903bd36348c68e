#pragma once

#include "events/gamestate/IAnyPauseRemovedListener.hpp"
#include "events/gamestate/IAnyStartRoundListener.hpp"
#include "ui/modal/IModalDelegate.hpp"
#include "ui/modal/ModalUiScreen.hpp"
#include "ui/widgets/UiButton.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {
class GameStateEntity;
}

namespace corvane {

// The main menu screen as the game opens it at start and on pause: a screen that slides in over the board
// and closes when a round starts or the pause ends. Play clears Pause when it is set and otherwise sets
// StartRound.
class QorMainMenuView : public engine::Cloneable<QorMainMenuView, ModalUiScreen>,
                        public IModalDelegate,
                        public IAnyStartRoundListener,
                        public IAnyPauseRemovedListener {
public:
    WidgetRef<UiButton> PlayButton;

    QorMainMenuView() = default;
    QorMainMenuView(const QorMainMenuView& other) : Cloneable(other), PlayButton(other.PlayButton) {}
    ~QorMainMenuView() override;

    void Link(Contexts& contexts, GameEntity& entity) override;
    void Unlink() override;
    void OnAnyStartRound(GameStateEntity& entity) override;
    // Shown: the game is ready to be seen, so the splash screen goes (sets the App flag GameReady).
    void Show(Callback callback = nullptr) override;
    void OnAnyPauseRemoved(GameStateEntity& entity) override;
    // The Play button's listener, on while the screen is fully shown.
    void AddListeners() override;
    void RemoveListeners() override;

    void Play();

    // Builds the screen under `root` (the prefab's rectangle): a themed background and the Play button.
    static void BuildPrefab(engine::GameObject& root);

private:
    void OnPlayClicked(UiButtonBase& button);
    void Close();
    void DestroyListener();
    GameStateEntity* _listener = nullptr;
};

}  // namespace corvane
