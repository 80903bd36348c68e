/*
 * Decides what stands between a press on Continue and the next step: a rate prompt or an
 * interstitial, never both for one press. The caller's action is handed on to whichever is chosen.
 */
#include "puzzle/popups/LevelCompleteHelper.hpp"

#include <utility>

#include "engine/Object.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/config/ConfigContext.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "services/config/ILevelConfig.hpp"
#include "services/extensions/IntExtensions.hpp"
#include "services/rating/AppRating.hpp"
#include "ui/widgets/UiButtonBase.hpp"

namespace corvane {

bool LevelCompleteHelper::RatePromptDue(Contexts& contexts, int completedLevels) {
    if (contexts.app->isAppRated() || !contexts.config->hasLevelConfig()) return false;
    const ILevelConfig* config = contexts.config->level();
    // The configured start is lowered by one before the completed count is tested against it: a
    // start of 5 is passed on as 4, the count reached before level 5 is played.
    return IntExtensions::IsInIntervalSequence(completedLevels, config->RatePopupLevelStart() - 1,
                                               config->RatePopupLevelInterval());
}

void LevelCompleteHelper::Continue(Contexts& contexts, UiButtonBase& button, std::function<void()> action) {
    if (RatePromptDue(contexts, LevelService::CompletedLevels())) {
        AppRating::RateOrganically("level_complete", true, std::move(action));
        return;
    }
    // The button takes no presses while the interstitial runs.
    button.SetEnabled(false);
    // The popup and its button may be gone when the request ends, so the button is looked up again
    // then.
    engine::ObjectRef<UiButtonBase> pressed(&button);
    LevelAds::ShowInterstitial(LevelAds::LevelComplete, [pressed, action = std::move(action)] {
        // Switched on before the action runs, since the action may close the popup that owns the
        // button.
        if (UiButtonBase* again = pressed.get()) again->SetEnabled(true);
        if (action) action();
    });
}

}  // namespace corvane
