/*
 * Turns a won level into one delayed popup. OnLevelComplete starts the particles, fixes the popup
 * name for that level and hands it to OpenDefaultCompletePopup. The callback scheduled there picks
 * between the chests popup and that name only when the delay has passed.
 */
#include "puzzle/provider/AbstractDefaultSkinLevelProvider.hpp"

#include "meta/skins/SkinService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/config/ISkinConfig.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"

namespace corvane {

std::string AbstractDefaultSkinLevelProvider::CompletePopupName(int level) const {
    AppEntity* active = _contexts.app->activeGameEntity();
    const std::string game = active != nullptr ? active->game().GameName : std::string();
    ConfigContext& config = *_contexts.config;
    const ISkinConfig* skins = config.hasSkinConfig() ? config.skinConfig().value : nullptr;
    // The skin popup needs a skin config, a progress skin still locked and a high enough level.
    // The limit lies one below the configured value: with a minimum of 5, level 4 already passes
    // and level 3 does not.
    const bool skinPopup = skins != nullptr && !SkinService::GetLockedSkins(SkinUnlockType::Progress).empty() &&
                           level >= skins->MinLevelForProgressSkin() - 1;
    return game + (skinPopup ? " LevelCompleteSkinPopup" : " LevelCompletePopup");
}

void AbstractDefaultSkinLevelProvider::OnLevelComplete(int level) {
    PlayLevelCompleteParticles();
    OpenDefaultCompletePopup(CompletePopupName(level));
}

void AbstractDefaultSkinLevelProvider::OpenDefaultCompletePopup(const std::string& assetName) {
    // The callback outlives this call, so it holds a pointer to the contexts and its own copy of
    // the name.
    Contexts* contexts = &_contexts;
    ScheduleLevelEnd(_contexts.config->level()->WinAnimationDuration(), true, [contexts, assetName] {
        GameContext& game = *contexts->game;
        // The flag is read when the popup opens: it belongs to the level that was just won.
        if (game.isChestReady()) {
            ViewGameContextExtension::CreateGamePopup(game, &Assets::CatalogCollection()->Chests.ChestsPopupRef, true);
        } else {
            ViewGameContextExtension::CreateGamePopup(game, assetName, true);
        }
    });
}

}  // namespace corvane
