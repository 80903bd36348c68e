#include "idle/views/IdleBuildingAssetView.hpp"

#include <cmath>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"

namespace corvane {

void IdleBuildingAssetView::Awake() { _t = engine::Random::Range(0.0f, Duration * 0.999f); }

void IdleBuildingAssetView::Update() {
    _t += engine::Time::deltaTime() / Duration;
    // The phase stays small so the sine keeps its precision over a long session.
    if (_t >= Duration) _t -= Duration;
    if (engine::Transform* sign = SignParent.Get(gameObject()))
        sign->SetLocalRotation(
            engine::Quaternion::Euler(0, 0, std::sin(2.0f * std::numbers::pi_v<float> * _t) * MaxAngle));
}

}  // namespace corvane
