/*
 * Supplies the title and the continue step of a won level. LevelCompleteHelper runs StartNextLevel
 * after its prompt or ad, and subclasses override that method to act before the level changes.
 */
#include "puzzle/popups/LevelCompletePopupView.hpp"

#include "engine/Object.hpp"
#include "level/LevelService.hpp"
#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"
#include "puzzle/popups/LevelCompleteHelper.hpp"
#include "ui/localization/Localization.hpp"

namespace corvane {

std::string LevelCompletePopupView::TitleText(Contexts& contexts) const {
    AppContext& app = *contexts.app;
    if (!app.hasLocalization() || !app.localization().value) return std::string();
    return app.localization().value->LevelCompleteTitle();
}

void LevelCompletePopupView::OnContinue(UiButtonBase& button) {
    // The prompt or ad can outlast the popup; if it does, no next level is started from here.
    engine::ObjectRef<LevelCompletePopupView> self(this);
    LevelCompleteHelper::Continue(*contexts(), button, [self] {
        if (LevelCompletePopupView* view = self.get()) view->StartNextLevel();
    });
}

void LevelCompletePopupView::StartNextLevel() {
    LevelService::StartNextLevel();
    CloseOwnEntity();
}

}  // namespace corvane
