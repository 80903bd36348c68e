#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace corvane {

// Turns its object continuously: `_rotation` degrees per second around the local x, y and z axes.
class AutoRotateView : public engine::Cloneable<AutoRotateView, engine::Behaviour> {
public:
    AutoRotateView() = default;
    AutoRotateView(const AutoRotateView& other) : Cloneable(other), _rotation(other._rotation) {}

    engine::Vector3 _rotation;

protected:
    void Update() override;
};

}  // namespace corvane
