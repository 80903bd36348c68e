#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

// How a screen-space canvas scales with the screen: a constant factor, or relative to a reference
// resolution (matching width, height or a blend of both on a log scale).
class CanvasScaler : public Cloneable<CanvasScaler, Behaviour> {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 = width, 1 = height
    float referencePixelsPerUnit = 100.0f;
    float physicalUnitsDpi = 96.0f;  // ConstantPhysicalSize: dots per inch the canvas is designed for

    // The factor for a screen of this size and density.
    float ComputeScaleFactor(float screenWidth, float screenHeight, float dpi) const;
};

}  // namespace engine
