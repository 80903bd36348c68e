#pragma once

#include "ui/safearea/AbstractSafeArea.hpp"

namespace engine {
class LayoutElement;
}

namespace corvane {

// Keeps a canvas's content inside the visible rectangle: the canvas scaler's reference resolution grows by
// the hidden strips, and the spacers at the edges take their heights in canvas units.
class SafeAreaCanvas : public engine::Cloneable<SafeAreaCanvas, AbstractSafeArea> {
public:
    engine::LayoutElement* Top = nullptr;
    engine::LayoutElement* Bottom = nullptr;
    engine::LayoutElement* Left = nullptr;
    engine::LayoutElement* Right = nullptr;

    SafeAreaCanvas() = default;
    // A copy finds its spacers again among its own children, by the names of the template's spacers.
    SafeAreaCanvas(const SafeAreaCanvas& other);

    void OnAnySafeArea(AppEntity& entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void Awake() override;

private:
    std::string _topName, _bottomName, _leftName, _rightName;
};

}  // namespace corvane
