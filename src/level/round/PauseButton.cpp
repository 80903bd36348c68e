#include "level/round/PauseButton.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "services/assets/Assets.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

void PauseButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (_listening) Pause();
}

void PauseButton::Pause() {
    Contexts& contexts = Contexts::sharedInstance();
    contexts.gameState->isPause(true);
    ViewGameContextExtension::CreateGameScreen(*contexts.game, &Assets::CatalogCollection()->QorMainMenu.QorMainMenuRef,
                                               IsWindowPooled());
}

std::string PauseButton::GetAssetName(Contexts& contexts) {
    if (!contexts.app->isActiveGame()) return "MainMenu";
    return contexts.app->activeGameEntity()->game().GameName + " MainMenu";
}

}  // namespace corvane
