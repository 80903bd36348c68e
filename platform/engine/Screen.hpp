#pragma once

#include "engine/Math.hpp"

namespace engine {

// The device screen in pixels. Headless default: 1080 x 1920 portrait with the whole screen safe.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Safe area in pixels, origin at the bottom-left corner.
    static Rect safeArea();

    // Set by the backend or by tests. SetSize resets the safe area to the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    // Hidden strips at the top and bottom edge that outlast size changes (a resized window keeps its notch):
    // each SetSize then makes the safe area the screen without them. Negative values are taken as 0.
    static void SetInsets(int top, int bottom);
    static void SetDpi(float dpi);
    static void Reset();
};

}  // namespace engine
