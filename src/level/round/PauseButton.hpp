#pragma once

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Component.hpp"
#include "engine/input/IPointerClickHandler.hpp"
#include "model/ContextsDecl.hpp"

namespace corvane {

// A click on the object this behaviour sits on pauses the game and opens the game's main menu screen.
// It listens only while enabled.
class PauseButton : public engine::Cloneable<PauseButton, engine::Behaviour>, public engine::IPointerClickHandler {
public:
    PauseButton() = default;
    PauseButton(const PauseButton&) = default;

    // Whether the main menu screen is taken from and returned to the view pool.
    virtual bool IsWindowPooled() { return true; }
    // Sets the GameState flag Pause and opens the main menu screen.
    virtual void Pause();
    // The active game's name followed by " MainMenu", or "MainMenu" without an active game.
    virtual std::string GetAssetName(Contexts& contexts);

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override { _listening = true; }
    void OnDisable() override { _listening = false; }

private:
    bool _listening = false;
};

}  // namespace corvane
