/*
 * Shows a random emoji on each enable and, if there is one, squeezes it endlessly.
 */
#include "ui/effects/FailEmojiView.hpp"

#include "tween/TweenTypes.hpp"

namespace corvane {

void FailEmojiView::OnEnable() {
    UiImage* image = ShowRandomEmoji();
    if (image == nullptr) return;
    StartSqueeze(*image).SetLoops(-1, tween::LoopType::Restart);
}

}  // namespace corvane
