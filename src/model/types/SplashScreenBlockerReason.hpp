#pragma once

#include <cstdint>

namespace corvane {

// Reasons that keep the splash screen up; the splash screen hides while none is registered.
enum class SplashScreenBlockerReason : int32_t {
    Gdpr = 0,
    ConsentAlert = 1,
    ForceUpdate = 2,
    NoInternet = 3,
    BlockedRegionAccess = 4,
};

}  // namespace corvane
