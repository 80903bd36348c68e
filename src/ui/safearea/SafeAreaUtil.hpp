#pragma once

namespace corvane {

// Converts heights in screen pixels to canvas units through the App context's safe-area factors.
class SafeAreaUtil {
public:
    // BorderCanvasSize.y x height / BorderScreenSize.y when the screen has hidden strips, else the height
    // unchanged; truncated toward zero. Without factors (before start-up measured them) the height unchanged.
    static int CalculatePhysicalHeight(int height);
    static int CalculatePhysicalHeight(float height);
};

}  // namespace corvane
