/*
 * Scales pixel sizes by the ratio of the canvas border to the screen border: with borders of 80
 * and 100, 33 pixels give 26.4, returned as 26.
 */
#include "ui/safearea/SafeAreaUtil.hpp"

#include "model/Contexts.hpp"
#include "model/app/AppContext.hpp"

namespace corvane {

// The cast selects the float overload; without it this function would call itself endlessly.
int SafeAreaUtil::CalculatePhysicalHeight(int height) { return CalculatePhysicalHeight(static_cast<float>(height)); }

int SafeAreaUtil::CalculatePhysicalHeight(float height) {
    AppContext& app = *Contexts::sharedInstance().app;
    if (!app.hasSafeAreaFactor()) return static_cast<int>(height);
    const auto& factor = app.safeAreaFactor();
    // Also keeps the division below from dividing by zero.
    if (factor.BorderScreenSize.y > 0.0f)
        return static_cast<int>(factor.BorderCanvasSize.y * height / factor.BorderScreenSize.y);
    return static_cast<int>(height);
}

}  // namespace corvane
