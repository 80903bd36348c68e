#pragma once

#include "idle/views/OwnEntityView.hpp"

namespace engine {
class Camera;
}

namespace corvane {

// Registers the idle world's camera in the Game context (IdleWorldCamera) while it lives.
class IdleWorldCameraView : public engine::Cloneable<IdleWorldCameraView, OwnEntityView> {
public:
    IdleWorldCameraView() = default;
    IdleWorldCameraView(const IdleWorldCameraView& other) : Cloneable(other) {}

    engine::Camera* camera() const { return _camera; }

protected:
    void Awake() override;

private:
    engine::Camera* _camera = nullptr;
};

}  // namespace corvane
