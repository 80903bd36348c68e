/*
 * Turns play and stop requests into start and stop calls, skipping repeats.
 */
#include "ui/widgets/UiAnimation.hpp"

#include "engine/GameObject.hpp"

namespace corvane {

void UiAnimation::Toggle(bool active) {
    _active = active;
    // The first call bypasses the repeat check, so even an initial Stop reaches StopAnimation.
    if (!_initialized) {
        Initialize();
        _initialized = true;
    } else if (_playing == active) {
        return;
    }
    if (active) {
        _playing = gameObject().activeInHierarchy();
        if (_playing && !_forceDisabled)
            StartAnimation();
        else
            StopAnimation();
    } else {
        _playing = false;
        StopAnimation();
    }
}

}  // namespace corvane
