/*
 * Connects the skip button's click to a handler that writes a debug line and leaves the level
 * alone.
 */
#include "level/standins/LevelSkipView.hpp"

#include "services/logging/LibraryLogger.hpp"

namespace corvane {

void LevelSkipView::Setup(Contexts& contexts) {
    BottomUiButton::Setup(contexts);
    if (UiBottomUiButton* button = Button()) {
        // Removed first, so a repeated Setup does not log one press twice.
        button->RemoveClickListener(this, &LevelSkipView::OnClick);
        button->AddClickListener(this, &LevelSkipView::OnClick);
    }
}

void LevelSkipView::OnClick(UiBottomUiButton& /*button*/) {
    LibraryLogger("LevelSkipView").Debug("Skip pressed: skipping a level is not available yet");
}

}  // namespace corvane
