/*
 * Applies one play state to a list of animations, front to back.
 */
#include "ui/widgets/UiAnimationExtensions.hpp"

#include "ui/widgets/UiAnimation.hpp"

namespace corvane {

void UiAnimationExtensions::Play(std::span<UiAnimation* const> animations) {
    // UiAnimation::Toggle drops repeats itself, so calling this again does not restart animations
    // that are already playing.
    for (UiAnimation* animation : animations)
        if (animation) animation->Toggle(true);
}

void UiAnimationExtensions::Stop(std::span<UiAnimation* const> animations) {
    for (UiAnimation* animation : animations)
        if (animation) animation->Toggle(false);
}

void UiAnimationExtensions::Toggle(std::span<UiAnimation* const> animations, bool animate) {
    if (animate)
        Play(animations);
    else
        Stop(animations);
}

}  // namespace corvane
