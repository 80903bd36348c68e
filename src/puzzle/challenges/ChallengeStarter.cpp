/*
 * Turns a press into a challenge run in two stages. PlayPaid settles the price, a life or a
 * rewarded video, and hands over to Play, which puts up the overlay and makes the start request
 * after a delay. Both ask IsStarting first, which joins the `_pending` flag for the delay with the
 * count of live overlays for the time after it.
 */
#include "puzzle/challenges/ChallengeStarter.hpp"

#include "engine/StaticReset.hpp"
#include "model/Contexts.hpp"
#include "model/config/ConfigContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/challenges/ChallengeFadeView.hpp"
#include "puzzle/challenges/ChallengeScreens.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "services/assets/Assets.hpp"
#include "services/config/IChallengeConfig.hpp"
#include "tween/Tweens.hpp"
#include "ui/factory/ViewGameContextExtension.hpp"
#include "ui/modal/ModalService.hpp"

namespace corvane {

bool ChallengeStarter::_pending = false;

void ChallengeStarter::StaticReload() { _pending = false; }

bool ChallengeStarter::IsStarting() { return _pending || ChallengeFadeView::LiveCount() > 0; }

bool ChallengeStarter::Play(Contexts& contexts, int number) {
    // The static initialiser runs once, at the first Play, so the reset is registered a single
    // time however often Play is called.
    static const bool registered = [] {
        engine::StaticReset::Register("ChallengeStarter", [] { StaticReload(); });
        return true;
    }();
    (void)registered;
    if (IsStarting()) return false;
    // Set before the overlay is made, so the delay is covered even when there is no catalog and
    // thus no overlay to count.
    _pending = true;
    if (auto* catalogs = Assets::CatalogCollection())
        ViewGameContextExtension::CreateGameCanvasView(*contexts.game, &catalogs->Challenge.ChallengeFadeScreenRef,
                                                       false);
    Contexts* shared = &contexts;
    tween::Tweens::DelayedCall(
        StartDelay,
        [shared, number] {
            // From here on a live overlay alone refuses further plays.
            _pending = false;
            shared->game->CreateEntity()->AddStartChallenge(number);
            if (ModalService::Instance != nullptr) ModalService::Instance->CloseAllScreens();
            shared->gameState->isPause(false);
        },
        true);
    return true;
}

bool ChallengeStarter::PlayPaid(Contexts& contexts, int number, const std::string& placement,
                                const std::function<void()>& afterLife) {
    // Play checks this too, but only after the life would have been taken, so the check must also
    // stand here.
    if (IsStarting()) return false;
    const IChallengeConfig* config =
        contexts.config->hasChallengeConfig() ? contexts.config->challengeConfig().value : nullptr;
    GameContext& game = *contexts.game;
    if (config != nullptr && config->LivesEnabled()) {
        // A game without a life component counts as having no lives.
        const int lives = game.hasLife() ? game.life().Value : 0;
        if (lives <= 0) {
            OpenLifeStore(contexts);
            return false;
        }
        // The life goes before the run starts: with 3 left, 2 are stored, then `afterLife` runs,
        // then Play.
        game.ReplaceLife(lives - 1);
        if (afterLife) afterLife();
        return Play(contexts, number);
    }
    Contexts* shared = &contexts;
    // The video ends later, so Play makes its own IsStarting check at that moment. The true
    // returned below means that the video was asked for, not that a run began.
    LevelAds::ShowRewardedVideo(ChallengeScreens::AdFeature, placement, [shared, number](bool earned) {
        if (earned) Play(*shared, number);
    });
    return true;
}

void ChallengeStarter::OpenLifeStore(Contexts& contexts) {
    if (auto* catalogs = Assets::CatalogCollection())
        ViewGameContextExtension::CreateGamePopup(*contexts.game, &catalogs->Lives.LifeStorePopupViewRef, true);
}

}  // namespace corvane
