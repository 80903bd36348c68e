#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/views/StavoView.hpp"

namespace corvane {

// A train crossing the scenery: its object runs from where it stands along `_speed` (units per second) for
// `_duration` seconds at an even pace, then starts again from the start, for as long as it lives.
class IdleTrainView : public engine::Cloneable<IdleTrainView, StavoView> {
public:
    IdleTrainView() = default;
    IdleTrainView(const IdleTrainView& other) : Cloneable(other), _speed(other._speed), _duration(other._duration) {}

    engine::Vector3 _speed;
    float _duration = 20.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    tween::Tween _run;
};

}  // namespace corvane
