/*
 * Attaches the bar button's click to a handler that writes a debug log line; Setup removes the
 * handler before adding it, so that repeated Setup calls leave one registration.
 */
#include "puzzle/standins/LevelHintView.hpp"

#include "services/logging/LibraryLogger.hpp"

namespace Qor {

void LevelHintView::Setup(corvane::Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (corvane::UiBottomUiButton* button = Button()) {
        button->RemoveClickListener(this, &LevelHintView::OnClick);
        button->AddClickListener(this, &LevelHintView::OnClick);
    }
}

void LevelHintView::OnClick(corvane::UiBottomUiButton& /*button*/) {
    corvane::LibraryLogger("Qor.LevelHintView").Debug("Hint pressed: hints are not available yet");
}

}  // namespace Qor
