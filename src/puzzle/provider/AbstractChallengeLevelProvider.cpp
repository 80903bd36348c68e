/*
 * Chooses the popup at the end of a level by the level type in the game context, and passes levels
 * that are not challenges on to the default provider.
 */
#include "puzzle/provider/AbstractChallengeLevelProvider.hpp"

#include "model/Contexts.hpp"
#include "model/game/GameContext.hpp"
#include "services/assets/Assets.hpp"

namespace corvane {

bool AbstractChallengeLevelProvider::IsChallenge() const {
    return _contexts.game->hasLevelType() && _contexts.game->levelType().Value == "Challenge";
}

void AbstractChallengeLevelProvider::OnLevelComplete(int level) {
    if (IsChallenge()) {
        // Goes straight to the timed popup: the haptic and the sound of a level end still play,
        // and only the base handler's confetti is left out.
        OpenDefaultCompletePopup(&Assets::CatalogCollection()->Challenge.ChallengeCompletePopupRef);
    } else {
        AbstractDefaultLevelProvider::OnLevelComplete(level);
    }
}

void AbstractChallengeLevelProvider::OnLevelFailed(int level) {
    if (IsChallenge()) {
        OpenDefaultFailPopup(&Assets::CatalogCollection()->Challenge.ChallengeFailPopupRef);
    } else {
        AbstractDefaultLevelProvider::OnLevelFailed(level);
    }
}

}  // namespace corvane
