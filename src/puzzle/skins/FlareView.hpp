#pragma once

#include "engine/Behaviour.hpp"

namespace corvane {

// The shine behind a won skin: turns its rectangle about the screen axis by 90 degrees per second of frame
// time, every frame.
class FlareView : public engine::Cloneable<FlareView, engine::Behaviour> {
public:
    static constexpr float DegreesPerSecond = 90.0f;

protected:
    void Update() override;
};

}  // namespace corvane
