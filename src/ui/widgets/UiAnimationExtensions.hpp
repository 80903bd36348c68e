#pragma once

#include <span>

namespace corvane {

class UiAnimation;

// Plays or stops a set of animations, in order; absent entries are skipped.
class UiAnimationExtensions {
public:
    static void Play(std::span<UiAnimation* const> animations);
    static void Stop(std::span<UiAnimation* const> animations);
    static void Toggle(std::span<UiAnimation* const> animations, bool animate);
};

}  // namespace corvane
