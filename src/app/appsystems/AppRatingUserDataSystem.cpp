/*
 * Loads the flag into the App context at start and writes it back reactively from the context's
 * current value.
 */
#include "app/appsystems/AppRatingUserDataSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

AppRatingUserDataSystem::AppRatingUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs)
    : ReactiveSystem(*contexts.app, AppMatcher::AppRated().AddedOrRemoved()),
      _contexts(contexts),
      _playerPrefs(playerPrefs) {}

// A missing key reads as 0, hence not rated.
void AppRatingUserDataSystem::Initialize() { _contexts.app->isAppRated(_playerPrefs.GetInt(Key, 0) == 1); }

void AppRatingUserDataSystem::Execute(std::vector<AppEntity*>&) {
    // Reads the context because, after a removal, the collected entity no longer carries the flag.
    _playerPrefs.SetInt(Key, _contexts.app->isAppRated() ? 1 : 0);
}

}  // namespace corvane
