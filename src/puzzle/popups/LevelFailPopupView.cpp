/*
 * Supplies the title and the continue step of a lost level: an interstitial, then a restart of the
 * level that was lost. Unlike the win popups it asks for no rating and leaves the button enabled,
 * relying on the base class's pending flag to ignore further presses.
 */
#include "puzzle/popups/LevelFailPopupView.hpp"

#include "engine/Object.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "model/game/GameContext.hpp"
#include "model/gamestate/GameStateContext.hpp"
#include "puzzle/popups/LevelAds.hpp"
#include "puzzle/popups/LevelRetry.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

std::string LevelFailPopupView::TitleText(Contexts& contexts) const {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return std::string();
    return app.localization().value->LevelFailTitle();
}

void LevelFailPopupView::OnContinue(UiButtonBase&) {
    engine::ObjectRef<LevelFailPopupView> self(this);
    // The restart hangs on the request's end, not on an ad being seen, so it also happens while
    // ads are disabled.
    LevelAds::ShowInterstitial(LevelAds::LevelFail, [self] {
        if (LevelFailPopupView* view = self.get()) view->RestartLevel();
    });
}

void LevelFailPopupView::RestartLevel() {
    // The view can still exist after the ad but no longer be linked to any contexts; then there is
    // nothing to restart.
    if (this->contexts() == nullptr) return;
    Contexts& contexts = *this->contexts();
    if (LevelRetry::IsBonusLevel(contexts)) {
        // The same bonus level again: starting the current level would build another bonus board and store its
        // stars under another index.
        LevelRetry::StartBonusLevelAgain(contexts);
    } else {
        LevelService::StartCurrentLevel();
    }
    CloseOwnEntity();
}

}  // namespace corvane
