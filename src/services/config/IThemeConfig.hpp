#pragma once

#include "engine/Math.hpp"

#include <string>

namespace corvane {

// One theme's look-and-feel values as the rest of the program sees them.
class IThemeConfig {
public:
    virtual ~IThemeConfig() = default;

    // Clear colour of the app camera.
    virtual engine::Color CameraBackgroundColor() const = 0;
    // Colour behind the banner advertisement.
    virtual engine::Color BannerBackgroundColor() const = 0;
    // The theme's identifier, unique among themes.
    virtual const std::string& Id() const = 0;

protected:
    IThemeConfig() = default;
    IThemeConfig(const IThemeConfig&) = default;
    IThemeConfig& operator=(const IThemeConfig&) = default;
};

} // namespace corvane
