#pragma once

#include "engine/Math.hpp"
#include "tween/Tween.hpp"
#include "ui/widgets/UiAnimation.hpp"

namespace corvane {

// A gentle breathing of the object's scale: down to 95% and back, looping, with short rests.
class UiPulse : public engine::Cloneable<UiPulse, UiAnimation> {
public:
    UiPulse() = default;
    UiPulse(const UiPulse& other) : Cloneable(other) {}
    ~UiPulse() override;

protected:
    void Initialize() override;
    void StartAnimation() override;
    void StopAnimation() override;
    void OnDestroy() override;

private:
    engine::Vector3 _initialScale{1.0f, 1.0f, 1.0f};
    tween::Sequence _sequence;
    tween::Tween _back;
};

}  // namespace corvane
