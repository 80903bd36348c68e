/*
 * Spins the shine by an angle proportional to the frame time, so its speed does not depend on the
 * frame rate: a frame of 0.1 seconds turns it 9 degrees.
 */
#include "puzzle/skins/FlareView.hpp"

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace corvane {

void FlareView::Update() {
    engine::Transform& rect = transform();
    rect.SetLocalRotation(rect.localRotation() *
                          engine::Quaternion::Euler({0.0f, 0.0f, DegreesPerSecond * engine::Time::deltaTime()}));
}

}  // namespace corvane
