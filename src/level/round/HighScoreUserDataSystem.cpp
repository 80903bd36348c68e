/*
 * Loads the active game's best score into GameState on Initialize and writes it back to the
 * preferences when HighScore changes.
 */
#include "level/round/HighScoreUserDataSystem.hpp"

#include <stdexcept>

#include "engine/PlayerPrefsStore.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppEntity.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "model/gamestate/GameStateMatcher.hpp"
#include "services/prefs/StavoPlayerPrefs.hpp"

namespace corvane {

HighScoreUserDataSystem::HighScoreUserDataSystem(Contexts& contexts, IPlayerPrefs* prefs)
    : ReactiveSystem(*contexts.gameState, GameStateMatcher::HighScore().Added()), _contexts(contexts), _prefs(prefs) {}

// Defined here because the header only forward-declares IPlayerPrefs, and unique_ptr needs the
// complete type to delete it.
HighScoreUserDataSystem::~HighScoreUserDataSystem() = default;

IPlayerPrefs& HighScoreUserDataSystem::Prefs() {
    if (_prefs == nullptr) {
        // Without a given store, one is created on first use and owned by this system; _prefs then
        // points to it, so later calls skip this branch.
        _ownPrefs = std::make_unique<StavoPlayerPrefs>(engine::PlayerPrefsStore::Instance());
        _prefs = _ownPrefs.get();
    }
    return *_prefs;
}

std::string HighScoreUserDataSystem::Key() const {
    AppEntity* active = _contexts.app->activeGameEntity();
    // The key is built anew on each call, so loading and saving both need an active game.
    if (active == nullptr || !active->hasGame()) throw std::logic_error("HighScoreUserDataSystem: no active game");
    return active->game().GameName + ".HighScore";
}

void HighScoreUserDataSystem::Initialize() { _contexts.gameState->SetHighScore(Prefs().GetInt(Key(), 0)); }

void HighScoreUserDataSystem::Execute(std::vector<GameStateEntity*>& /*entities*/) {
    Prefs().SetInt(Key(), _contexts.gameState->highScore().Value);
}

}  // namespace corvane
