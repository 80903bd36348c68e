#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "model/ContextsDecl.hpp"
#include "ui/widgets/UiButtonBase.hpp"
#include "ui/widgets/WidgetRef.hpp"

namespace corvane {

// Pauses the game and opens the game's main menu screen when its button is clicked. Pause is the button's
// click listener while this behaviour is enabled.
class PauseButton : public engine::Cloneable<PauseButton, engine::Behaviour> {
public:
    // The button it listens to (the one on its own object when unset).
    WidgetRef<UiButtonBase> Button;

    PauseButton() = default;
    PauseButton(const PauseButton& other) : Cloneable(other), Button(other.Button) {}

    // Whether the main menu screen is taken from and returned to the view pool.
    virtual bool IsWindowPooled() { return true; }
    // Sets the GameState flag Pause and opens the main menu screen.
    virtual void Pause(UiButtonBase& button);
    // The active game's name followed by " MainMenu", or "MainMenu" without an active game.
    virtual std::string GetAssetName(Contexts& contexts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UiButtonBase* ButtonOf() const;
};

}  // namespace corvane
