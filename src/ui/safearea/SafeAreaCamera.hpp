#pragma once

#include "engine/Math.hpp"
#include "ui/safearea/AbstractSafeArea.hpp"

namespace engine {
class Camera;
}

namespace corvane {

// Fits a camera's view into the visible rectangle at a target aspect ratio: on a screen narrower than the
// target the view keeps the target's width (the orthographic size grows), and the camera moves up by the
// difference of the top and bottom strips so the view is centred in the visible part.
class SafeAreaCamera : public engine::Cloneable<SafeAreaCamera, AbstractSafeArea> {
public:
    float _targetAspectRatio = 0.5625f;

    SafeAreaCamera() = default;
    SafeAreaCamera(const SafeAreaCamera& other) : Cloneable(other), _targetAspectRatio(other._targetAspectRatio) {}

    void OnAnySafeArea(AppEntity& entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void Start() override;

private:
    engine::Camera* _camera = nullptr;
    float _orthoSize = 0.0f;
    engine::Vector3 _position;
};

}  // namespace corvane
