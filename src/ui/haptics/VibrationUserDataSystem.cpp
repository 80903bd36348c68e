/*
 * Loads the vibration setting into the App context at start and writes it back to the player prefs
 * under the same key when it changes.
 */
#include "ui/haptics/VibrationUserDataSystem.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/config/ConfigContext.hpp"
#include "services/config/IAppConfig.hpp"
#include "services/prefs/IPlayerPrefs.hpp"

namespace corvane {

VibrationUserDataSystem::VibrationUserDataSystem(Contexts& contexts, IPlayerPrefs& playerPrefs)
    : ReactiveSystem(*contexts.app, AppMatcher::VibrationEnabled().AddedOrRemoved()),
      _contexts(contexts),
      _playerPrefs(playerPrefs) {}

void VibrationUserDataSystem::Initialize() {
    ConfigContext* config = _contexts.config.get();
    const IAppConfig* appConfig = config != nullptr && config->hasAppConfig() ? config->app() : nullptr;
    // With no config the default is off; it matters only where the prefs hold no value.
    const bool byDefault = appConfig != nullptr && appConfig->TapticFeedbackEnabledByDefault();
    _contexts.app->isVibrationEnabled(_playerPrefs.GetBool(Key, byDefault));
}

void VibrationUserDataSystem::Execute(std::vector<AppEntity*>&) {
    // The flag is read from the context and not from the list, so after several flips the current
    // state is what gets stored.
    _playerPrefs.SetInt(Key, _contexts.app->isVibrationEnabled() ? 1 : 0);
}

}  // namespace corvane
