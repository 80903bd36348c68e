/*
 * Each frame adds the rate times the frame's seconds: 90 degrees per second over 0.02 seconds adds
 * 1.8 degrees.
 */
#include "idle/views/AutoRotateView.hpp"

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace corvane {

void AutoRotateView::Update() {
    engine::Transform& t = transform();
    t.SetLocalEulerAngles(t.localEulerAngles() + _rotation * engine::Time::deltaTime());
}

}  // namespace corvane
