#pragma once

namespace corvane {

// The platform flags of the running build. The shipped build is the Android one, so the constructor sets
// isAndroid and leaves the others false.
struct CurrentPlatformData {
    bool isStavoEditor = false;
    bool isAndroid = false;
    bool isIos = false;
    bool isDevelopmentBuild = false;

    CurrentPlatformData() : isAndroid(true) {}
};

}  // namespace corvane
