/*
 * Connects a button's click to Pause while the behaviour is enabled; a click raises the pause flag
 * first and then creates the main menu screen.
 */
#include "level/round/PauseButton.hpp"

#include "engine/GameObject.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

UiButtonBase* PauseButton::ButtonOf() const {
    // The lookup runs anew on enable and on disable, so the removal matches the earlier
    // registration only if both find the same button. With no button found, both do nothing.
    if (UiButtonBase* button = Button.Get(gameObject())) return button;
    return GetComponent<UiButtonBase>();
}

void PauseButton::OnEnable() {
    if (UiButtonBase* button = ButtonOf()) button->AddClickListener(this, &PauseButton::Pause);
}

void PauseButton::OnDisable() {
    if (UiButtonBase* button = ButtonOf()) button->RemoveClickListener(this, &PauseButton::Pause);
}

void PauseButton::Pause(UiButtonBase& /*button*/) {
    Contexts& contexts = Contexts::sharedInstance();
    contexts.gameState->isPause(true);
    ViewGameContextExtension::CreateGameScreen(*contexts.game, &Assets::CatalogCollection()->QorMainMenu.QorMainMenuRef,
                                               IsWindowPooled());
}

std::string PauseButton::GetAssetName(Contexts& contexts) {
    // Checked first, so the active entity is not dereferenced when no game is active.
    if (!contexts.app->isActiveGame()) return "MainMenu";
    return contexts.app->activeGameEntity()->game().GameName + " MainMenu";
}

}  // namespace corvane
